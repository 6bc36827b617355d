/*
 * Indexes tree nodes by path hash, reads and writes the tree, and answers lookups.
 * ReadTreeFromBytes takes the bundle records first and then the nodes, whose files wait in the
 * file index until it is flushed; the index of all nodes is filled on the first AllNodeDict call,
 * which AddToAll also makes. A file lookup goes through TryGetNode, from the cache to the file
 * index to a walk from the root, and the node found then picks the value for the variant.
 */
#include "assets/bundle_file_tree.h"

#include <algorithm>

namespace VirtualTree {

bool NodePathIndex::Replaces(Slot& slot, const Entry& entry) {
  // Only here, for equal hashes, is a path built to make sure.
  if (!slot.node->HasFullPath(entry.node->GetFullPath())) return false;
  // The slot's hash stays, being equal already, and the node count does not change. On false,
  // Insert probes on to the next slot.
  slot.node = entry.node;
  return true;
}

TreeNode* NodePathIndex::Find(std::string_view path) const {
  if (_slots.empty()) return nullptr;
  const uint64_t hash = TreeNode::HashPath(path);
  // Ends because inserts keep at least half the slots free, so a probe meets an empty one.
  for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
    const Slot& slot = _slots[i];
    if (!slot.node) return nullptr;
    if (slot.hash == hash && slot.node->HasFullPath(path)) return slot.node;
  }
}

void NodePathIndex::Flush() {
  // Oldest first, so that of two waiting nodes with the same path the later one wins.
  for (size_t i = 0; i < _waitingCount; ++i) Insert(_waiting[(_waitingFirst + i) % kAhead]);
  _waitingFirst = 0;
  _waitingCount = 0;
}

void NodePathIndex::InsertAll(std::span<const Entry> entries) {
  // Sized before the first InsertSoon, so the slots it prefetches are not moved by a later growth.
  // Duplicate paths are counted too, which only leaves spare room.
  Reserve(_count + _waitingCount + entries.size());
  for (const Entry& entry : entries) InsertSoon(entry);
  Flush();
}

void NodePathIndex::Reserve(size_t count) {
  // The size stays a power of two, as Mask needs: 32 nodes fit in 64 slots, 33 take 128.
  size_t size = _slots.empty() ? 64 : _slots.size();
  while (count * 2 > size) size *= 2;
  if (size != _slots.size()) Rehash(size);
}

void NodePathIndex::Rehash(size_t size) {
  std::vector<Slot> old = std::move(_slots);
  _slots.assign(size, Slot{});
  for (const Slot& slot : old) {
    if (!slot.node) continue;
    // The stored nodes already have distinct paths, so the first free slot will do and no path is
    // compared.
    size_t i = slot.hash & Mask();
    while (_slots[i].node) i = (i + 1) & Mask();
    _slots[i] = slot;
  }
}

BundleFileTree::BundleFileTree() : TreeNode(this, NodeKind::Directory) {}

bool BundleFileTree::ReadTreeFromBytes(engine::ByteReader& reader) {
  treeName = reader.String();
  activeVariant = reader.UInt32();
  int32_t count = reader.Int32();
  // A record takes at least 26 bytes, which bounds what a lying count can make us reserve.
  if (count > 0) manifests.reserve(std::min<size_t>(static_cast<size_t>(count), reader.Remaining() / 26));
  for (int32_t i = 0; i < count && reader.Ok(); ++i) {
    manifests.push_back(OSTREL::Addressable::GroupManifest::FromBytes(reader, _arena));
    // A record cut short is dropped; the failed reader then ends the loop.
    if (!reader.Ok()) manifests.pop_back();
  }
  if (!reader.Ok()) return false;
  // Most bundles hold at least one file: room for as many files as bundles to start with.
  allFileNodeDict.Reserve(manifests.size());
  TreeNode* rootNode = TreeNode::ReadFromBytes(reader, *this, nullptr);
  // Up to 16 files may still be waiting, and Find would miss them.
  allFileNodeDict.Flush();
  if (!rootNode || !reader.Ok()) return false;
  CopyFrom(*rootNode);
  // The tree object stands for the root from here on and is no scene node: a scene root was
  // entered under its name while it was read and leaves the scene names again.
  std::erase_if(sceneNodeDict, [&](const auto& entry) { return entry.second == rootNode; });
  _readNodesPending = true;
  return true;
}

// The order of fields must match ReadTreeFromBytes: name, variant, record count, records, then the
// nodes.
void BundleFileTree::WriteTreeToBytes(engine::ByteWriter& writer) const {
  writer.WriteString(treeName);
  writer.WriteUInt32(activeVariant);
  writer.WriteInt32(static_cast<int32_t>(manifests.size()));
  for (const auto& m : manifests) m.ToBytes(writer);
  WriteToBytes(writer);
}

const NodePathIndex& BundleFileTree::AllNodeDict() {
  if (_readNodesPending) {
    _readNodesPending = false;
    std::vector<NodePathIndex::Entry> nodes;
    CollectChildren(*this, nodes);
    _allNodeDict.InsertAll(nodes);
  }
  return _allNodeDict;
}

void BundleFileTree::CollectChildren(const TreeNode& node, std::vector<NodePathIndex::Entry>& nodes) {
  for (TreeNode* child : node.ChildrenNodes()) {
    CollectChildren(*child, nodes);
    nodes.push_back({child->PathHash(), child});
  }
}

void BundleFileTree::AddToAll(TreeNode* node) {
  // The nodes read before this one go first, as they were added first.
  AllNodeDict();
  _allNodeDict.Insert(node);
  if (node->IsFileNode()) allFileNodeDict.Insert(node);
}

// When a name comes again, the later node replaces the earlier, but the key still views the
// earlier node's name. That text lies in the arena, so it lasts as long as the tree.
void BundleFileTree::AddSceneNode(SceneNode* node) { sceneNodeDict[node->SceneName()] = node; }

bool BundleFileTree::TryGetNode(std::string_view rawPath, TreeNode*& node) {
  node = nullptr;
  std::string path(rawPath);
  for (char& c : path)
    if (c == '\\') c = '/';
  if (auto it = cachedFileNodeDict.find(path); it != cachedFileNodeDict.end()) {
    node = it->second;
    return true;
  }
  if (TreeNode* exact = allFileNodeDict.Find(path)) {
    node = exact;
    return true;
  }
  // "a/b/c" gives "a", "b", "c", and an empty path one empty element, so the list is never empty.
  // The elements view path, which must not change during the search.
  std::vector<std::string_view> elements;
  for (size_t start = 0;;) {
    size_t slash = path.find('/', start);
    elements.push_back(std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // The first element is matched against the root itself, not its children. A failed search is not
  // cached, so a node added later can still be found.
  TreeNode* found = RecursiveFindFile(elements, this, 0);
  if (!found) return false;
  cachedFileNodeDict[path] = found;
  node = found;
  return true;
}

TreeNode* BundleFileTree::RecursiveFindFile(const std::vector<std::string_view>& elements, TreeNode* node,
                                            size_t index) {
  const std::string_view e = elements[index];
  if (index + 1 == elements.size()) {
    if (!node->IsFileNode()) return nullptr;
    return static_cast<FileNode*>(node)->IsMatchFileName(e) ? node : nullptr;
  }
  if (node->NodeName() != e) return nullptr;
  // Siblings of the same name are all tried, and the first match in child order wins.
  for (TreeNode* child : node->ChildrenNodes())
    if (TreeNode* match = RecursiveFindFile(elements, child, index + 1)) return match;
  return nullptr;
}

bool BundleFileTree::TryGetFile(std::string_view path, const VariantValue*& value, uint32_t variant) {
  value = nullptr;
  TreeNode* node = nullptr;
  if (!TryGetNode(path, node)) return false;
  value = node->TryGetVariantResult(variant);
  return true;
}

bool BundleFileTree::TryGetScene(const std::string& sceneName, const VariantValue*& value, uint32_t variant) {
  value = nullptr;
  auto it = sceneNodeDict.find(sceneName);
  if (it == sceneNodeDict.end()) return false;
  value = it->second->TryGetVariantResult(variant);
  return true;
}

}  // namespace VirtualTree
