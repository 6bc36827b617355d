#pragma once
// The event list: folders and sound events under a hidden root, plus default events kept outside
// the tree and found by name first.

#include <memory>
#include <string>
#include <vector>

#include "sound/event_element.h"
#include "sound/serialized_shared.h"
#include "sound/sound_asset.h"

namespace QVLibraryUnitySound {

class SoundEvent;

// A default event kept outside the tree, stored by its content path and loaded on first use.
struct SoundEventReference {
  std::string path;
  std::shared_ptr<SoundEvent> asset;  // run time

  std::shared_ptr<SoundEvent> Get();

  template <class V>
  void VisitFields(V& v) {
    v("path", path);
  }
};

class EventListAsset : public SoundAsset, public INeedInitSerialize {
 public:
  std::vector<SerializedShared<EventElement>> soundEventList;
  std::vector<SoundEventReference> noEnterTreeList;

  std::shared_ptr<EventElement> RootItem() const;
  // A list holding only the hidden root ("Root", id 0, depth -1, a folder).
  void Init() override;
  void TreeToList();
  // Raises OnDataChange_EventListAsset for the authoring views.
  void OnDataChangeNeedBroadcast();
  void DeleteAllEventAssets();
  std::shared_ptr<EventElement> AddSoundEvent(const std::shared_ptr<EventElement>& parent,
                                              const std::string& defaultName);
  static int GetEventsDepth(const std::shared_ptr<TreeElement>& parent);
  bool IsRepeatName(const std::string& name) const;  // case-insensitive
  // The first present default event whose asset name equals the name.
  std::shared_ptr<SoundEvent> GetDefaultSoundEventByName(const std::string& name);
  // The event of the first element with that name.
  std::shared_ptr<SoundEvent> GetSoundEventByName(const std::string& name) const;
  void AddEventToNoEnterTree(const std::shared_ptr<SoundEvent>& event);
  std::shared_ptr<EventElement> GetElementByID(int id) const;
  std::shared_ptr<EventElement> GetElementBySoundEvent(const std::shared_ptr<SoundEvent>& event) const;

  template <class V>
  void VisitFields(V& v) {
    v("soundEventList", soundEventList);
    v("noEnterTreeList", noEnterTreeList);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
