#pragma once
// The pooled clip player of the sound library: one scene object with an engine audio source, a
// low-pass and a high-pass filter and a destroy watcher. A sound or music player takes one from
// the host's pool, configures it from its container and the sound state, and starts it. The clip's
// timing (delay, fades, gapless loops, pause, mute and volume ramps) is its QVSoundFade's; pitch,
// filter cut-off and stop volume ramp with SoundTweens. When the clip ends for good the object
// tells its player, cleans itself and goes back to the pool.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_high_pass_filter.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "sound/audio_object_interface.h"
#include "sound/on_destroy_trigger.h"
#include "sound/qv_sound_fade.h"
#include "sound/sound_tween.h"

namespace QVLibraryUnitySound {

class AudioSourceAdapter;
class PassFilterCache;
class PoolManager;

class AudioObject : public IAudioObject, public std::enable_shared_from_this<AudioObject> {
 public:
  // The name of every idle pooled object.
  static constexpr const char* kIdleName = "AudioObject";
  static constexpr float kOpenLowPassCutOff = 22000.0f;
  static constexpr float kOpenHighPassCutOff = 10.0f;

  // A new scene object under the host's transform, with an audio source that does not play at
  // creation and the filters and the watcher disabled. It goes back to `pool` when released.
  AudioObject(engine::Transform* hostTransform, PoolManager* pool);

  bool MakeSureObject() const { return static_cast<bool>(mOwner); }
  void ResetTrans();
  // Parents the object at the parent's origin; the watcher is armed only outside the host.
  void SetParent(const engine::Ref<engine::Transform>& parent, bool outside);

  void SetAudioObjectInfo(const std::shared_ptr<ContainerTreeElement>& element,
                          const std::shared_ptr<QVSoundConfig>& container, std::function<void()> onPlayOver,
                          GameSaveCache* cache) override;
  void SetSubEventFadeInfo(const SubEventDataArg& arg) override { mSubEventDataArg = arg; }
  // An element without a clip item plays nothing and is released at once.
  void Play() override;
  void OnUpdate() override;
  float GetAudioPlayLengthRemain() const override;
  void FadeStop(const SubEventDataArg& arg) override;
  void BreakLoop() override { mIsStop = true; }
  void Pause(const SubEventDataArg& arg) override;
  void KillOtherEventFade();
  void Resume(const SubEventDataArg& arg, float volume) override;
  void Mute(const SubEventDataArg& arg) override;
  void UnMute(const SubEventDataArg& arg, float volume) override;
  bool IsMute() const override { return mQVSoundFade && mQVSoundFade->IsMute(); }
  void SetVolume(const SubEventDataArg& arg) override;
  void ResetVolume(const SubEventDataArg& arg) override;
  void SetPitch(const SubEventDataArg& arg) override;
  void ResetPitch(const SubEventDataArg& arg) override;
  void SetLpf(const SubEventDataArg& arg) override;
  void ResetLpf(const SubEventDataArg& arg) override;
  void SetHpf(const SubEventDataArg& arg) override;
  void ResetHpf(const SubEventDataArg& arg) override;

  void ClipPlayCallBack() {}
  void ClipStopCallBack();
  void ReleaseAudioObject();
  void OnDestroyCall();
  void ResetPassFilter();

  engine::AudioSource* GetAudioSource() const { return mAudioSource.Get(); }
  engine::GameObject* Owner() const { return mOwner.Get(); }
  const QVSoundFade* Fade() const { return mQVSoundFade.get(); }
  engine::AudioLowPassFilter* LowPassFilter() const { return mAudioLowPassFilter.Get(); }
  engine::AudioHighPassFilter* HighPassFilter() const { return mAudioHighPassFilter.Get(); }
  // The pool is going; the object is no longer returned to it.
  void ForgetPool() { pool_ = nullptr; }

  // Low-pass cut-off in Hz for a strength in percent: 22000 Hz at 0 % or less, 10 Hz at 100 % or more.
  static float PercentToCutOffHighFrequency(float percent);
  // High-pass cut-off in Hz: 10 Hz at 0 % or less, 22000 Hz at 100 % or more.
  static float PercentToCutOffLowFrequency(float percent);
  // The tween in the slot cleared and given the new values, or a new one.
  static SoundTween& GetSoundTween(std::unique_ptr<SoundTween>& slot, float start, float end, float duration,
                                   CurveEase ease);

 private:
  void SetSoundSetting();
  void SetSoundSetting3D();
  void PlayFade();
  // Ends the running pass now as the last one.
  void StopNow();
  // Ramps the pitch (and the fade's phases with it) to the target; at the end the other loop source
  // takes it, and the source too when asked.
  void RampPitch(const SubEventDataArg& arg, float target, const char* name, bool setSourceAtEnd);
  // (use, cut-off in Hz) of the element's low-pass or high-pass over it and its ancestors.
  std::pair<bool, float> FilterTarget(bool lowPass);
  // The filter ramps of a set and a reset, for either kind.
  template <class Filter>
  void SetFilter(Filter* filter, std::unique_ptr<SoundTween>& tween, bool lowPass,
                 const SubEventDataArg& arg);
  template <class Filter>
  void ResetFilter(Filter* filter, std::unique_ptr<SoundTween>& tween, bool lowPass,
                   const SubEventDataArg& arg);
  std::function<void()> WeakCall(void (AudioObject::*method)());

  engine::Ref<engine::GameObject> mOwner;
  engine::Ref<engine::AudioSource> mAudioSource;
  std::shared_ptr<AudioSourceAdapter> sourceAdapter_;
  engine::Ref<OnDestroyTrigger> mOnDestroyTrigger;
  engine::Ref<engine::AudioLowPassFilter> mAudioLowPassFilter;
  engine::Ref<engine::AudioHighPassFilter> mAudioHighPassFilter;
  std::function<void()> mAudioObjectPlayOver;
  std::shared_ptr<QVSoundConfig> mSoundContainer;
  std::unique_ptr<QVSoundFade> mQVSoundFade;
  bool mIsStop = false;
  int mLoopsCount = 0;
  SubEventDataArg mSubEventDataArg;
  std::shared_ptr<ContainerTreeElement> mElement;
  GameSaveCache* mGameSaveCache = nullptr;
  PassFilterCache* _passFilterCache = nullptr;
  std::unique_ptr<SoundTween> _soundTweenPitch;
  bool _useHighPassFilter = false;
  bool _useLowPassFilter = false;
  float _cutOffLowPercent = 0.0f;
  float _cutOffHighPercent = 0.0f;
  std::unique_ptr<SoundTween> _soundTweenLpf;
  std::unique_ptr<SoundTween> _soundTweenHpf;
  std::unique_ptr<SoundTween> _soundTweenStop;
  engine::Ref<engine::Transform> hostTransform_;
  PoolManager* pool_ = nullptr;
};

}  // namespace QVLibraryUnitySound
