#pragma once
// The nodes of the virtual file tree: directories, files and scenes below one BundleFileTree.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/node_data.h"
#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"

namespace VirtualTree {

class BundleFileTree;

// The kind byte of the file format; 1 also reads as a directory.
enum class NodeKind : uint8_t { Directory = 0, File = 2, Scene = 3 };

class TreeNode {
 public:
  explicit TreeNode(BundleFileTree* root);
  virtual ~TreeNode() = default;
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  // Absent after the "NC" marker; present (maybe empty) after "NCS".
  std::optional<std::vector<std::unique_ptr<TreeNode>>> childrenNodes;
  std::optional<NodeData> data;
  TreeNode* parentNode = nullptr;

  virtual NodeKind Kind() const { return NodeKind::Directory; }
  bool IsFileNode() const { return Kind() != NodeKind::Directory; }
  virtual const std::string& NodeName() const { return _nodeName; }
  virtual void SetNodeName(std::string name);
  virtual BundleFileTree* Root() const { return _root; }
  void SetRoot(BundleFileTree* root) { _root = root; }

  // Adopts the child, registers it with the tree under its full path and appends it. False (and
  // logged) when this node takes no children.
  virtual bool AddChild(std::unique_ptr<TreeNode> child);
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
  TreeNode* operator[](int i);
  // Takes name, data and children of `other`; the children are parented to this node.
  void CopyFrom(TreeNode& other);

  const VariantValue* TryGetVariantResult(uint32_t variant) const;
  void WriteToBytes(engine::ByteWriter& writer) const;

  // Reads one node and its subtree; none (logged) on a format error or a cut stream.
  static std::unique_ptr<TreeNode> ReadFromBytes(engine::ByteReader& reader, BundleFileTree* tree,
                                                 TreeNode* parent, int depth = 0);

 protected:
  // Recomputes PathHash from the parent's and the name.
  void RefreshPathHash();

  std::string _nodeName;
  BundleFileTree* _root;
  uint64_t _pathHash = 0;
};

class DirectoryNode : public TreeNode {
 public:
  using TreeNode::TreeNode;
};

class FileNode : public TreeNode {
 public:
  using TreeNode::TreeNode;

  std::string fileExtension;
  std::string fileNameWithOutExtension;

  NodeKind Kind() const override { return NodeKind::File; }
  // The last piece after a "." is the extension (the whole name without a dot); the bare name is
  // the name with every "." + extension removed.
  void SetNodeName(std::string name) override;
  bool AddChild(std::unique_ptr<TreeNode> child) override;
  // The name itself, or the name without its extension.
  bool IsMatchFileName(const std::string& element) const;
};

class SceneNode : public FileNode {
 public:
  using FileNode::FileNode;
  NodeKind Kind() const override { return NodeKind::Scene; }
  const std::string& SceneName() const { return fileNameWithOutExtension; }
};

}  // namespace VirtualTree
