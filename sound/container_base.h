#pragma once
// The base of every sound container: one node of the authored sound tree, saying how a group of
// sounds or one sound plays. Containers are settings assets loaded by path; the concrete kind
// follows the stored container type.

#include <memory>
#include <string>
#include <vector>

#include "sound/reference_audio_clip_box.h"
#include "sound/sound_asset.h"
#include "sound/sound_source_config.h"

namespace QVLibraryUnitySound {

// A container that produces a clip (sound effects, voices, background music, empty pauses).
class ICanGetClipInfo {
 public:
  virtual ~ICanGetClipInfo() = default;
  virtual std::string GetClipName() = 0;  // "" for none
  virtual std::shared_ptr<engine::AudioClip> GetClip() = 0;
};

// A leaf with a list of clips.
class ICanGetAllReferenceAudioClip {
 public:
  virtual ~ICanGetAllReferenceAudioClip() = default;
  virtual std::vector<std::string> GetAllReferenceAudioClipNameList() = 0;
  // -1: the clip in use. None for an empty list.
  virtual ReferenceAudioClipItemInfo* GetAudioClipItemInfo(int index) = 0;
};

class ContainerBase : public SoundAsset, public INeedInitSerialize {
 public:
  // A new, uninitialised container of the class for the type; none for Root and AudioClipContainer.
  static std::shared_ptr<ContainerBase> Create(ContainerType type);

  SoundSourceConfig mSoundSourceConfig;
  ContainerType mContainerType = ContainerType::Root;

  void Init() override {}
  // The defaults of a new container of that type (the authoring tool runs it once).
  virtual void Init(ContainerType type);

  ContainerType GetContainerType() const { return mContainerType; }
  float ContainerDelay() const { return mSoundSourceConfig.mDelay; }
  void SetContainerDelay(float seconds) { mSoundSourceConfig.mDelay = seconds; }
  float BasicContainerVolume() const { return mSoundSourceConfig.GetBasicVolume(); }
  void SetBasicContainerVolume(float volume) { mSoundSourceConfig.SetBasicVolume(volume); }
  float BasicContainerPitch() const { return mSoundSourceConfig.GetBasicPitch(); }
  void SetBasicContainerPitch(float pitch) { mSoundSourceConfig.SetBasicPitch(pitch); }

  float GetVolumeNew() const { return mSoundSourceConfig.mVolume; }
  // The basic volume plus one draw of the random addition.
  float GetVolumeAddNew() const { return mSoundSourceConfig.mVolume + mSoundSourceConfig.GetVolumeAdd(); }
  const AdditionBasicData& GetVolumeAdd() const { return mSoundSourceConfig.volumeAdd; }
  bool IsRandomVolume() const { return mSoundSourceConfig.IsRandomVolume(); }
  float GetPitchNew() const { return mSoundSourceConfig.mPitch; }
  float GetPitchAddNew() const { return mSoundSourceConfig.mPitch + mSoundSourceConfig.GetPitchAdd(); }
  const AdditionBasicData& GetPitchAdd() const { return mSoundSourceConfig.pitchAdd; }
  bool IsRandomPitch() const { return mSoundSourceConfig.IsRandomPitch(); }

  std::shared_ptr<engine::AudioMixerGroup> GetMixerGroup() {
    return mSoundSourceConfig.mAudioMixerGroupBox.AudioGroup();
  }
  const std::string& GetMixerGroupName() const {
    return mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName;
  }
  void SetMixerGroup(const std::shared_ptr<engine::AudioMixerGroup>& group);
  void SetMixerGroup(const std::string& groupName);
  void RefreshMixerName(const std::string& groupName);
  bool GetAudioMixerGroupOverrideParent() const {
    return mSoundSourceConfig.mAudioMixerGroupBox.overrideParent;
  }

  // The child index after `current` among `count`, back to 0 after the last (grouping containers).
  static int NextOrderIndex(int current, int count) {
    int next = current + 1 < count ? current + 1 : 0;
    return next < 0 ? 0 : next;
  }

  template <class V>
  void VisitFields(V& v) {
    v("mSoundSourceConfig", mSoundSourceConfig);
    v("mContainerType", mContainerType);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
