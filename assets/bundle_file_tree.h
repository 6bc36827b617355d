#pragma once
// The virtual file tree of a content manifest: the tree object is its own root node, and maps
// asset paths (with or without extension) and scene names to the bundles that hold them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/group_manifest.h"
#include "assets/tree_node.h"

namespace VirtualTree {

// Nodes by full path. Only each node's path hash is kept, never the path itself, so the index
// grows with the number of nodes and not with their depth times their names. An open-addressing
// table of (hash, node) slots: one allocation for the whole index, no node of its own per entry.
class NodePathIndex {
 public:
  // A later node with the same full path replaces the earlier one.
  void Insert(TreeNode* node);
  TreeNode* Find(std::string_view path) const;
  size_t size() const { return _count; }

 private:
  struct Slot {
    uint64_t hash = 0;
    TreeNode* node = nullptr;  // none: the slot is free
  };
  // Doubles the table (a power of two, at most half full after the grow).
  void Grow();
  size_t Mask() const { return _slots.size() - 1; }

  std::vector<Slot> _slots;
  size_t _count = 0;
};

class BundleFileTree : public TreeNode {
 public:
  BundleFileTree();

  std::string treeName = "VirtualFileTree";
  std::vector<OSTREL::Addressable::GroupManifest> manifests;
  uint32_t activeVariant = 0;
  NodePathIndex allNodeDict;
  NodePathIndex allFileNodeDict;
  std::unordered_map<std::string, TreeNode*> cachedFileNodeDict;
  std::unordered_map<std::string, SceneNode*> sceneNodeDict;

  BundleFileTree* Root() const override { return const_cast<BundleFileTree*>(this); }

  // Reads the tree part of a manifest; none (logged) when the bytes are malformed or cut short.
  static std::unique_ptr<BundleFileTree> FromBytes(engine::ByteReader& reader);
  void WriteTreeToBytes(engine::ByteWriter& writer) const;

  void AddToAll(TreeNode* node);
  void AddSceneNode(SceneNode* node);

  // Exact full paths first (either separator), then a search by name, cached per path.
  bool TryGetNode(std::string_view path, TreeNode*& node);
  // True when a node is found, even when it has no value for the variant (value none then).
  bool TryGetFile(std::string_view path, const VariantValue*& value, uint32_t variant);
  bool TryGetScene(const std::string& sceneName, const VariantValue*& value, uint32_t variant);

 private:
  static TreeNode* RecursiveFindFile(const std::vector<std::string>& elements, TreeNode* node, size_t index);
};

}  // namespace VirtualTree
