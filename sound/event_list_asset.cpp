/*
 * Keeps the sound events both as a tree and as a flat list: an edit changes an element's children,
 * TreeToList then rebuilds soundEventList from the root, and a code event tells listeners. Element
 * lookups scan the flat list, so they see a tree edit only after that rebuild. Default events sit
 * in a separate list that tree edits leave alone. Both kinds load their SoundEvent on demand, so a
 * lookup can trigger asset loads.
 */
#include "sound/event_list_asset.h"

#include "sound/code_event_manager.h"
#include "sound/qv_sound_resources.h"
#include "sound/sound_event.h"
#include "sound/sound_file_util.h"
#include "sound/sound_manager.h"
#include "sound/string_extension.h"
#include "sound/tree_element_utility.h"

namespace QVLibraryUnitySound {

std::shared_ptr<SoundEvent> SoundEventReference::Get() {
  if (!asset && !path.empty()) asset = SoundManager::LoadAsset<SoundEvent>(path);
  return asset;
}

std::shared_ptr<EventElement> EventListAsset::RootItem() const {
  if (soundEventList.empty()) return nullptr;
  return soundEventList.front();
}

void EventListAsset::Init() {
  soundEventList.clear();
  soundEventList.push_back(
      std::make_shared<EventElement>(nullptr, SoundEventType::EventFolder, "Root", -1, 0));
}

void EventListAsset::TreeToList() {
  // The local handle keeps the root alive while the list that held it is rewritten.
  SerializedShared<EventElement> root = RootItem();
  TreeElementUtility::TreeToList(root, soundEventList);
}

void EventListAsset::OnDataChangeNeedBroadcast() {
  CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::OnDataChange_EventListAsset, nullptr);
}

void EventListAsset::DeleteAllEventAssets() {
  Init();
  TreeToList();
  OnDataChangeNeedBroadcast();
}

std::shared_ptr<EventElement> EventListAsset::AddSoundEvent(const std::shared_ptr<EventElement>& parent,
                                                            const std::string& defaultName) {
  if (!parent) return nullptr;
  parent->searchData.isShowAllChildren = true;
  std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
  int id = 0;
  if (resources) {
    id = resources->GetEventIndex();
  } else {
    // Without the resources asset the new id is one past the highest in use: ids 0, 3 and 7 give
    // 8.
    for (const auto& element : soundEventList) id = std::max(id, element->m_ID + 1);
  }
  auto [path, name] = SoundFileUtil::GetSoundEventPath(defaultName);
  if (path.empty()) return nullptr;
  std::shared_ptr<SoundEvent> event = ScriptableObjectExtension::CreateInstance<SoundEvent>(path);
  auto element =
      std::make_shared<EventElement>(event, SoundEventType::SoundEvent, name, GetEventsDepth(parent), id);
  element->SetParent(parent);
  // TreeToList starts from the root, so the element must hang under its parent before that call or
  // the list would lack it.
  parent->MutableChildren().push_back(element);
  TreeToList();
  OnDataChangeNeedBroadcast();
  return element;
}

// The hidden root has depth -1, so its direct children get 0 and their children 1.
int EventListAsset::GetEventsDepth(const std::shared_ptr<TreeElement>& parent) {
  return parent ? parent->m_Depth + 1 : 0;
}

bool EventListAsset::IsRepeatName(const std::string& name) const {
  for (const auto& element : soundEventList)
    if (element && StringExtension::LowerIsEqual(element->m_Name, name)) return true;
  return false;
}

std::shared_ptr<SoundEvent> EventListAsset::GetDefaultSoundEventByName(const std::string& name) {
  for (SoundEventReference& reference : noEnterTreeList) {
    std::shared_ptr<SoundEvent> event = reference.Get();
    if (event && event->GetName() == name) return event;
  }
  return nullptr;
}

std::shared_ptr<SoundEvent> EventListAsset::GetSoundEventByName(const std::string& name) const {
  // The first element with the name decides: if it is a folder or its asset does not load, the
  // answer is null and later elements are not tried.
  for (const auto& element : soundEventList)
    if (element && element->m_Name == name) return element->referenceEvent();
  return nullptr;
}

void EventListAsset::AddEventToNoEnterTree(const std::shared_ptr<SoundEvent>& event) {
  if (!event) return;
  for (const SoundEventReference& reference : noEnterTreeList)
    if (reference.asset == event) return;
  noEnterTreeList.push_back(SoundEventReference{event->GetAssetPath(), event});
}

std::shared_ptr<EventElement> EventListAsset::GetElementByID(int id) const {
  for (const auto& element : soundEventList)
    if (element && element->m_ID == id) return element;
  return nullptr;
}

std::shared_ptr<EventElement> EventListAsset::GetElementBySoundEvent(
    const std::shared_ptr<SoundEvent>& event) const {
  // Folders answer null from referenceEvent, so without this test a null event would match the
  // root folder.
  if (!event) return nullptr;
  for (const auto& element : soundEventList)
    if (element && element->referenceEvent() == event) return element;
  return nullptr;
}

}  // namespace QVLibraryUnitySound
