#pragma once
// The playback record every container carries: delay, volume, pitch, their random additions, the
// mixer group, the play-count limit and the low-pass and high-pass filter settings.

#include <memory>
#include <string>

#include "engine/audio/audio_mixer_group.h"
#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

// A random addition within an authored range.
struct AdditionBasicData {
  float addMin = 0.0f;
  float addMax = 0.0f;
  float mMinValue = 0.0f;  // bounds within which the range may be authored
  float mMaxValue = 0.0f;
  bool isRandom = false;

  AdditionBasicData() = default;
  AdditionBasicData(float defaultMin, float defaultMax, float lowerBound, float upperBound)
      : addMin(defaultMin), addMax(defaultMax), mMinValue(lowerBound), mMaxValue(upperBound) {}

  // 0 unless random; 0 for an inverted range; addMax for a range of 0.01 or less; otherwise one
  // uniform draw in [addMin, addMax].
  float GetAddition() const;

  template <class V>
  void VisitFields(V& v) {
    v("addMin", addMin);
    v("addMax", addMax);
    v("mMinValue", mMinValue);
    v("mMaxValue", mMaxValue);
    v("isRandom", isRandom);
  }
};

struct AudioLimitBox {
  bool ignoreParent = false;
  bool limitSound = false;
  int limitCount = 1;
  DiscardType discardType = DiscardType::DiscardOldest;

  template <class V>
  void VisitFields(V& v) {
    v("ignoreParent", ignoreParent);
    v("limitSound", limitSound);
    v("limitCount", limitCount);
    v("discardType", discardType);
  }
};

struct AudioMixerGroupBox {
  bool isNoParentMixer = false;
  bool overrideParent = false;
  std::string selfReferenceMixerName;
  std::string audioGroupName;
  std::string fullPath;                                  // run time: path of the mixer asset
  std::shared_ptr<engine::AudioMixerGroup> mAudioGroup;  // run time: the resolved group

  // Resolves (and caches) the mixer group named audioGroupName inside the mixer asset.
  std::shared_ptr<engine::AudioMixerGroup> AudioGroup();

  template <class V>
  void VisitFields(V& v) {
    v("isNoParentMixer", isNoParentMixer);
    v("overrideParent", overrideParent);
    v("selfReferenceMixerName", selfReferenceMixerName);
    v("audioGroupName", audioGroupName);
  }
};

// Low-pass: useLowPassFilter with cutOffHighPercent; high-pass: useHighPassFilter with cutOffLowPercent.
struct AudioPassFilter {
  bool useHighPassFilter = false;
  float cutOffLowPercent = 0.0f;
  bool useLowPassFilter = false;
  float cutOffHighPercent = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("useHighPassFilter", useHighPassFilter);
    v("cutOffLowPercent", cutOffLowPercent);
    v("useLowPassFilter", useLowPassFilter);
    v("cutOffHighPercent", cutOffHighPercent);
  }
};

class SoundSourceConfig {
 public:
  static constexpr float MAXDELAY = 60.0f;
  static constexpr float MINVOLUME = 0.0f;
  static constexpr float MAXVOLUME = 1.0f;
  static constexpr float MINPITCH = -3.0f;
  static constexpr float MAXPITCH = 3.0f;
  static constexpr float DEFAULT_VOLUME = 1.0f;
  static constexpr float DEFAULT_PITCH = 1.0f;
  static constexpr float DEFAULT_MIN_VOLUME = 0.0f;
  static constexpr float DEFAULT_MAX_VOLUME = 0.0f;
  static constexpr float DEFAULT_MIN_PITCH = 0.0f;
  static constexpr float DEFAULT_MAX_PITCH = 0.0f;

  float mDelay = 0.0f;
  float mVolume = DEFAULT_VOLUME;
  float mPitch = DEFAULT_PITCH;
  AdditionBasicData volumeAdd{DEFAULT_MIN_VOLUME, DEFAULT_MAX_VOLUME, MINVOLUME, MAXVOLUME};
  AdditionBasicData pitchAdd{DEFAULT_MIN_PITCH, DEFAULT_MAX_PITCH, MINPITCH, MAXPITCH};
  AudioMixerGroupBox mAudioMixerGroupBox;
  AudioLimitBox mAudioLimitBox;
  AudioPassFilter mAudioPassFilter;

  float Delay() const { return mDelay; }
  void SetDelay(float seconds) { mDelay = seconds; }
  AudioMixerGroupBox& GetAudioMixerGroupBox() { return mAudioMixerGroupBox; }
  const AudioLimitBox& GetAudioLimitBox() const { return mAudioLimitBox; }

  float GetBasicVolume() const { return mVolume; }
  void SetBasicVolume(float volume);  // clamped to [MINVOLUME, MAXVOLUME]
  float GetVolumeAdd() const { return volumeAdd.GetAddition(); }
  bool IsRandomVolume() const { return volumeAdd.isRandom; }
  float GetBasicPitch() const { return mPitch; }
  void SetBasicPitch(float pitch);  // clamped to [MINPITCH, MAXPITCH]
  float GetPitchAdd() const { return pitchAdd.GetAddition(); }
  bool IsRandomPitch() const { return pitchAdd.isRandom; }

  // The defaults of a new container of that type: voices keep one instance (the oldest stops),
  // background music keeps one (a new one is refused), other kinds do not limit.
  void Init(ContainerType type);

  template <class V>
  void VisitFields(V& v) {
    v("mDelay", mDelay);
    v("mVolume", mVolume);
    v("mPitch", mPitch);
    v("volumeAdd", volumeAdd);
    v("pitchAdd", pitchAdd);
    v("mAudioMixerGroupBox", mAudioMixerGroupBox);
    v("mAudioLimitBox", mAudioLimitBox);
    v("mAudioPassFilter", mAudioPassFilter);
  }
};

}  // namespace QVLibraryUnitySound
