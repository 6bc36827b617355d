#pragma once
// A sound event: what the game asks for by name, an ordered list of sub-events. Stored at the event
// folder + its name + ".asset".

#include <memory>
#include <string>
#include <vector>

#include "sound/serialized_shared.h"
#include "sound/sound_asset.h"
#include "sound/sub_sound_event.h"

namespace QVLibraryUnitySound {

class EventElement;

class SoundEvent : public SoundAsset, public INeedInitSerialize {
 public:
  std::vector<SerializedShared<SubSoundEvent>> elementList;

  void Init() override { elementList.clear(); }
  // The authoring summary; empty at run time.
  std::string GetSubEventListFormat() const { return {}; }
  // The authoring display of a sub-event's value ("Volume: -6dB", "Pitch: 2", "LPF: 30%" ...).
  static std::string GetSetValueStr(ExecuteSoundType type, float value);
  // The first event-list element named like this asset.
  std::shared_ptr<EventElement> GetEventElement() const;
  void OnContainerDelete(int elementId);
  void RefreshInfo();
  void ReferenceContainerDelete(const std::string& containerName);
  void ReferenceContainerRename(const std::string& oldName, const std::string& newName);

  template <class V>
  void VisitFields(V& v) {
    v("elementList", elementList);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
