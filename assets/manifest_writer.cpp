#include "assets/manifest_writer.h"

#include "engine/core/log.h"

namespace OSTREL::Addressable {

ManifestWriter::ManifestWriter(std::string rootName) : tree_(std::make_unique<VirtualTree::BundleFileTree>()) {
  tree_->SetNodeName(std::move(rootName));
}

void ManifestWriter::AddBundle(GroupManifest manifest) { tree_->manifests.push_back(std::move(manifest)); }

bool ManifestWriter::AddFile(std::string_view path, std::optional<std::vector<VirtualTree::VariantItem>> variants,
                             bool isScene) {
  std::vector<std::string> elements;
  for (size_t start = 0;;) {
    size_t slash = path.find('/', start);
    elements.emplace_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  ENGINE_FAIL_COND_V_MSG(
      elements.size() < 2 || elements.front() != tree_->NodeName(), false,
      "[Addressable]a manifest path must start at the root " + tree_->NodeName() + ": " + std::string(path));
  VirtualTree::TreeNode* node = tree_.get();
  for (size_t i = 1; i + 1 < elements.size(); ++i) {
    ENGINE_FAIL_COND_V_MSG(elements[i].empty() || node->IsFileNode(), false,
                           "[Addressable]not a folder path: " + std::string(path));
    VirtualTree::TreeNode* next = nullptr;
    for (int c = 0; c < node->Count(); ++c)
      if ((*node)[c]->NodeName() == elements[i]) next = (*node)[c];
    if (!next) {
      auto dir = std::make_unique<VirtualTree::DirectoryNode>(tree_.get());
      dir->SetNodeName(elements[i]);
      next = dir.get();
      node->AddChild(std::move(dir));
    }
    node = next;
  }
  ENGINE_FAIL_COND_V_MSG(elements.back().empty() || node->IsFileNode(), false,
                         "[Addressable]not a file path: " + std::string(path));
  std::unique_ptr<VirtualTree::FileNode> file = isScene ? std::make_unique<VirtualTree::SceneNode>(tree_.get())
                                                        : std::make_unique<VirtualTree::FileNode>(tree_.get());
  file->SetNodeName(elements.back());
  file->childrenNodes.reset();
  if (variants) file->data = VirtualTree::NodeData{std::move(*variants)};
  if (isScene) tree_->AddSceneNode(static_cast<VirtualTree::SceneNode*>(file.get()));
  node->AddChild(std::move(file));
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
