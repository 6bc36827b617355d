/*
 * Keeps the sound containers both as a flat list, which is stored and searched, and as parent and
 * child links, which are edited. An edit changes the links, then TreeToList rewrites the list from
 * the root in tree order, and RefreshContainer announces the change. The first list entry is the
 * root, and the other methods rely on that. Lookups scan the flat list, so a change of links is
 * invisible to them until the list is rewritten. The subtree methods produce rows for display from
 * clones and leave the tree's own elements as they are.
 */
#include "sound/tree_asset.h"

#include <algorithm>
#include <climits>

#include "sound/code_event_manager.h"
#include "sound/container_base.h"
#include "sound/qv_sound_resources.h"
#include "sound/sound_file_util.h"
#include "sound/sound_log.h"
#include "sound/tree_element_utility.h"

namespace QVLibraryUnitySound {

std::shared_ptr<ContainerTreeElement> TreeAsset::RootItem() const {
  if (treeElements.empty()) return nullptr;
  return treeElements.front();
}

// Starts over with a lone root of depth 0. The root takes an id from the shared counter, or 0 when
// no resources are loaded.
void TreeAsset::Init() {
  std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
  int id = resources ? resources->SoundNodeID() : 0;
  auto root = std::make_shared<ContainerTreeElement>(kRootName, 0, id, ContainerType::Root);
  root->audioTreeType = AudioTreeType::Containers;
  treeElements.clear();
  treeElements.push_back(root);
}

// The subtree variant is needed because the root here has depth 0; the whole-tree variant demands
// -1. Bad depths are thrown as invalid_argument.
void TreeAsset::ListToTree() { TreeElementUtility::ListToSubTree(treeElements); }

void TreeAsset::TreeToList() {
  // Holds the root by an owning pointer, because treeElements is both the source of the root and
  // the list being rewritten.
  SerializedShared<ContainerTreeElement> root = RootItem();
  TreeElementUtility::TreeToList(root, treeElements);
}

void TreeAsset::SerializeTreeAssetStruct() {
  // Linking an empty list would throw, so an asset without rows is left alone.
  if (!treeElements.empty()) ListToTree();
}

void TreeAsset::RefreshModel() {
  // The list comes first, so that listeners of the event already see the new rows.
  TreeToList();
  RefreshContainer();
}

void TreeAsset::RefreshContainer() {
  CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::OnDataChange_Container, nullptr);
}

void TreeAsset::DeleteAllContainerAssets() {
  Init();
  RefreshModel();
}

std::shared_ptr<ContainerTreeElement> TreeAsset::AddContainerInRoot(ContainerType type,
                                                                    const std::string& name) {
  return AddContainer(RootItem(), type, name);
}

std::shared_ptr<ContainerTreeElement> TreeAsset::AddContainer(
    const std::shared_ptr<ContainerTreeElement>& parent, ContainerType type, const std::string& name) {
  // Also the way out when AddContainerInRoot is called before there is a root.
  if (!parent) return nullptr;
  parent->searchData.isShowAllChildren = true;
  std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
  // Without resources the id is one above the largest in this tree: a tree holding only root 0
  // gives 1.
  int id = resources ? resources->GetSoundID() : GetCurMaxID() + 1;
  // The returned name can differ from the one asked for, for example Rain8 for Rain7, and the
  // element must carry the returned one to match its asset.
  auto [path, elementName] = SoundFileUtil::GetContainerPath(type, name);
  if (path.empty()) return nullptr;
  std::shared_ptr<ContainerBase> container = CreateScriptableObject(type, path);
  auto element =
      std::make_shared<ContainerTreeElement>(container, elementName, parent->m_Depth + 1, id, type);
  // Both directions are required: Unlink finds the parent through the child, and TreeToList finds
  // the child through the parent.
  element->SetParent(parent);
  parent->MutableChildren().push_back(element);
  TreeToList();
  RefreshContainer();
  return element;
}

std::shared_ptr<ContainerBase> TreeAsset::CreateScriptableObject(ContainerType type,
                                                                 const std::string& path) {
  std::shared_ptr<ContainerBase> container = ContainerBase::Create(type);
  if (!container) return nullptr;
  container->SetAssetPath(path);
  container->Init();
  container->Init(type);
  return container;
}

// Cuts the link in both directions but keeps the element's own children, so its branch stays
// whole. The flat list still holds the branch until the caller runs TreeToList.
void TreeAsset::Unlink(const std::shared_ptr<ContainerTreeElement>& element) {
  if (std::shared_ptr<TreeElement> parent = element->parent()) {
    if (parent->HasChildList()) std::erase(parent->MutableChildren(), element);
  }
  element->SetParent(nullptr);
}

void TreeAsset::DeleteContainer(const std::shared_ptr<ContainerTreeElement>& element) {
  // The root must stay, since the list is rebuilt from it.
  if (!element || element == RootItem()) return;
  Unlink(element);
  TreeToList();
  RefreshContainer();
}

// Skips bad entries and goes on with the rest, then rewrites the list and notifies once for the
// whole batch. Listing a parent together with its child is harmless, as the child is just cut from
// a branch already detached.
void TreeAsset::DeleteContainers(const std::vector<std::shared_ptr<ContainerTreeElement>>& elements, bool) {
  for (const std::shared_ptr<ContainerTreeElement>& element : elements) {
    if (!element) continue;
    if (element == RootItem()) {
      SoundLog::LogError("不能删除容器的根节点", LogTag::SystemLog);
      continue;
    }
    // Catches elements at root level that are not this tree's own root object.
    if (element->m_Depth < 1) {
      SoundLog::LogWarning("不能删除root,已跳过此操作", LogTag::SystemLog);
      continue;
    }
    Unlink(element);
  }
  TreeToList();
  RefreshContainer();
}

void TreeAsset::DeleteElement(const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) return;
  for (const auto& candidate : treeElements) {
    // Matches by name, so a clone or an element from another list deletes the tree's own element
    // of that name. The first match wins.
    if (candidate->m_Name == element->m_Name) {
      DeleteContainer(candidate);
      // Must leave at once: the deletion has rewritten the list that this loop walks, and
      // candidate refers into it.
      return;
    }
  }
}

int TreeAsset::GetContainerDepth(const std::shared_ptr<TreeElement>& parent) {
  return parent ? parent->m_Depth + 1 : 0;
}

// Returns the first match in tree order, or null; empty entries are skipped.
std::shared_ptr<ContainerTreeElement> TreeAsset::GetElementByID(int id) const {
  for (const auto& element : treeElements)
    if (element && element->m_ID == id) return element;
  return nullptr;
}

std::shared_ptr<ContainerTreeElement> TreeAsset::GetContainerTreeElementByName(
    const std::string& name) const {
  for (const auto& element : treeElements)
    if (element && element->m_Name == name) return element;
  return nullptr;
}

std::shared_ptr<ContainerTreeElement> TreeAsset::GetContainerTreeElementByContainer(
    const std::shared_ptr<ContainerBase>& container) const {
  // Needed because the root's referenceContainer is null, so a null argument would otherwise match
  // the root.
  if (!container) return nullptr;
  for (const auto& element : treeElements)
    if (element && element->referenceContainer() == container) return element;
  return nullptr;
}

bool TreeAsset::IsRepeatName(const std::string& name) const {
  return GetContainerTreeElementByName(name) != nullptr;
}

int TreeAsset::GetCurMaxID() const {
  // An empty list returns this value, and one can still be added to it without overflow.
  int maxId = INT_MIN;
  for (const auto& element : treeElements)
    if (element) maxId = std::max(maxId, element->m_ID);
  return maxId;
}

namespace {

// Lists what lies below parent. An element with children becomes a cloned row and is descended
// into; a leaf container is replaced by one row for every clip name. refId is shared by the whole
// recursion, so the clip rows get consecutive ids.
void AddRecursionContainerAndAudioClip(std::vector<std::shared_ptr<ContainerTreeElement>>& list,
                                       const std::shared_ptr<TreeElement>& parent, int depth, int& refId) {
  for (const std::shared_ptr<TreeElement>& child : parent->children()) {
    auto element = std::dynamic_pointer_cast<ContainerTreeElement>(child);
    if (!element) continue;
    if (element->hasChildren()) {
      // A clone, because the depth is rewritten relative to the branch and the original still
      // needs its own.
      auto copy = std::static_pointer_cast<ContainerTreeElement>(element->Clone());
      copy->m_Depth = depth;
      list.push_back(copy);
      AddRecursionContainerAndAudioClip(list, element, depth + 1, refId);
    } else if (ContainerTreeElement::IsNormalContainer(element->containerType)) {
      std::shared_ptr<ContainerBase> container = element->referenceContainer();
      auto* clips = dynamic_cast<ICanGetAllReferenceAudioClip*>(container.get());
      // Also covers a container that could not be loaded, since casting a null pointer gives null.
      if (!clips) continue;
      std::vector<std::string> names = clips->GetAllReferenceAudioClipNameList();
      // Only the position of the name is used; it becomes the row's subTreeIndex, so blank names
      // still count.
      for (size_t i = 0; i < names.size(); ++i)
        list.push_back(std::make_shared<ContainerTreeElement>(container, static_cast<int>(i),
                                                              container->GetName(), depth, ++refId,
                                                              ContainerType::AudioClipContainer));
    }
  }
}

// Copies the whole branch below parent row by row, without expanding clips or drawing new ids.
void AddRecursionCopies(std::vector<std::shared_ptr<ContainerTreeElement>>& list,
                        const std::shared_ptr<TreeElement>& parent, int depth) {
  for (const std::shared_ptr<TreeElement>& child : parent->children()) {
    auto element = std::dynamic_pointer_cast<ContainerTreeElement>(child);
    if (!element) continue;
    auto copy = std::static_pointer_cast<ContainerTreeElement>(element->Clone());
    copy->m_Depth = depth;
    list.push_back(copy);
    AddRecursionCopies(list, element, depth + 1);
  }
}

}  // namespace

std::vector<std::shared_ptr<ContainerTreeElement>> TreeAsset::GetSubTreeByElement(
    const std::shared_ptr<ContainerTreeElement>& element) const {
  std::vector<std::shared_ptr<ContainerTreeElement>> list;
  // Depth -1 makes this the hidden root, so the rows below can start at 0. It is returned alone
  // when there is no element.
  list.push_back(std::make_shared<ContainerTreeElement>("root", -1, 0, ContainerType::Root));
  if (!element) return list;
  // Starting at the largest id keeps the generated clip rows apart from the containers of this
  // tree.
  int refId = GetCurMaxID();
  AddRecursionContainerAndAudioClip(list, element, 0, refId);
  return list;
}

// Appends element and its branch to list, with element at depth 0. It and its direct children take
// new ids from refId: with refId at 20 and two children they get 21, 22 and 23. The caller's refId
// ends at 23, so a further call continues from there.
void TreeAsset::AddSubTreeByElement(std::vector<std::shared_ptr<ContainerTreeElement>>& list,
                                    const std::shared_ptr<ContainerTreeElement>& element, int& refId) {
  if (!element) return;
  auto copy = std::static_pointer_cast<ContainerTreeElement>(element->Clone());
  copy->m_Depth = 0;
  copy->m_ID = ++refId;
  list.push_back(copy);
  for (const std::shared_ptr<TreeElement>& child : element->children()) {
    auto typed = std::dynamic_pointer_cast<ContainerTreeElement>(child);
    if (!typed) continue;
    auto childCopy = std::static_pointer_cast<ContainerTreeElement>(typed->Clone());
    childCopy->m_Depth = 1;
    childCopy->m_ID = ++refId;
    list.push_back(childCopy);
    // Descends through the original child, whose links belong to the tree; the rows start at 2,
    // one below childCopy.
    AddRecursionCopies(list, typed, 2);
  }
}

}  // namespace QVLibraryUnitySound
