#pragma once
// The virtual file tree of a content manifest: the tree object is its own root node, and maps
// asset paths (with or without extension) and scene names to the bundles that hold them.
//
// The tree owns everything below it: it makes its nodes (NewNode) in its arena, with their names,
// data and child lists, and releases them all at once when it goes (see tree_node.h). A tree read
// from a manifest keeps the manifest's bytes there too, and its names, texts and bundle records
// view them. Its indexes hold plain pointers to those nodes, and the scene names view the nodes'
// own names.

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/group_manifest.h"
#include "assets/tree_arena.h"
#include "assets/tree_node.h"

namespace VirtualTree {

// Nodes by full path. Only each node's path hash is kept, never the path itself, so the index
// grows with the number of nodes and not with their depth times their names. An open-addressing
// table of (hash, node) slots: one allocation for the whole index, no node of its own per entry.
class NodePathIndex {
 public:
  // A node and its path hash (TreeNode::PathHash).
  struct Entry {
    uint64_t hash = 0;
    TreeNode* node = nullptr;  // none: the slot is free
  };

  // A later node with the same full path replaces the earlier one. Inline: a tree read enters
  // every file node.
  void Insert(TreeNode* node) { Insert(Entry{node->PathHash(), node}); }
  void Insert(const Entry& entry) {
    if ((_count + 1) * 2 > _slots.size()) Rehash(_slots.empty() ? 64 : _slots.size() * 2);
    for (size_t i = entry.hash & Mask();; i = (i + 1) & Mask()) {
      Slot& slot = _slots[i];
      if (!slot.node) {
        slot = entry;
        ++_count;
        return;
      }
      if (slot.hash == entry.hash && Replaces(slot, entry)) return;
    }
  }
  // Inserts the entry after a few later ones have come (in the order they came): meanwhile its
  // first slot is fetched, so that the cache misses of a run of inserts overlap. Flush inserts the
  // entries still waiting; Find and size see only those inserted.
  void InsertSoon(const Entry& entry) {
    Prefetch(entry.hash);
    if (_waitingCount < kAhead) {
      _waiting[(_waitingFirst + _waitingCount++) % kAhead] = entry;
      return;
    }
    Insert(_waiting[_waitingFirst]);
    _waiting[_waitingFirst] = entry;
    _waitingFirst = (_waitingFirst + 1) % kAhead;
  }
  void Flush();
  TreeNode* Find(std::string_view path) const;
  size_t size() const { return _count; }
  // Inserts the nodes in order, the table sized once for all of them.
  void InsertAll(std::span<const Entry> entries);
  // Room for `count` nodes in all, so that inserting them never grows the table.
  void Reserve(size_t count);

 private:
  using Slot = Entry;
  // How many entries InsertSoon keeps waiting: enough work between the fetch of a slot and its use
  // to hide a miss to memory.
  static constexpr size_t kAhead = 16;

  // Starts fetching the first slot for this path hash. The address is reckoned as a number: a
  // prefetch never faults, so an empty table needs no test (which the compiler would take as a
  // reason to drop the prefetch).
  void Prefetch(uint64_t hash) const {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(_slots.data()) +
                                                     (hash & Mask()) * sizeof(Slot)));
  }
  // Puts `entry` in `slot`, whose node has the same path hash, when the two have the same full path
  // too (nearly always so); false otherwise.
  static bool Replaces(Slot& slot, const Entry& entry);
  // Moves the slots into a table of `size` slots, a power of two.
  void Rehash(size_t size);
  size_t Mask() const { return _slots.size() - 1; }

  std::vector<Slot> _slots;
  size_t _count = 0;
  // The entries InsertSoon keeps waiting: a ring, the oldest at _waitingFirst.
  std::array<Entry, kAhead> _waiting{};
  size_t _waitingFirst = 0;
  size_t _waitingCount = 0;
};

class BundleFileTree : public TreeNode {
  friend class TreeNode;

 public:
  BundleFileTree();
  BundleFileTree(const BundleFileTree&) = delete;
  BundleFileTree& operator=(const BundleFileTree&) = delete;

  std::string treeName = "VirtualFileTree";
  std::vector<OSTREL::Addressable::GroupManifest> manifests;
  uint32_t activeVariant = 0;
  // Full paths of the file and scene nodes.
  NodePathIndex allFileNodeDict;
  std::unordered_map<std::string, TreeNode*> cachedFileNodeDict;
  std::unordered_map<std::string_view, SceneNode*> sceneNodeDict;

  // A new node of this tree below `parent` (not yet one of its children), named as SetNodeName
  // does. It lives as long as the tree.
  template <class Node>
  Node* NewNode(std::string_view name, TreeNode* parent = nullptr) {
    Node* node = ::new (_arena.Allocate<Node>(1)) Node(this);
    node->parentNode = parent;
    node->SetNodeName(name);
    return node;
  }
  TreeArena& Arena() { return _arena; }

  // Reads the tree part of a manifest into this new, empty tree. `reader` reads the bytes the
  // tree's arena keeps (Arena().KeepBytes), so that names and texts are viewed where they lie;
  // other bytes are copied. False (logged) when they are malformed or cut short: the tree is then
  // not to be used.
  bool ReadTreeFromBytes(engine::ByteReader& reader);
  void WriteTreeToBytes(engine::ByteWriter& writer) const;

  // Full paths of every node added as a child. No lookup consults it, so a tree read from bytes
  // enters its nodes only when this is first asked for.
  const NodePathIndex& AllNodeDict();
  void AddToAll(TreeNode* node);
  void AddSceneNode(SceneNode* node);

  // Exact full paths first (either separator), then a search by name, cached per path.
  bool TryGetNode(std::string_view path, TreeNode*& node);
  // True when a node is found, even when it has no value for the variant (value none then).
  bool TryGetFile(std::string_view path, const VariantValue*& value, uint32_t variant);
  bool TryGetScene(const std::string& sceneName, const VariantValue*& value, uint32_t variant);

 private:
  static TreeNode* RecursiveFindFile(const std::vector<std::string_view>& elements, TreeNode* node, size_t index);
  // Enters a node read below the root into the path index of files, once its own subtree is read,
  // as AddChild does while a tree is built.
  void NoteRead(TreeNode* node) {
    if (node->IsFileNode()) allFileNodeDict.InsertSoon({node->PathHash(), node});
  }
  // Every node below `node`, each after its own subtree, with its path hash.
  static void CollectChildren(const TreeNode& node, std::vector<NodePathIndex::Entry>& nodes);

  TreeArena _arena;
  NodePathIndex _allNodeDict;
  // The nodes read below the root are not in _allNodeDict yet.
  bool _readNodesPending = false;
};

[[gnu::always_inline]] inline void TreeNode::SetNodeName(std::string_view name) {
  _nodeName = _root->Arena().KeepText(name);
  RefreshPathHash();
  if (_kind == NodeKind::Scene) static_cast<SceneNode*>(this)->KeepSceneName();
}

inline void TreeNode::AppendChild(TreeNode* child) {
  _hasChildrenList = true;
  _children.Append(_root->Arena(), child);
}

}  // namespace VirtualTree
