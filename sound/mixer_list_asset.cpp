/*
 * Keeps the mixer groups as a tree and as a flat list. Deleting unlinks an element from the tree,
 * rebuilds mixerList from the root and then broadcasts the change; ListToTree goes the other way
 * and restores the links from the list. Lookups by id or name scan the flat list, so they depend
 * on it being rebuilt after each tree edit.
 */
#include "sound/mixer_list_asset.h"

#include <fmt/format.h>

#include "sound/code_event_manager.h"
#include "sound/sound_file_util.h"
#include "sound/sound_log.h"
#include "sound/string_extension.h"
#include "sound/tree_element_utility.h"

namespace QVLibraryUnitySound {

std::shared_ptr<MixerTreeElement> MixerListAsset::RootItem() const {
  if (mixerList.empty()) return nullptr;
  return mixerList.front();
}

void MixerListAsset::TreeToList() {
  SerializedShared<MixerTreeElement> root = RootItem();
  TreeElementUtility::TreeToList(root, mixerList);
}

void MixerListAsset::ListToTree() { TreeElementUtility::ListToSubTree(mixerList); }

void MixerListAsset::OnDataChangeNeedBroadcast() {
  CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::OnDataChange_MixerListAsset, nullptr);
}

void MixerListAsset::DeleteMixerElement(const std::shared_ptr<MixerTreeElement>& element) {
  if (!element) return;
  // The root is the starting point of TreeToList, so removing it would leave nothing to rebuild
  // the list from.
  if (element == RootItem()) {
    SoundLog::LogError("不能删除容器的根节点", LogTag::SystemLog);
    return;
  }
  // The parent has to be read before SetParent(nullptr) clears the link, or the element would stay
  // among its children.
  if (std::shared_ptr<TreeElement> parent = element->parent()) {
    if (parent->HasChildList()) std::erase(parent->MutableChildren(), element);
  }
  element->SetParent(nullptr);
  TreeToList();
  OnDataChangeNeedBroadcast();
}

int MixerListAsset::GetMasterID() const {
  // A list with no second entry returns -1 silently; a second entry of the wrong name or depth is
  // logged as well.
  if (mixerList.size() < 2) return -1;
  const auto& master = mixerList[1];
  if (master->m_Depth == 1 && master->m_Name == SoundFileUtil::masterGroupName) return master->m_ID;
  SoundLog::Log(
      fmt::format("Master的名字或者depth不正确 name:{0}  depth:{1}", master->m_Name, master->m_Depth),
      LogTag::SystemLog);
  return -1;
}

int MixerListAsset::GetContainerDepth(const std::shared_ptr<TreeElement>& parent) {
  return parent ? parent->m_Depth + 1 : 0;
}

std::vector<std::shared_ptr<MixerTreeElement>> MixerListAsset::GetSubTreeByElement(
    const std::shared_ptr<MixerTreeElement>& element) const {
  std::vector<std::shared_ptr<MixerTreeElement>> list;
  list.push_back(std::make_shared<MixerTreeElement>("Root", -1, 0, AudioMixerType::Root));
  // The given element is not copied itself: its children get depth 0 and its grandchildren 1,
  // whatever depth it has in the asset.
  if (element) AddRecursionContainer(list, element, 0);
  return list;
}

void MixerListAsset::AddRecursionContainer(std::vector<std::shared_ptr<MixerTreeElement>>& list,
                                           const std::shared_ptr<TreeElement>& element, int depth) {
  for (const std::shared_ptr<TreeElement>& child : element->children()) {
    auto mixer = std::dynamic_pointer_cast<MixerTreeElement>(child);
    // A child of another type is skipped together with everything below it.
    if (!mixer) continue;
    auto copy = std::static_pointer_cast<MixerTreeElement>(mixer->Clone());
    // The new depth goes on the clone, so the asset's own element keeps its place in the full
    // tree.
    copy->m_Depth = depth;
    list.push_back(copy);
    // Each copy is followed directly by its descendants, the order in which a flat list with
    // depths can be read as a tree.
    AddRecursionContainer(list, mixer, depth + 1);
  }
}

bool MixerListAsset::IsRepeatName(const std::string& name) const {
  for (const auto& element : mixerList)
    if (element && StringExtension::LowerIsEqual(element->m_Name, name)) return true;
  return false;
}

std::shared_ptr<MixerTreeElement> MixerListAsset::GetElementByID(int id) const {
  for (const auto& element : mixerList)
    if (element && element->m_ID == id) return element;
  return nullptr;
}

}  // namespace QVLibraryUnitySound
