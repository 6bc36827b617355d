#include "assets/tree_node.h"

#include "assets/bundle_file_tree.h"
#include "assets/text_hash.h"
#include "engine/core/log.h"

namespace VirtualTree {
namespace {

// Deeper trees are refused rather than read by unbounded recursion.
constexpr int kMaxDepth = 256;

constexpr std::string_view kNoData = "ND";
constexpr std::string_view kData = "NDS";
constexpr std::string_view kNoChildren = "NC";
constexpr std::string_view kChildren = "NCS";

void ParseError() { engine::Log::Error("[Addressable]Error Bytes Parsing"); }

// A marker compared in place: every node has two, too short to be worth a call.
bool IsMarker(std::string_view text, std::string_view marker) {
  if (text.size() != marker.size()) return false;
  for (size_t i = 0; i < marker.size(); ++i)
    if (text[i] != marker[i]) return false;
  return true;
}

// Path hashes go piece by piece: a path's pieces are its texts between '/', so that a child's hash
// continues its parent's across the separator, and a name that holds a '/' hashes as the path it
// spells.
// The step for the '/' in front of the next piece.
uint64_t Separate(uint64_t h) { return h * 0x9E3779B97F4A7C15ull + '/'; }

uint64_t Pieces(uint64_t h, std::string_view text) {
  for (size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/')) {
    h = Separate(HashText(h, text.substr(0, slash)));
    text.remove_prefix(slash + 1);
  }
  return HashText(h, text);
}

}  // namespace

uint64_t TreeNode::HashPath(std::string_view path) { return Pieces(kTextHashSeed, path); }

void TreeNode::SetNodeName(std::string_view name) {
  _nodeName = _root->Arena().KeepText(name);
  RefreshPathHash();
  if (IsFileNode()) static_cast<FileNode*>(this)->SplitName();
}

void TreeNode::RefreshPathHash() {
  _pathHash = parentNode ? Pieces(Separate(parentNode->_pathHash), _nodeName) : HashPath(_nodeName);
}

bool TreeNode::HasFullPath(std::string_view path) const {
  const TreeNode* node = this;
  for (; node->parentNode; node = node->parentNode) {
    const std::string_view name = node->NodeName();
    if (path.size() < name.size() + 1 || !path.ends_with(name) || path[path.size() - name.size() - 1] != '/')
      return false;
    path.remove_suffix(name.size() + 1);
  }
  return path == node->NodeName();
}

bool TreeNode::TakesChild(const TreeNode& child) const {
  if (!IsFileNode()) return true;
  engine::Log::Error("[Addressable]" + std::string(NodeName()) + "(FileNode) Adding " + std::string(child.NodeName()) +
                     " is Invalid");
  return false;
}

void TreeNode::AppendChild(TreeNode* child) {
  _hasChildrenList = true;
  _children.Append(_root->Arena(), child);
}

void TreeNode::DropChildrenList() {
  _children.Clear();
  _hasChildrenList = false;
}

bool TreeNode::AddChild(TreeNode* child) {
  if (!TakesChild(*child)) return false;
  ENGINE_FAIL_COND_V_MSG(child->Root() != Root(), false, "[Addressable]a node can only join the tree that made it");
  child->parentNode = this;
  child->RefreshPathHash();
  AppendChild(child);
  Root()->AddToAll(child);
  return true;
}

std::string TreeNode::GetFullPath() const {
  if (!parentNode) return std::string(NodeName());
  return parentNode->GetFullPath() + "/" + std::string(NodeName());
}

int TreeNode::Count() {
  _hasChildrenList = true;
  return static_cast<int>(_children.size());
}

TreeNode* TreeNode::operator[](int i) const {
  if (i < 0 || static_cast<size_t>(i) >= _children.size()) return nullptr;
  return ChildrenNodes()[static_cast<size_t>(i)];
}

void TreeNode::CopyFrom(TreeNode& other) {
  ENGINE_FAIL_COND_MSG(other.Root() != Root(), "[Addressable]a node can only copy a node of its own tree");
  parentNode = other.parentNode;
  SetNodeName(other.NodeName());
  data = other.data;
  _children = other._children;
  _hasChildrenList = other._hasChildrenList;
  other.DropChildrenList();
  for (TreeNode* child : ChildrenNodes()) child->parentNode = this;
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
  if (!HasChildrenList()) {
    writer.WriteString(kNoChildren);
    return;
  }
  writer.WriteString(kChildren);
  writer.WriteInt32(static_cast<int32_t>(_children.size()));
  for (const TreeNode* child : ChildrenNodes()) child->WriteToBytes(writer);
}

TreeNode* TreeNode::ReadFromBytes(engine::ByteReader& reader, BundleFileTree& tree, TreeNode* parent, int depth) {
  if (depth > kMaxDepth) {
    engine::Log::Error("[Addressable]Error Bytes Parsing: the tree is nested too deeply");
    reader.Fail("the tree is nested too deeply");
    return nullptr;
  }
  std::string_view name = reader.StringView();
  uint8_t kind = reader.Byte();
  if (!reader.Ok()) return nullptr;
  TreeNode* node = nullptr;
  switch (kind) {
    case 0:
    case 1: node = tree.NewNode<DirectoryNode>(name, parent); break;
    case 2: node = tree.NewNode<FileNode>(name, parent); break;
    case 3: node = tree.NewNode<SceneNode>(name, parent); break;
    default:
      ParseError();
      reader.Fail("a node kind above 3");
      return nullptr;
  }
  node->DropChildrenList();
  if (kind == 3) tree.AddSceneNode(static_cast<SceneNode*>(node));

  std::string_view dataMarker = reader.StringView();
  if (IsMarker(dataMarker, kData)) {
    node->data = NodeData::ReadFromBytes(reader, tree.Arena());
  } else if (!IsMarker(dataMarker, kNoData)) {
    if (reader.Ok()) ParseError();
    reader.Fail("a bad data marker");
  }
  std::string_view childrenMarker = reader.StringView();
  if (!reader.Ok()) return nullptr;
  if (IsMarker(childrenMarker, kNoChildren)) return node;
  if (!IsMarker(childrenMarker, kChildren)) {
    ParseError();
    reader.Fail("a bad children marker");
    return nullptr;
  }
  node->_hasChildrenList = true;
  int32_t count = reader.Int32();
  for (int32_t i = 0; i < count && reader.Ok(); ++i) {
    TreeNode* child = ReadFromBytes(reader, tree, node, depth + 1);
    if (!child || !node->TakesChild(*child)) {
      reader.Fail("a node that takes no children");
      return nullptr;
    }
    node->AppendChild(child);
    tree.NoteRead(child);
  }
  if (!reader.Ok()) return nullptr;
  return node;
}

void FileNode::SplitName() {
  const std::string_view name = NodeName();
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    fileExtension = name;
    fileNameWithOutExtension = name;
    return;
  }
  fileExtension = name.substr(dot + 1);
  // Every "." + extension is removed in one left-to-right pass, as a text replace does it. The
  // name ends with one; when that is the only one (always so with a single dot), the bare name is
  // the rest of the name.
  const std::string_view suffix = name.substr(dot);
  size_t at = name.substr(0, dot).find('.') == std::string_view::npos ? dot : name.find(suffix);
  if (at == dot) {
    fileNameWithOutExtension = name.substr(0, dot);
    return;
  }
  std::string bare;
  bare.reserve(name.size());
  size_t from = 0;
  for (; at != std::string_view::npos; from = at + suffix.size(), at = name.find(suffix, from))
    bare.append(name, from, at - from);
  bare.append(name, from);
  fileNameWithOutExtension = Root()->Arena().CopyText(bare);
}

bool FileNode::IsMatchFileName(std::string_view element) const {
  const std::string_view name = NodeName();
  return element == name || (name.size() == element.size() + 1 + fileExtension.size() && name.starts_with(element) &&
                             name[element.size()] == '.' && name.ends_with(fileExtension));
}

}  // namespace VirtualTree
