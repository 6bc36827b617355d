/*
 * Builds, compares and serializes the nodes of a tree whose paths are not stored: a node keeps its
 * own name and its parent, and full paths are joined, matched or hashed along that chain.
 * WriteToBytes and ReadFromBytes are mirror images that walk a subtree depth first, and the reader
 * hands nodes to the owning BundleFileTree as it goes. Both AddChild and the reader ask TakesChild
 * before a child is linked. File nodes work out extension and bare name from the node name, and a
 * scene node keeps its bare name as a view that must live as long as the tree.
 */
#include "assets/tree_node.h"

#include <cstring>

#include "assets/bundle_file_tree.h"
#include "engine/core/log.h"

namespace VirtualTree {
namespace {

// Deeper trees are refused rather than read by unbounded recursion.
constexpr int kMaxDepth = 256;

// The writer and the reader share these four markers, so a changed one makes bytes written earlier
// unreadable. "ND" is also the start of "NDS", but the length byte in front is compared too, 2
// against 3, so neither is taken for the other.
constexpr std::string_view kNoData = "ND";
constexpr std::string_view kData = "NDS";
constexpr std::string_view kNoChildren = "NC";
constexpr std::string_view kChildren = "NCS";

void ParseError() { engine::Log::Error("[Addressable]Error Bytes Parsing"); }

// True when the next text is `marker` (a marker's length fits its first byte); the reader has then
// read past it. Otherwise nothing is read, and a failed reader matches no marker. Every node has
// two markers: always inlined, each is compared where it lies with a marker known here.
[[gnu::always_inline]] inline bool SkipMarker(engine::ByteReader& reader, std::string_view marker) {
  const char* at = reader.Peek(1 + marker.size());
  if (!at || static_cast<uint8_t>(at[0]) != marker.size() || std::memcmp(at + 1, marker.data(), marker.size()) != 0)
    return false;
  reader.Take(1 + marker.size());
  return true;
}

}  // namespace

// Starts from the seed of a node without parent, so "a/b" hashed whole gives the value that a node
// "b" below a top node "a" reaches step by step.
uint64_t TreeNode::HashPath(std::string_view path) { return Pieces(kTextHashSeed, path); }

// Strips names off the end of the path while climbing. For "a/b/c" asked of node "c", the path
// shrinks to "a/b", then to "a", which must equal the topmost name.
bool TreeNode::HasFullPath(std::string_view path) const {
  const TreeNode* node = this;
  for (; node->parentNode; node = node->parentNode) {
    const std::string_view name = node->NodeName();
    // The length test has to come first: it keeps the index of the '/' in front of the name from
    // going below zero.
    if (path.size() < name.size() + 1 || !path.ends_with(name) || path[path.size() - name.size() - 1] != '/')
      return false;
    path.remove_suffix(name.size() + 1);
  }
  return path == node->NodeName();
}

bool TreeNode::RefuseChild(const TreeNode& child) const {
  engine::Log::Error("[Addressable]" + std::string(NodeName()) + "(FileNode) Adding " + std::string(child.NodeName()) +
                     " is Invalid");
  return false;
}

// A refused child is left unchanged. For an accepted one the order counts: the hash continues the
// parent's, so parentNode is set before RefreshPathHash, and the hash is current before the tree
// registers the child.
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

// The flag set here reaches the output too: a node read with "NC" is written as "NCS" and a count
// of 0 once it has been counted.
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
  // Set before the name, because SetNodeName hashes the path and that hash continues the parent's.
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

// The order is name, kind, data marker and data, children marker, count, children. ReadFromBytes
// takes the fields in the same order, so the two must change together. A missing list and an empty
// one are written differently and stay distinct after reading.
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
  // The outermost call has depth 0, so a node at depth 256 is still read and one at 257 fails the
  // whole read.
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
  // A new node starts out with an empty list; the children marker below decides whether it really
  // has one.
  node->DropChildrenList();
  if (kind == 3) tree.AddSceneNode(static_cast<SceneNode*>(node));

  if (SkipMarker(reader, kData)) {
    node->data = NodeData::ReadFromBytes(reader, tree.Arena());
  } else if (!SkipMarker(reader, kNoData)) {
    reader.StringView();  // read as the text it is, which may be cut short
    if (reader.Ok()) ParseError();
    // There is no return here: a failed reader matches neither children marker, so the code below
    // gives up with nullptr and without a second log line.
    reader.Fail("a bad data marker");
  }
  if (SkipMarker(reader, kNoChildren)) return node;
  if (!SkipMarker(reader, kChildren)) {
    reader.StringView();
    if (!reader.Ok()) return nullptr;
    ParseError();
    reader.Fail("a bad children marker");
    return nullptr;
  }
  node->_hasChildrenList = true;
  int32_t count = reader.Int32();
  // The reader is tested on every turn, so a count larger than the bytes left stops at the first
  // failed read, and a count that could not be read starts no turn.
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

// "a.tar.gz" gives "gz", "a." gives an empty view and "a" gives "a".
std::string_view FileNode::fileExtension() const {
  const std::string_view name = NodeName();
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

std::string_view FileNode::BareName(std::string_view name, std::string& scratch) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return name;
  // Every "." + extension is removed in one left-to-right pass, as a text replace does it. The
  // name ends with one; when that is the only one (always so with a single dot), the bare name is
  // the rest of the name.
  const std::string_view suffix = name.substr(dot);
  // "a.b.c" has its first ".c" at the end, so the view "a.b" is returned. In "x.ab.c.ab" the first
  // ".ab" is at 1 and the last at 6, so the loop below joins "x" and ".c" into "x.c".
  size_t at = name.substr(0, dot).find('.') == std::string_view::npos ? dot : name.find(suffix);
  if (at == dot) return name.substr(0, dot);
  scratch.clear();
  scratch.reserve(name.size());
  size_t from = 0;
  for (; at != std::string_view::npos; from = at + suffix.size(), at = name.find(suffix, from))
    scratch.append(name, from, at - from);
  scratch.append(name, from);
  return scratch;
}

std::string FileNode::fileNameWithOutExtension() const {
  std::string scratch;
  return std::string(BareName(NodeName(), scratch));
}

void SceneNode::KeepSceneName() {
  std::string scratch;
  const std::string_view bare = BareName(NodeName(), scratch);
  // The scratch string ends with this call, so a name made in it is copied into the arena. Any
  // other bare name is a view into the node name, which the tree already keeps.
  _sceneName = bare.data() == scratch.data() ? Root()->Arena().CopyText(bare) : bare;
}

// Takes off the last extension only, unlike BareName: "x.ab.c.ab" matches "x.ab.c" but not "x.c".
bool FileNode::IsMatchFileName(std::string_view element) const {
  const std::string_view name = NodeName();
  if (element == name) return true;
  // The name without its extension: the element, a dot, and then no further dot.
  return name.size() > element.size() && name.starts_with(element) && name[element.size()] == '.' &&
         name.find('.', element.size() + 1) == std::string_view::npos;
}

}  // namespace VirtualTree
