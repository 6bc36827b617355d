#include "assets/tree_node.h"

#include "assets/bundle_file_tree.h"
#include "engine/core/log.h"

namespace VirtualTree {
namespace {

// Deeper trees are refused rather than read by unbounded recursion.
constexpr int kMaxDepth = 256;

constexpr const char* kNoData = "ND";
constexpr const char* kData = "NDS";
constexpr const char* kNoChildren = "NC";
constexpr const char* kChildren = "NCS";

void ParseError() { engine::Log::Error("[Addressable]Error Bytes Parsing"); }

}  // namespace

TreeNode::TreeNode(BundleFileTree* root) : childrenNodes(std::vector<std::unique_ptr<TreeNode>>()), _root(root) {}

namespace {

// FNV-1a, 64 bits: it extends byte by byte, so a child's hash continues its parent's.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t Extend(uint64_t hash, std::string_view bytes) {
  for (char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * kFnvPrime;
  return hash;
}

}  // namespace

uint64_t TreeNode::HashPath(std::string_view path) { return Extend(kFnvOffset, path); }

void TreeNode::SetNodeName(std::string name) {
  _nodeName = std::move(name);
  RefreshPathHash();
}

void TreeNode::RefreshPathHash() {
  _pathHash = parentNode ? Extend(Extend(parentNode->_pathHash, "/"), _nodeName) : HashPath(_nodeName);
}

bool TreeNode::HasFullPath(std::string_view path) const {
  const TreeNode* node = this;
  for (; node->parentNode; node = node->parentNode) {
    const std::string& name = node->NodeName();
    if (path.size() < name.size() + 1 || !path.ends_with(name) || path[path.size() - name.size() - 1] != '/')
      return false;
    path.remove_suffix(name.size() + 1);
  }
  return path == node->NodeName();
}

bool TreeNode::AddChild(std::unique_ptr<TreeNode> child) {
  child->SetRoot(Root());
  child->parentNode = this;
  child->RefreshPathHash();
  if (!childrenNodes) childrenNodes.emplace();
  if (Root()) Root()->AddToAll(child.get());
  childrenNodes->push_back(std::move(child));
  return true;
}

std::string TreeNode::GetFullPath() const {
  if (!parentNode) return NodeName();
  return parentNode->GetFullPath() + "/" + NodeName();
}

int TreeNode::Count() {
  if (!childrenNodes) childrenNodes.emplace();
  return static_cast<int>(childrenNodes->size());
}

TreeNode* TreeNode::operator[](int i) {
  if (!childrenNodes || i < 0 || i >= static_cast<int>(childrenNodes->size())) return nullptr;
  return (*childrenNodes)[static_cast<size_t>(i)].get();
}

void TreeNode::CopyFrom(TreeNode& other) {
  parentNode = other.parentNode;
  SetNodeName(other.NodeName());
  data = std::move(other.data);
  childrenNodes = std::move(other.childrenNodes);
  other.childrenNodes.reset();
  if (childrenNodes)
    for (auto& child : *childrenNodes) child->parentNode = this;
}

const VariantValue* TreeNode::TryGetVariantResult(uint32_t variant) const {
  return data ? data->TryGetVariantResult(variant) : nullptr;
}

void TreeNode::WriteToBytes(engine::ByteWriter& writer) const {
  writer.WriteString(NodeName());
  writer.WriteByte(static_cast<uint8_t>(Kind()));
  if (data) {
    writer.WriteString(kData);
    data->WriteToBytes(writer);
  } else {
    writer.WriteString(kNoData);
  }
  if (!childrenNodes) {
    writer.WriteString(kNoChildren);
    return;
  }
  writer.WriteString(kChildren);
  writer.WriteInt32(static_cast<int32_t>(childrenNodes->size()));
  for (const auto& child : *childrenNodes) child->WriteToBytes(writer);
}

std::unique_ptr<TreeNode> TreeNode::ReadFromBytes(engine::ByteReader& reader, BundleFileTree* tree,
                                                  TreeNode* parent, int depth) {
  if (depth > kMaxDepth) {
    engine::Log::Error("[Addressable]Error Bytes Parsing: the tree is nested too deeply");
    reader.Fail("the tree is nested too deeply");
    return nullptr;
  }
  std::string name = reader.String();
  uint8_t kind = reader.Byte();
  if (!reader.Ok()) return nullptr;
  std::unique_ptr<TreeNode> node;
  switch (kind) {
    case 0:
    case 1: node = std::make_unique<DirectoryNode>(tree); break;
    case 2: node = std::make_unique<FileNode>(tree); break;
    case 3: node = std::make_unique<SceneNode>(tree); break;
    default:
      ParseError();
      reader.Fail("a node kind above 3");
      return nullptr;
  }
  node->parentNode = parent;
  node->SetNodeName(std::move(name));
  node->childrenNodes.reset();
  if (kind == 3 && tree) tree->AddSceneNode(static_cast<SceneNode*>(node.get()));

  std::string dataMarker = reader.String();
  if (dataMarker == kData) {
    node->data = NodeData::ReadFromBytes(reader);
  } else if (dataMarker != kNoData) {
    if (reader.Ok()) ParseError();
    reader.Fail("a bad data marker");
  }
  std::string childrenMarker = reader.String();
  if (!reader.Ok()) return nullptr;
  if (childrenMarker == kNoChildren) return node;
  if (childrenMarker != kChildren) {
    ParseError();
    reader.Fail("a bad children marker");
    return nullptr;
  }
  node->childrenNodes.emplace();
  int32_t count = reader.Int32();
  for (int32_t i = 0; i < count && reader.Ok(); ++i) {
    std::unique_ptr<TreeNode> child = ReadFromBytes(reader, tree, node.get(), depth + 1);
    if (!child || !node->AddChild(std::move(child))) {
      reader.Fail("a node that takes no children");
      return nullptr;
    }
  }
  if (!reader.Ok()) return nullptr;
  return node;
}

void FileNode::SetNodeName(std::string name) {
  TreeNode::SetNodeName(std::move(name));
  size_t dot = _nodeName.rfind('.');
  fileExtension = dot == std::string::npos ? _nodeName : _nodeName.substr(dot + 1);
  if (dot == std::string::npos) {
    fileNameWithOutExtension = _nodeName;
    return;
  }
  // One left-to-right pass over the occurrences, as a text replace does it.
  const std::string suffix = "." + fileExtension;
  std::string bare;
  bare.reserve(_nodeName.size());
  size_t from = 0;
  for (size_t at; (at = _nodeName.find(suffix, from)) != std::string::npos; from = at + suffix.size())
    bare.append(_nodeName, from, at - from);
  bare.append(_nodeName, from);
  fileNameWithOutExtension = std::move(bare);
}

bool FileNode::AddChild(std::unique_ptr<TreeNode> child) {
  engine::Log::Error("[Addressable]" + NodeName() + "(FileNode) Adding " + child->NodeName() + " is Invalid");
  return false;
}

bool FileNode::IsMatchFileName(const std::string& element) const {
  return element == NodeName() || element + "." + fileExtension == NodeName();
}

}  // namespace VirtualTree
