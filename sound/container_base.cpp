/*
 * Builds a container of the concrete class for a type and fills in the sound settings that all
 * kinds share. Create only constructs the object; Init with the same type is the step that records
 * the type and prepares the settings. The mixer group is kept by name inside those settings, and
 * the setters here change nothing but that name.
 */
#include "sound/container_base.h"

#include "sound/bgm_container.h"
#include "sound/blend_container.h"
#include "sound/mixer_container.h"
#include "sound/random_container.h"
#include "sound/sequence_container.h"
#include "sound/sound_empty_container.h"
#include "sound/sound_sfx_container.h"
#include "sound/sound_voice_container.h"
#include "sound/switch_container.h"

namespace QVLibraryUnitySound {

std::shared_ptr<ContainerBase> ContainerBase::Create(ContainerType type) {
  switch (type) {
    case ContainerType::ActorMixer:
      return std::make_shared<MixerContainer>();
    case ContainerType::SwitchContainer:
      return std::make_shared<SwitchContainer>();
    case ContainerType::RandomContainer:
      return std::make_shared<RandomContainer>();
    case ContainerType::SequenceContainer:
      return std::make_shared<SequenceContainer>();
    case ContainerType::BlendContainer:
      return std::make_shared<BlendContainer>();
    case ContainerType::SoundSFX:
      return std::make_shared<SoundSfxContainer>();
    case ContainerType::SoundVoice:
      return std::make_shared<SoundVoiceContainer>();
    case ContainerType::SoundEmpty:
      return std::make_shared<SoundEmptyContainer>();
    case ContainerType::BGM:
      return std::make_shared<BGMContainer>();
    case ContainerType::Root:
    // With no default label, compiler switch warnings can point out a type added to the enum
    // later. The types listed here, and values outside the enum, reach the null return, so callers
    // must check the result.
    case ContainerType::AudioClipContainer:
      break;
  }
  return nullptr;
}

void ContainerBase::Init(ContainerType type) {
  // Starts from a fresh configuration, so calling Init on a container already in use discards its
  // volume, pitch, delay and mixer group name before the type's own setup runs.
  mSoundSourceConfig = SoundSourceConfig{};
  mSoundSourceConfig.Init(type);
  mContainerType = type;
}

void ContainerBase::SetMixerGroup(const std::shared_ptr<engine::AudioMixerGroup>& group) {
  mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName = group ? group->name() : std::string();
}

void ContainerBase::SetMixerGroup(const std::string& groupName) {
  mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName = groupName;
}

void ContainerBase::RefreshMixerName(const std::string& groupName) {
  if (mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName != groupName)
    mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName = groupName;
}

}  // namespace QVLibraryUnitySound
