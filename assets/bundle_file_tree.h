#pragma once
// The virtual file tree of a content manifest: the tree object is its own root node, and maps
// asset paths (with or without extension) and scene names to the bundles that hold them.
//
// The tree owns everything below it: it makes its nodes (NewNode) in its arena, with their names,
// data and child lists, and releases them all at once when it goes (see tree_node.h). A tree read
// from a manifest keeps the manifest's bytes there too, and its names, texts and bundle records
// view them. Its indexes hold plain pointers to those nodes, and the scene names view the nodes'
// own names.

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

  // A later node with the same full path replaces the earlier one.
  void Insert(TreeNode* node) { Insert(Entry{node->PathHash(), node}); }
  void Insert(const Entry& entry);
  TreeNode* Find(std::string_view path) const;
  size_t size() const { return _count; }
  // Inserts the nodes in order, the table sized once for all of them.
  void InsertAll(std::span<const Entry> entries);
  // Room for `count` nodes in all, so that inserting them never grows the table.
  void Reserve(size_t count);

 private:
  using Slot = Entry;
  // Moves the slots into a table of `size` slots, a power of two.
  void Rehash(size_t size);
  size_t Mask() const { return _slots.size() - 1; }

  std::vector<Slot> _slots;
  size_t _count = 0;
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
  // Enters the file nodes read below the root into their path index, each after its own subtree
  // as AddChild does while a tree is built, with the index sized once for all of them.
  void IndexReadNodes();

  // Notes a node read below the root, once its own subtree is read.
  void NoteRead(TreeNode* node);
  // Every node below `node`, each after its own subtree, with its path hash.
  static void CollectChildren(const TreeNode& node, std::vector<NodePathIndex::Entry>& nodes);

  TreeArena _arena;
  NodePathIndex _allNodeDict;
  // The nodes read below the root are not in _allNodeDict yet.
  bool _readNodesPending = false;
  // The file nodes read below the root, each after its own subtree, with their path hashes, so
  // that indexing them touches no node; emptied once they are indexed.
  std::vector<NodePathIndex::Entry> _readFiles;
};

}  // namespace VirtualTree
