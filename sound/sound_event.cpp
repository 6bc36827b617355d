/*
 * Looks up the event-list entry that matches this asset and passes container and refresh
 * notifications on to the sub-events. Each notification walks elementList in stored order and
 * skips null entries, so a gap in the list does not stop the rest.
 */
#include "sound/sound_event.h"

#include <fmt/format.h>

#include "sound/event_list_asset.h"
#include "sound/qv_sound_resources.h"

namespace QVLibraryUnitySound {

// "{}" prints the shortest decimal that reads back as the same float, so SetPitch with 0.1f gives
// "Pitch: 0.1". Types without a case of their own yield the bare number.
std::string SoundEvent::GetSetValueStr(ExecuteSoundType type, float value) {
  switch (type) {
    case ExecuteSoundType::SetVolume:
      return fmt::format("Volume: {}dB", value);
    case ExecuteSoundType::SetPitch:
      return fmt::format("Pitch: {}", value);
    case ExecuteSoundType::SetLPF:
      return fmt::format("LPF: {}%", value);
    case ExecuteSoundType::SetHPF:
      return fmt::format("HPF: {}%", value);
    default:
      return fmt::format("{}", value);
  }
}

std::shared_ptr<EventElement> SoundEvent::GetEventElement() const {
  std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
  std::shared_ptr<EventListAsset> events = resources ? resources->eventListAsset() : nullptr;
  if (!events) return nullptr;
  // Matching is by exact name against this asset's own name. With duplicates the earliest entry
  // wins, and null entries are passed over.
  for (const auto& element : events->soundEventList)
    if (element && element->m_Name == name) return element;
  return nullptr;
}

void SoundEvent::OnContainerDelete(int elementId) {
  for (const auto& sub : elementList)
    if (sub) sub->OnContainerDelete(elementId);
}

void SoundEvent::RefreshInfo() {
  for (const auto& sub : elementList)
    if (sub) sub->RefreshInfo();
}

void SoundEvent::ReferenceContainerDelete(const std::string& containerName) {
  for (const auto& sub : elementList)
    if (sub) sub->ReferenceContainerDelete(containerName);
}

void SoundEvent::ReferenceContainerRename(const std::string& oldName, const std::string& newName) {
  for (const auto& sub : elementList)
    if (sub) sub->ReferenceContainerRename(oldName, newName);
}

}  // namespace QVLibraryUnitySound
