#pragma once
// The sound library's root asset: the container tree, the event list and the mixer list, with the
// id counters used when elements are added. Loaded once from the container folder; the first
// access to a tree after loading rebuilds its links.

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "sound/audio_tree_element.h"
#include "sound/event_list_asset.h"
#include "sound/mixer_list_asset.h"
#include "sound/serialized_shared.h"
#include "sound/sound_asset.h"
#include "sound/tree_asset.h"

namespace QVLibraryUnitySound {

class SoundEvent;

class QVSoundResources : public SoundAsset, public INeedInitSerialize {
 public:
  SerializedShared<TreeAsset> mTreeAsset;
  SerializedShared<EventListAsset> mEventListAsset;
  SerializedShared<MixerListAsset> mMixerListAsset;
  int soundAddID = 0;
  int eventAddID = 0;
  int resetSoundID = 6;  // not stored
  int resetEventID = 0;  // not stored
  bool isNeedSerialize = false;

  // The root asset from SoundFileUtil::QVSoundResourecesPath, loaded on first use and kept; none
  // while it cannot be loaded.
  static std::shared_ptr<QVSoundResources> instance();
  // Forgets the loaded root asset (a new asset loader was installed).
  static void ResetInstance();

  std::shared_ptr<TreeAsset> treeAsset();
  std::shared_ptr<EventListAsset> eventListAsset();
  std::shared_ptr<MixerListAsset> mixerListAsset() const { return mMixerListAsset; }

  // Rebuilds the links of the combined audio tree and of the event list once after loading. Bad
  // depths are logged and leave the trees without links.
  void UpdateSerialize();
  void OnAfterDeserialize() override { isNeedSerialize = true; }
  void OnUpdate() { UpdateSerialize(); }
  void Init() override {}
  void InitDefault(std::shared_ptr<TreeAsset> tree, std::shared_ptr<EventListAsset> events,
                   std::shared_ptr<MixerListAsset> mixers);

  // A hidden root ("Root", id 0, depth -1), then the mixer list, then the container tree.
  std::vector<std::shared_ptr<AudioTreeElement>> GetAudioFullTreeData() const;
  std::vector<SerializedShared<EventElement>>* GetEventFullData();

  int SoundNodeID() { return ++soundAddID; }
  int GetSoundID();
  // The largest 32-bit value is refused and restarts the counter at resetSoundID; ids in use by a
  // container or mixer element are refused.
  bool CheckSoundIDValid(int id);
  int GetEventIndex();
  bool CheckEventIDValid(int id);

  // The default event of that name, else the tree's event of that name; none without event list.
  std::shared_ptr<SoundEvent> GetSoundEventByName(const std::string& name);

  template <class V>
  void VisitFields(V& v) {
    v("mTreeAsset", mTreeAsset);
    v("mEventListAsset", mEventListAsset);
    v("mMixerListAsset", mMixerListAsset);
    v("soundAddID", soundAddID);
    v("eventAddID", eventAddID);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
