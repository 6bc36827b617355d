/*
 * Grows a virtual file tree in memory and turns it into the bytes of a manifest. Bundle records
 * and asset paths are added first, with bundle records and variant data copied into the tree's
 * arena. ToBytes then writes the version texts and a marker, and lets the tree write itself behind
 * them.
 */
#include "assets/manifest_writer.h"

#include "engine/core/log.h"

namespace OSTREL::Addressable {

ManifestWriter::ManifestWriter(std::string rootName) : tree_(std::make_unique<VirtualTree::BundleFileTree>()) {
  tree_->SetNodeName(std::move(rootName));
}

void ManifestWriter::AddBundle(const GroupManifest& manifest) {
  tree_->manifests.push_back(manifest.CopyInto(tree_->Arena()));
}

bool ManifestWriter::AddFile(std::string_view path, std::optional<std::vector<VirtualTree::VariantItem>> variants,
                             bool isScene) {
  // Even an empty path yields one element, so front() and back() below are valid. A trailing slash
  // yields an empty last element, which the file check refuses.
  std::vector<std::string_view> elements;
  for (size_t start = 0;;) {
    size_t slash = path.find('/', start);
    elements.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  ENGINE_FAIL_COND_V_MSG(elements.size() < 2 || elements.front() != tree_->NodeName(), false,
                         "[Addressable]a manifest path must start at the root " + std::string(tree_->NodeName()) +
                             ": " + std::string(path));
  VirtualTree::TreeNode* node = tree_.get();
  // For "assets/ui/icon.png" this runs once, with i = 1 for "ui": the root is matched already and
  // the last element becomes the file.
  for (size_t i = 1; i + 1 < elements.size(); ++i) {
    ENGINE_FAIL_COND_V_MSG(elements[i].empty() || node->IsFileNode(), false,
                           "[Addressable]not a folder path: " + std::string(path));
    VirtualTree::TreeNode* next = nullptr;
    for (VirtualTree::TreeNode* child : node->ChildrenNodes())
      if (child->NodeName() == elements[i]) next = child;
    if (!next) {
      next = tree_->NewNode<VirtualTree::DirectoryNode>(elements[i]);
      node->AddChild(next);
    }
    node = next;
  }
  // The loop tests a node before stepping below it, so the last node reached needs its own test:
  // with a.png already a file, "assets/a.png/b" gets here with a.png as the node.
  ENGINE_FAIL_COND_V_MSG(elements.back().empty() || node->IsFileNode(), false,
                         "[Addressable]not a file path: " + std::string(path));
  VirtualTree::FileNode* file = isScene ? tree_->NewNode<VirtualTree::SceneNode>(elements.back())
                                        : tree_->NewNode<VirtualTree::FileNode>(elements.back());
  file->DropChildrenList();
  if (variants) file->data = VirtualTree::NodeData::CopyInto(*variants, tree_->Arena());
  if (isScene) tree_->AddSceneNode(static_cast<VirtualTree::SceneNode*>(file));
  node->AddChild(file);
  return true;
}

std::string ManifestWriter::ToBytes() const {
  engine::ByteWriter writer;
  writer.WriteString(resourceVersion);
  writer.WriteString(unityVersion);
  writer.WriteString(appVersion);
  writer.WriteInt32(MainManifest::kMarker);
  tree_->treeName = treeName;
  tree_->activeVariant = activeVariant;
  tree_->WriteTreeToBytes(writer);
  return writer.TakeBytes();
}

}  // namespace OSTREL::Addressable
