/*
 * Computes the playback values that are more than stored fields: the random additions, the clamped
 * volume and pitch, the mixer group and the defaults for each container type. The mixer group is
 * looked up on first use and cached in its box, while an addition is worked out again on each
 * call.
 */
#include "sound/sound_source_config.h"

#include <algorithm>
#include <cmath>

#include "sound/sound_environment.h"
#include "sound/sound_file_util.h"
#include "sound/sound_manager.h"

namespace QVLibraryUnitySound {

float AdditionBasicData::GetAddition() const {
  if (!isRandom) return 0.0f;
  if (addMax < addMin) return 0.0f;
  // Bounds this close count as a fixed value and use up no random draw: 0.2 and 0.205 give 0.205.
  if (std::fabs(addMax - addMin) <= 0.01f) return addMax;
  return SoundEnvironment::Random().Range(addMin, addMax);
}

std::shared_ptr<engine::AudioMixerGroup> AudioMixerGroupBox::AudioGroup() {
  if (fullPath.empty()) fullPath = SoundFileUtil::SoundMixerPath();
  // The master group is chosen only when both names are empty.
  if (audioGroupName.empty() && selfReferenceMixerName.empty()) {
    audioGroupName = SoundFileUtil::masterGroupName;
    selfReferenceMixerName = SoundFileUtil::masterGroupName;
  }
  // The cached group serves only while its name matches, so a changed audioGroupName causes a new
  // lookup.
  if (mAudioGroup) {
    if (mAudioGroup->name() == audioGroupName) return mAudioGroup;
    mAudioGroup.reset();
  }
  mAudioGroup = SoundManager::GetAssetBundleSubAssetByPathAndName(fullPath, audioGroupName);
  return mAudioGroup;
}

void SoundSourceConfig::SetBasicVolume(float volume) { mVolume = std::clamp(volume, MINVOLUME, MAXVOLUME); }
void SoundSourceConfig::SetBasicPitch(float pitch) { mPitch = std::clamp(pitch, MINPITCH, MAXPITCH); }

void SoundSourceConfig::Init(ContainerType type) {
  mAudioMixerGroupBox = AudioMixerGroupBox{};
  mAudioLimitBox = AudioLimitBox{};
  mAudioPassFilter = AudioPassFilter{};
  if (type == ContainerType::SoundVoice) {
    mAudioLimitBox.limitSound = true;
    mAudioLimitBox.discardType = DiscardType::DiscardOldest;
  } else if (type == ContainerType::BGM) {
    mAudioLimitBox.limitSound = true;
    mAudioLimitBox.discardType = DiscardType::DiscardNewest;
  }
  // The fresh records have isRandom false, so both additions are 0 until it is switched on.
  volumeAdd = AdditionBasicData(DEFAULT_MIN_VOLUME, DEFAULT_MAX_VOLUME, MINVOLUME, MAXVOLUME);
  pitchAdd = AdditionBasicData(DEFAULT_MIN_PITCH, DEFAULT_MAX_PITCH, MINPITCH, MAXPITCH);
}

}  // namespace QVLibraryUnitySound
