/*
 * Carries one pooled clip player from configuration to release. SetParent must come before
 * SetAudioObjectInfo, because the 3D settings are chosen from the current parent, and the fade
 * info must be set before Play, which hands it to a new QVSoundFade. OnUpdate then drives that
 * fade and the ramps for pitch, filters and stop volume. When a pass ends, the fade's stop
 * callback either starts the next loop pass or releases the object. The release resets the engine
 * components, tells the player and returns the object to the pool.
 */
#include "sound/audio_object.h"

#include <tuple>

#include "engine/core/application.h"
#include "sound/audio_source_adapter.h"
#include "sound/container_tree_element.h"
#include "sound/game_save_cache.h"
#include "sound/pool_manager.h"
#include "sound/qv_sound_config.h"
#include "sound/runtime_utils.h"
#include "sound/sound_log.h"
#include "sound/sound_manager.h"

namespace QVLibraryUnitySound {
namespace {

constexpr const char* kNoClipInfo = "mSoundContainer 类型不能转换为 ICanGetClipInfo!";
constexpr const char* kSetPitchName = "SetPitch";
// ResetPitch compares the pitch tween's name with this one to refuse a repeated reset.
constexpr const char* kResetPitchName = "ResetPitch";
constexpr const char* kStopAudioName = "StopAudio";
// Distances for a sound that sits under the host or has no container.
constexpr float kDefaultMinDistance = 1.0f;
constexpr float kDefaultMaxDistance = 500.0f;

}  // namespace

// The object must be owned by a shared_ptr before it is used: callbacks and the return to the pool
// rely on weak_from_this, which yields nothing here in the constructor or for an unowned object.
AudioObject::AudioObject(engine::Transform* hostTransform, PoolManager* pool)
    : hostTransform_(hostTransform), pool_(pool) {
  engine::GameObject* owner = hostTransform ? engine::GameObject::Create(kIdleName, hostTransform)
                                            : engine::GameObject::Create(kIdleName);
  mOwner = owner;
  auto* source = owner->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  mAudioSource = source;
  // The fade works through this adapter while the code here uses mAudioSource; both refer to the
  // same engine component.
  sourceAdapter_ = std::make_shared<AudioSourceAdapter>(source);
  auto* lowPass = owner->AddComponent<engine::AudioLowPassFilter>();
  lowPass->SetEnabled(false);
  mAudioLowPassFilter = lowPass;
  auto* highPass = owner->AddComponent<engine::AudioHighPassFilter>();
  highPass->SetEnabled(false);
  mAudioHighPassFilter = highPass;
  auto* watcher = owner->AddComponent<OnDestroyTrigger>();
  watcher->SetEnabled(false);
  mOnDestroyTrigger = watcher;
}

// Wraps a method for callbacks kept by the fade, the tweens and the watcher. A strong pointer
// would make a cycle, since this object owns the fade and the tweens. The lock also keeps the
// object alive for the length of the call.
std::function<void()> AudioObject::WeakCall(void (AudioObject::*method)()) {
  return [weak = weak_from_this(), method] {
    if (std::shared_ptr<AudioObject> self = weak.lock()) ((*self).*method)();
  };
}

void AudioObject::ResetTrans() {
  if (mOwner) mOwner->transform()->SetLocalPosition(engine::Vector3::Zero());
}

void AudioObject::SetParent(const engine::Ref<engine::Transform>& parent, bool outside) {
  if (!mOwner) return;
  // An empty parent means the object goes back under the host.
  engine::Transform* target = parent ? parent.Get() : hostTransform_.Get();
  mOwner->transform()->SetParent(target, false);
  if (OnDestroyTrigger* watcher = mOnDestroyTrigger.Get()) {
    watcher->SetEnabled(outside);
    if (outside) watcher->AddCallBack(WeakCall(&AudioObject::OnDestroyCall));
  }
  if (mAudioSource) mAudioSource->SetEnabled(true);
}

// ---- Configuration ----

void AudioObject::SetAudioObjectInfo(const std::shared_ptr<ContainerTreeElement>& element,
                                     const std::shared_ptr<QVSoundConfig>& container,
                                     std::function<void()> onPlayOver, GameSaveCache* cache) {
  mAudioObjectPlayOver = std::move(onPlayOver);
  mSoundContainer = container;
  // The cast of an empty container gives null, so that case ends in the logged error too.
  if (auto* clips = dynamic_cast<ICanGetClipInfo*>(container.get())) {
    if (mOwner) mOwner->SetName(clips->GetClipName());
  } else {
    SoundLog::LogError(kNoClipInfo, LogTag::SystemLog);
  }
  mElement = element;
  mGameSaveCache = cache;
  // Both cache pointers are borrowed and survive the release, so the cache must outlive the play
  // that uses them.
  _passFilterCache = cache ? &cache->GetPassFilterCache() : nullptr;
  SetSoundSetting();
  SetSoundSetting3D();
}

void AudioObject::SetSoundSetting() {
  engine::AudioSource* source = mAudioSource.Get();
  if (!source) return;
  if (auto* clips = dynamic_cast<ICanGetClipInfo*>(mSoundContainer.get()))
    source->SetClip(clips->GetClip());
  else
    SoundLog::LogError(kNoClipInfo, LogTag::SystemLog);
  if (mGameSaveCache) {
    source->SetVolume(mGameSaveCache->GetVolume(mElement));
    source->SetPitch(mGameSaveCache->GetPitch(mElement));
  }
  // Clears the filter choice of the previous play first; without a pass filter cache nothing below
  // would overwrite it.
  ResetPassFilter();
  if (_passFilterCache) {
    // The strengths are only stored here. PlayFade turns them into cut-off frequencies and
    // switches the filters on.
    std::tie(_useLowPassFilter, _cutOffHighPercent) =
        _passFilterCache->GetLowPassFilter(mElement, false, 0.0f, true);
    std::tie(_useHighPassFilter, _cutOffLowPercent) =
        _passFilterCache->GetHighPassFilter(mElement, false, 0.0f, true);
  }
}

// The parent decides between a flat and a positioned sound. A container with distances 2 and 30
// gives blend 1 and range 2 to 30 outside the host, but blend 0 and range 1 to 500 under it.
void AudioObject::SetSoundSetting3D() {
  engine::AudioSource* source = mAudioSource.Get();
  if (!source || !mOwner) return;
  bool outside = mOwner->transform()->Parent() != hostTransform_.Get();
  source->SetSpatialBlend(outside ? 1.0f : 0.0f);
  bool own = outside && mSoundContainer;
  source->SetMinDistance(own ? mSoundContainer->GetMinDistance() : kDefaultMinDistance);
  source->SetMaxDistance(own ? mSoundContainer->GetMaxDistance() : kDefaultMaxDistance);
  source->SetRolloffMode(engine::AudioRolloffMode::Linear);
  source->SetSpread(mSoundContainer ? mSoundContainer->GetSpread() : 0.0f);
  source->SetDopplerLevel(0.0f);
  std::shared_ptr<engine::AudioMixerGroup> group =
      mSoundContainer ? mSoundContainer->GetMixerGroup() : nullptr;
  // A missing mixer group is logged but does not stop the play; the source is then given an empty
  // group.
  if (!group) SoundLog::LogError("当前声音的mixer为空", LogTag::SystemLog);
  source->SetOutputAudioMixerGroup(std::move(group));
}

// Leaves the filters' cut-off frequencies as they are, because whoever enables a filter sets its
// frequency as well.
void AudioObject::ResetPassFilter() {
  _useHighPassFilter = false;
  _useLowPassFilter = false;
  _cutOffLowPercent = 0.0f;
  _cutOffHighPercent = 0.0f;
  if (mAudioLowPassFilter) mAudioLowPassFilter->SetEnabled(false);
  if (mAudioHighPassFilter) mAudioHighPassFilter->SetEnabled(false);
}

// ---- Start and frame step ----

void AudioObject::Play() {
  // A flag left by an earlier BreakLoop or stop would end a looping sound after its first pass.
  mIsStop = false;
  PlayFade();
}

void AudioObject::PlayFade() {
  ReferenceAudioClipItemInfo* item = RuntimeUtils::GetAudioClipItemInfo(mElement);
  if (!item) {
    SoundLog::LogError("没有获取到该容器的AudioClipInfo", LogTag::SystemLog);
    // Nothing can play: the object ends and goes back to the pool at once, so that its player
    // does not hold its record (and its container's play limit) for the rest of the run.
    ReleaseAudioObject();
    return;
  }
  const AudioClipInfo& info = item->GetAudioClipInfo();
  // The length of one pass: start 0.5, end 2.5 and blank 0.25 give 2.25 and play, while all zeros,
  // or a negative blank that uses up the clip, are refused.
  if (info.endTime - info.startTime + info.endBlankLength <= 0.0f) {
    // A clip that is missing or empty has passes of no length: a loop of them would never end.
    SoundLog::LogError(
        "the clip of " + (mElement ? mElement->m_Name : std::string()) + " is missing or empty",
        LogTag::SystemLog);
    ReleaseAudioObject();
    return;
  }
  float delay = mGameSaveCache ? mGameSaveCache->GetDelay(mElement, 0.0f) : 0.0f;
  bool isLoop = mSoundContainer && mSoundContainer->IsLoop();
  // Replaces the fade of the previous play, which the release leaves in place.
  mQVSoundFade = std::make_unique<QVSoundFade>(mSubEventDataArg, sourceAdapter_, delay, info, isLoop,
                                               WeakCall(&AudioObject::ClipPlayCallBack),
                                               WeakCall(&AudioObject::ClipStopCallBack));
  // The cut-off is set before the filter is enabled, so the filter does not run with the frequency
  // of an earlier play.
  if (_useLowPassFilter && mAudioLowPassFilter) {
    mAudioLowPassFilter->SetCutoffFrequency(PercentToCutOffHighFrequency(_cutOffHighPercent));
    mAudioLowPassFilter->SetEnabled(true);
  }
  if (_useHighPassFilter && mAudioHighPassFilter) {
    mAudioHighPassFilter->SetCutoffFrequency(PercentToCutOffLowFrequency(_cutOffLowPercent));
    mAudioHighPassFilter->SetEnabled(true);
  }
  // Started last, when the filters are ready for the first sound.
  mQVSoundFade->BeginState();
}

// The fade steps first, and its stop callback can release the object within this call. The tweens
// are then already completed or cleared, but their slots still exist.
void AudioObject::OnUpdate() {
  if (mQVSoundFade) mQVSoundFade->OnUpdate();
  for (std::unique_ptr<SoundTween>* tween :
       {&_soundTweenLpf, &_soundTweenHpf, &_soundTweenPitch, &_soundTweenStop})
    if (*tween) (*tween)->OnUpdate();
}

// Subtracts the container's configured delay, so the result can be negative: with a delay of 0.5,
// a timer at 3.2 gives 2.7 and a timer at 0.2 gives -0.3. Before the first play and after a
// release it is 0.
float AudioObject::GetAudioPlayLengthRemain() const {
  if (!mQVSoundFade || !mSoundContainer) return 0.0f;
  return mQVSoundFade->GetTimer() - mSoundContainer->mSoundSourceConfig.mDelay;
}

// ---- End of a pass and release ----

void AudioObject::ClipStopCallBack() {
  // The loop decision counts the pass even when the object was stopped.
  bool last = !mSoundContainer || !mSoundContainer->GetIsLoop(mLoopsCount) || mIsStop;
  if (last || !mQVSoundFade) {
    ReleaseAudioObject();
    return;
  }
  // The fade built by PlayFade is used again for the next pass, with the callbacks it was given
  // there.
  mQVSoundFade->RePlay();
  mQVSoundFade->StartSound();
  mQVSoundFade->BeginState();
}

// Ends the play in a fixed order: engine sources and ramps first, then the play's own state, then
// the player's callback, and the pool last, so that whoever takes the object next finds it reset.
void AudioObject::ReleaseAudioObject() {
  // The end callback may drop the player's hold on this object.
  std::shared_ptr<AudioObject> self = weak_from_this().lock();
  if (mOwner) mOwner->SetName(kIdleName);
  // The fade itself is kept, because this method can run inside that fade's own stop callback.
  if (mQVSoundFade) {
    auto second = std::dynamic_pointer_cast<AudioSourceAdapter>(mQVSoundFade->GetSecondAudioSource());
    // The second loop source is an extra component on this scene object. Left in place, such
    // components would pile up over the plays of a pooled object.
    if (engine::AudioSource* source = second ? second->Get() : nullptr) {
      source->Stop();
      if (engine::Application::IsPlaying())
        engine::Object::Destroy(source);
      else
        engine::Object::DestroyImmediate(source);
    }
  }
  if (mAudioSource) mAudioSource->Stop();
  for (std::unique_ptr<SoundTween>* tween : {&_soundTweenLpf, &_soundTweenHpf, &_soundTweenPitch})
    if (*tween) (*tween)->OnComplete(false);
  // A pooled object starts its next play without the ramps of this one: a stop ramp still running
  // would stop the next play, and a kept "ResetPitch" name would refuse its first pitch reset.
  if (_soundTweenPitch) _soundTweenPitch->SetName({});
  // Cleared rather than destroyed, since this call may come from that tween's own completion,
  // through StopNow.
  if (_soundTweenStop) _soundTweenStop->Clear();
  if (mAudioSource) {
    mAudioSource->SetClip(nullptr);
    // A mute from this play would otherwise silence the next one.
    mAudioSource->SetMute(false);
  }
  if (mAudioLowPassFilter) mAudioLowPassFilter->SetEnabled(false);
  if (mAudioHighPassFilter) mAudioHighPassFilter->SetEnabled(false);
  mSoundContainer.reset();
  mIsStop = false;
  mLoopsCount = 0;
  // Moved to a local before the call, so it runs once even if it leads back into a release, and a
  // new callback set on the object meanwhile is not overwritten.
  std::function<void()> playOver = std::move(mAudioObjectPlayOver);
  mAudioObjectPlayOver = nullptr;
  if (playOver) playOver();
  // An object whose scene object is being destroyed goes back too; the pool drops it when it
  // comes up for reuse.
  if (pool_ && self) pool_->UnSpawn(self);
  // The release does not clear mElement, and self keeps the members readable here even if the
  // callback or the pool has dropped the object.
  if (mElement && mElement->containerType == ContainerType::BGM)
    SoundManager::UnLoadAsset(mAudioSource.Get());
}

// Runs when the watcher reports the end of a scene object parented outside the host. Components
// may already be gone by then, which is why the release checks each reference before using it.
void AudioObject::OnDestroyCall() {
  if (mQVSoundFade) mQVSoundFade->SetStateToDefault();
  ReleaseAudioObject();
}

// ---- Stop, pause, mute and volume ----

void AudioObject::FadeStop(const SubEventDataArg& arg) {
  engine::AudioSource* source = mAudioSource.Get();
  // With no time to ramp, or no source to ramp on, the stop is immediate.
  if (arg.timeLength <= 0.0f || !source) {
    StopNow();
    return;
  }
  // A loop's passes take turns on two engine sources: the ramp starts from and sets the source of
  // the pass that is playing, and the other loop source with it.
  const float from = mQVSoundFade ? mQVSoundFade->Volume() : source->volume();
  // A sound at volume 0.6 ramps from 0.6 to 0 and StopNow runs at the end. A further FadeStop
  // during the ramp starts again from the volume reached.
  SoundTween& tween = GetSoundTween(_soundTweenStop, from, 0.0f, arg.timeLength, arg.ease);
  tween.SetName(kStopAudioName);
  std::weak_ptr<AudioObject> weak = weak_from_this();
  tween.Start(
      [weak](float volume) {
        std::shared_ptr<AudioObject> self = weak.lock();
        if (!self) return;
        if (self->mQVSoundFade) {
          self->mQVSoundFade->SetVolume(volume);
          self->mQVSoundFade->SetOtherAudioSourceVolume(volume);
        } else if (self->mAudioSource) {
          // Without a fade there is only the one engine source to turn down.
          self->mAudioSource->SetVolume(volume);
        }
      },
      WeakCall(&AudioObject::StopNow));
}

void AudioObject::StopNow() {
  // Must be set before StopFunc: ClipStopCallBack reads it and would otherwise start another pass
  // of a loop.
  mIsStop = true;
  if (mQVSoundFade)
    mQVSoundFade->StopFunc();
  else
    ReleaseAudioObject();
}

void AudioObject::Pause(const SubEventDataArg& arg) {
  if (mQVSoundFade) mQVSoundFade->PauseAudio(arg, WeakCall(&AudioObject::KillOtherEventFade));
}

// Completes the pitch and filter ramps but leaves the stop ramp alone, so it does not cut short a
// pending FadeStop. Pause hands this to the fade as a callback.
void AudioObject::KillOtherEventFade() {
  for (std::unique_ptr<SoundTween>* tween : {&_soundTweenHpf, &_soundTweenLpf, &_soundTweenPitch})
    if (*tween) (*tween)->OnComplete(false);
}

// Does nothing before the first fade exists; Pause, Mute and UnMute have the same guard.
void AudioObject::Resume(const SubEventDataArg& arg, float volume) {
  if (mQVSoundFade) mQVSoundFade->ResumeAudio(arg, volume);
}

void AudioObject::Mute(const SubEventDataArg& arg) {
  if (mQVSoundFade) mQVSoundFade->MuteAudio(arg);
}

void AudioObject::UnMute(const SubEventDataArg& arg, float volume) {
  if (mQVSoundFade) mQVSoundFade->UnMuteAudio(arg, volume);
}

void AudioObject::SetVolume(const SubEventDataArg& arg) {
  if (!mQVSoundFade) return;
  SubEventDataArg target = arg;
  // The target comes from the sound state, not from the event, so the state must be updated before
  // this call. With setData 0.3 and a stored volume of 0.8 the ramp goes to 0.8; without a cache
  // it goes to 1.
  target.setData = mGameSaveCache ? mGameSaveCache->GetVolume(mElement) : 1.0f;
  mQVSoundFade->SetAudioVolume(target);
}

void AudioObject::ResetVolume(const SubEventDataArg& arg) {
  if (!mQVSoundFade || !mAudioSource) return;
  float volume = mAudioSource->volume();
  // Here the target is the event's setData, unlike in SetVolume. A source at 0.4 with a target of
  // 0.8 is ramped; one at full volume or already on target is left alone.
  if (volume >= 1.0f || volume == arg.setData) return;
  mQVSoundFade->ResetAudioVolume(arg);
}

// ---- Pitch ----

void AudioObject::SetPitch(const SubEventDataArg& arg) {
  if (!mQVSoundFade || !mAudioSource || !mGameSaveCache) return;
  float target = mGameSaveCache->GetPitch(mElement);
  if (target == mAudioSource->pitch()) return;
  // The last argument makes the main source finish exactly on the target.
  RampPitch(arg, target, kSetPitchName, true);
}

void AudioObject::ResetPitch(const SubEventDataArg& arg) {
  // Keeps a repeated reset from restarting the ramp. SetPitch and the release change the name,
  // which allows the next reset.
  if (_soundTweenPitch && _soundTweenPitch->Name() == kResetPitchName) return;
  if (!mQVSoundFade || !mAudioSource || !mGameSaveCache) return;
  RampPitch(arg, mGameSaveCache->GetPitch(mElement), kResetPitchName, false);
}

// Callers must have checked mAudioSource, which is read here without a test. The steps go through
// the fade so that its timing follows the pitch.
void AudioObject::RampPitch(const SubEventDataArg& arg, float target, const char* name, bool setSourceAtEnd) {
  SoundTween& tween =
      GetSoundTween(_soundTweenPitch, mAudioSource->pitch(), target, arg.timeLength, arg.ease);
  tween.SetName(name);
  std::weak_ptr<AudioObject> weak = weak_from_this();
  tween.Start(
      [weak](float pitch) {
        std::shared_ptr<AudioObject> self = weak.lock();
        if (self && self->mQVSoundFade) self->mQVSoundFade->SetPitch(pitch);
      },
      [weak, target, setSourceAtEnd] {
        std::shared_ptr<AudioObject> self = weak.lock();
        if (!self) return;
        if (setSourceAtEnd && self->mAudioSource) self->mAudioSource->SetPitch(target);
        if (self->mQVSoundFade) self->mQVSoundFade->SetOtherAudioSourcePitch(target);
      });
}

// ---- Filters ----

float AudioObject::PercentToCutOffHighFrequency(float percent) {
  if (percent <= 0.0f) return kOpenLowPassCutOff;
  // Each constant is one filter's open end and the other's closed end: 10 Hz leaves a high-pass
  // open but shuts a low-pass.
  if (percent >= 100.0f) return kOpenHighPassCutOff;
  // Falls linearly with the strength: 25 % gives 0.75 * 22000 = 16500 Hz.
  return (1.0f - percent / 100.0f) * kOpenLowPassCutOff;
}

float AudioObject::PercentToCutOffLowFrequency(float percent) {
  if (percent <= 0.0f) return kOpenHighPassCutOff;
  if (percent >= 100.0f) return kOpenLowPassCutOff;
  // 220 Hz per percent is 22000 / 100, so 25 % gives 5500 Hz.
  return percent * 220.0f;
}

// Slots are never emptied, so a tween made in one play serves later ones; this is why the release
// has to clear what it carries over.
SoundTween& AudioObject::GetSoundTween(std::unique_ptr<SoundTween>& slot, float start, float end,
                                       float duration, CurveEase ease) {
  if (slot)
    slot->SetData(start, end, duration, ease);
  else
    slot = std::make_unique<SoundTween>(start, end, duration, ease);
  return *slot;
}

// Needs _passFilterCache, which both callers test first. A strength of 0 % comes out as the open
// cut-off, 22000 Hz for a low-pass and 10 Hz for a high-pass.
std::pair<bool, float> AudioObject::FilterTarget(bool lowPass) {
  auto [use, percent] = lowPass ? _passFilterCache->GetLowPassFilter(mElement, false, 0.0f, true)
                                : _passFilterCache->GetHighPassFilter(mElement, false, 0.0f, true);
  return {use, lowPass ? PercentToCutOffHighFrequency(percent) : PercentToCutOffLowFrequency(percent)};
}

template <class Filter>
void AudioObject::SetFilter(Filter* filter, std::unique_ptr<SoundTween>& tween, bool lowPass,
                            const SubEventDataArg& arg) {
  if (!filter || !_passFilterCache) return;
  float target = FilterTarget(lowPass).second;
  if (filter->Enabled() && filter->cutoffFrequency() == target) return;
  // A reset ramp still running would switch the filter off when it completes, after this call has
  // switched it on.
  if (tween) tween->Clear();
  if (arg.timeLength > 0.0f) {
    // A disabled filter starts from its open end so that it comes in without a jump: a low-pass
    // set to 50 % moves from 22000 to 11000 Hz.
    float from = filter->Enabled() ? filter->cutoffFrequency()
                 : lowPass         ? kOpenLowPassCutOff
                                   : kOpenHighPassCutOff;
    // The callbacks hold a checked reference to the filter alone, so they do nothing once the
    // component is destroyed.
    engine::Ref<Filter> ref(filter);
    GetSoundTween(tween, from, target, arg.timeLength, arg.ease)
        .Start(
            [ref](float hz) {
              if (ref) ref->SetCutoffFrequency(hz);
            },
            [ref, target] {
              if (ref) ref->SetCutoffFrequency(target);
            });
  } else {
    filter->SetCutoffFrequency(target);
  }
  // Needed for the ramp as well, which has no effect on the sound while the filter is disabled.
  filter->SetEnabled(true);
}

template <class Filter>
void AudioObject::ResetFilter(Filter* filter, std::unique_ptr<SoundTween>& tween, bool lowPass,
                              const SubEventDataArg& arg) {
  // A disabled filter has nothing to reset.
  if (!filter || !filter->Enabled() || !_passFilterCache) return;
  // The manager has already removed the override: this is the filter without it.
  auto [use, target] = FilterTarget(lowPass);
  // A ramp already heading for this target keeps its progress instead of starting over.
  if (tween && tween->GetEndValue() == target) return;
  if (tween) tween->Clear();
  if (arg.timeLength <= 0.0f) {
    filter->SetEnabled(use);
    filter->SetCutoffFrequency(target);
    return;
  }
  engine::Ref<Filter> ref(filter);
  // The filter stays on during the ramp and goes off only at the end, if nothing uses it any more.
  // From 11000 Hz with no strength left it opens to 22000 and is disabled; with 25 % still in
  // force it stops at 16500 and stays on. The completion copies use and target by init-capture, as
  // C++17 lambdas cannot capture structured bindings directly.
  GetSoundTween(tween, filter->cutoffFrequency(), target, arg.timeLength, arg.ease)
      .Start(
          [ref](float hz) {
            if (ref) ref->SetCutoffFrequency(hz);
          },
          [ref, target = target, use = use] {
            if (!ref) return;
            ref->SetCutoffFrequency(target);
            if (!use) ref->SetEnabled(false);
          });
}

// In these four wrappers the filter, its tween slot and the lowPass flag must belong together; a
// wrong flag would convert the strength on the other filter's scale.
void AudioObject::SetLpf(const SubEventDataArg& arg) {
  SetFilter(mAudioLowPassFilter.Get(), _soundTweenLpf, true, arg);
}
void AudioObject::ResetLpf(const SubEventDataArg& arg) {
  ResetFilter(mAudioLowPassFilter.Get(), _soundTweenLpf, true, arg);
}
void AudioObject::SetHpf(const SubEventDataArg& arg) {
  SetFilter(mAudioHighPassFilter.Get(), _soundTweenHpf, false, arg);
}
void AudioObject::ResetHpf(const SubEventDataArg& arg) {
  ResetFilter(mAudioHighPassFilter.Get(), _soundTweenHpf, false, arg);
}

}  // namespace QVLibraryUnitySound
