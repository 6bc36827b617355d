#pragma once
// The nodes of the virtual file tree: directories, files and scenes below one BundleFileTree.
//
// Ownership: a node belongs to the tree that made it (BundleFileTree::NewNode) and lives in that
// tree's arena (tree_arena.h) together with its name, its data and its child list; all of them go
// with the tree at once, and none is freed on its own. Nodes are handed out as plain pointers and
// texts as views: valid as long as the tree, never to be deleted, and only ever linked to nodes of
// the same tree.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assets/node_data.h"
#include "assets/text_hash.h"
#include "assets/tree_arena.h"
#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"

namespace VirtualTree {

class BundleFileTree;

// The kind byte of the file format; 1 also reads as a directory.
enum class NodeKind : uint8_t { Directory = 0, File = 2, Scene = 3 };

class TreeNode {
 public:
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  std::optional<NodeData> data;
  TreeNode* parentNode = nullptr;

  NodeKind Kind() const { return _kind; }
  bool IsFileNode() const { return _kind != NodeKind::Directory; }
  std::string_view NodeName() const { return _nodeName; }
  // Keeps the name in the tree (see TreeArena::KeepText) and hashes the node's path; a scene node
  // keeps its bare name. Inline, as every node read is named; defined in bundle_file_tree.h, where
  // the tree's arena is known.
  inline void SetNodeName(std::string_view name);
  BundleFileTree* Root() const { return _root; }

  // The children in list order; empty both for an empty list and for none (see HasChildrenList).
  std::span<TreeNode* const> ChildrenNodes() const { return _children.Items(); }
  // False after the "NC" marker: the node has no children list at all.
  bool HasChildrenList() const { return _hasChildrenList; }
  void DropChildrenList() {
    _children.Clear();
    _hasChildrenList = false;
  }

  // Parents the child (a node of this tree) to this node, registers it with the tree under its
  // full path and appends it. False (and logged) when this node takes no children.
  bool AddChild(TreeNode* child);
  // The parent's full path, "/" and the name; the name alone for a node without parent.
  std::string GetFullPath() const;
  // A hash of GetFullPath, kept up to date from the parent's as names and parents are set, so that
  // no node needs its full path stored.
  uint64_t PathHash() const { return _pathHash; }
  static uint64_t HashPath(std::string_view path);
  // True when GetFullPath would equal `path`; nothing is allocated.
  bool HasFullPath(std::string_view path) const;

  // Number of children; creates an empty list when there is none.
  int Count();
  // The child at i, or none.
  TreeNode* operator[](int i) const;
  // Takes name, data, parent and children of `other`, a node of the same tree; the children are
  // parented to this node and `other` is left without a list.
  void CopyFrom(TreeNode& other);

  const VariantValue* TryGetVariantResult(uint32_t variant) const;
  void WriteToBytes(engine::ByteWriter& writer) const;

  // Reads one node and its subtree into the tree; none (logged) on a format error or a cut
  // stream. Scene nodes are entered into the tree's scene names as they are read, and each child
  // below `parent` into the tree's index of files once its own subtree is read, as AddChild does
  // (the caller flushes that index afterwards: see NodePathIndex::InsertSoon).
  static TreeNode* ReadFromBytes(engine::ByteReader& reader, BundleFileTree& tree, TreeNode* parent,
                                 int depth = 0);

 protected:
  friend class BundleFileTree;
  TreeNode(BundleFileTree* root, NodeKind kind) : _root(root), _kind(kind) {}

  // Recomputes PathHash from the parent's and the name.
  void RefreshPathHash() { _pathHash = PathHashBelow(parentNode, _nodeName); }
  // The path hash of a node named `name` below `parent` (none: a node without parent). Path hashes
  // go piece by piece: a path's pieces are its texts between '/', so that a child's hash continues
  // its parent's across the separator, and a name that holds a '/' hashes as the path it spells.
  static uint64_t PathHashBelow(const TreeNode* parent, std::string_view name) {
    return Pieces(parent ? Separate(parent->_pathHash) : kTextHashSeed, name);
  }
  // The step for the '/' in front of the next piece.
  static uint64_t Separate(uint64_t h) { return h * text_hash_detail::kStep + '/'; }
  // Continues `h` with the pieces of `text`. Always inline: every node's name is hashed as it is
  // set, and the call would cost a good part of the hash of a short name.
  [[gnu::always_inline]] static uint64_t Pieces(uint64_t h, std::string_view text) {
    for (;;) {
      size_t length = 0;
      h = HashTextUntil(h, text, '/', length);
      if (length == text.size()) return h;
      h = Separate(h);
      text.remove_prefix(length + 1);
    }
  }
  // False (and logged) when this node takes no children.
  bool TakesChild(const TreeNode& child) const { return !IsFileNode() || RefuseChild(child); }
  // Logs that this file node takes no child; false.
  bool RefuseChild(const TreeNode& child) const;
  // Defined in bundle_file_tree.h, as SetNodeName.
  inline void AppendChild(TreeNode* child);

  std::string_view _nodeName;
  BundleFileTree* _root;
  uint64_t _pathHash = 0;
  ArenaList<TreeNode*> _children;
  NodeKind _kind;
  bool _hasChildrenList = true;
};

class DirectoryNode : public TreeNode {
 protected:
  friend class BundleFileTree;
  explicit DirectoryNode(BundleFileTree* root) : TreeNode(root, NodeKind::Directory) {}
};

class FileNode : public TreeNode {
 public:
  // The last piece after a "." of the name (the whole name without a dot). Derived from the name
  // when asked for: a tree holds many file nodes and looks at few of their parts.
  std::string_view fileExtension() const;
  // The name with every "." + extension removed.
  std::string fileNameWithOutExtension() const;

  // The name itself, or the name without its extension.
  bool IsMatchFileName(std::string_view element) const;

 protected:
  friend class BundleFileTree;
  friend class TreeNode;
  explicit FileNode(BundleFileTree* root, NodeKind kind = NodeKind::File) : TreeNode(root, kind) {}
  // The bare name of `name`: a view into `name` when it is a part of it, otherwise made in
  // `scratch`.
  static std::string_view BareName(std::string_view name, std::string& scratch);
};

class SceneNode : public FileNode {
 public:
  // The bare name, kept as the scene's key.
  std::string_view SceneName() const { return _sceneName; }

 protected:
  friend class BundleFileTree;
  friend class TreeNode;
  explicit SceneNode(BundleFileTree* root) : FileNode(root, NodeKind::Scene) {}
  // Keeps the bare name in the tree.
  void KeepSceneName();

  std::string_view _sceneName;
};

}  // namespace VirtualTree
