/*
 * Resolves an event list element to its sound event asset. referenceEvent checks the cached event
 * against the element's name and, when the cache is empty or stale, rebuilds fullPath and loads
 * through SoundManager.
 */
#include "sound/event_element.h"

#include "sound/sound_event.h"
#include "sound/sound_file_util.h"
#include "sound/sound_log.h"
#include "sound/sound_manager.h"

namespace QVLibraryUnitySound {

EventElement::EventElement(std::shared_ptr<SoundEvent> event, SoundEventType type, std::string name,
                           int depth, int id)
    : TreeElement(std::move(name), depth, id), m_ReferenceEvent(std::move(event)), soundEventType(type) {}

std::shared_ptr<SoundEvent> EventElement::referenceEvent() {
  if (soundEventType == SoundEventType::EventFolder) return nullptr;
  if (m_ReferenceEvent) {
    // After a rename from "Click" to "Tap" the cached event still answers to "Click", so it is
    // dropped and Tap.asset is loaded.
    if (m_ReferenceEvent->GetName() == m_Name) return m_ReferenceEvent;
    m_ReferenceEvent.reset();
  }
  RefreshFullPath();
  m_ReferenceEvent = SoundManager::LoadAsset<SoundEvent>(fullPath);
  // A failed load leaves the cache empty, so the next call tries again.
  if (!m_ReferenceEvent)
    SoundLog::Log("事件根据路径" + fullPath + "未加载到,将自动从EventListAsset中删除", LogTag::SystemLog,
                  this);
  return m_ReferenceEvent;
}

void EventElement::RefreshFullPath() {
  fullPath = soundEventType == SoundEventType::EventFolder
                 ? std::string()
                 : SoundFileUtil::GetEventFolder() + m_Name + ".asset";
}

}  // namespace QVLibraryUnitySound
