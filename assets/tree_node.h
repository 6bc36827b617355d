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
  // Keeps the name in the tree (see TreeArena::KeepText); file and scene nodes derive their
  // extension and bare name.
  void SetNodeName(std::string_view name);
  BundleFileTree* Root() const { return _root; }

  // The children in list order; empty both for an empty list and for none (see HasChildrenList).
  std::span<TreeNode* const> ChildrenNodes() const { return _children.Items(); }
  // False after the "NC" marker: the node has no children list at all.
  bool HasChildrenList() const { return _hasChildrenList; }
  void DropChildrenList();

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
  // stream. Scene nodes are entered into the tree's scene names as they are read; the path
  // indexes are left to the caller (BundleFileTree::ReadTreeFromBytes indexes the whole tree at
  // once, in the order the children were read).
  static TreeNode* ReadFromBytes(engine::ByteReader& reader, BundleFileTree& tree, TreeNode* parent,
                                 int depth = 0);

 protected:
  friend class BundleFileTree;
  TreeNode(BundleFileTree* root, NodeKind kind) : _root(root), _kind(kind) {}

  // Recomputes PathHash from the parent's and the name.
  void RefreshPathHash();
  // False (and logged) when this node takes no children.
  bool TakesChild(const TreeNode& child) const;
  void AppendChild(TreeNode* child);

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
  // The last piece after a "." of the name (the whole name without a dot), and the name with every
  // "." + extension removed.
  std::string_view fileExtension;
  std::string_view fileNameWithOutExtension;

  // The name itself, or the name without its extension.
  bool IsMatchFileName(std::string_view element) const;

 protected:
  friend class BundleFileTree;
  friend class TreeNode;
  explicit FileNode(BundleFileTree* root, NodeKind kind = NodeKind::File) : TreeNode(root, kind) {}
  // Derives extension and bare name from the name.
  void SplitName();
};

class SceneNode : public FileNode {
 public:
  std::string_view SceneName() const { return fileNameWithOutExtension; }

 protected:
  friend class BundleFileTree;
  explicit SceneNode(BundleFileTree* root) : FileNode(root, NodeKind::Scene) {}
};

}  // namespace VirtualTree
