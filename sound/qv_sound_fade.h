#pragma once
// Times one play of a clip for its audio object on the audio clock: the start delay, fade-in,
// steady part, fade-out and end of each pass. A looping clip keeps two sources and schedules each
// pass one ahead, so that passes join without a gap whatever the frame rate. It also runs the
// volume ramps of mute, unmute, set and reset volume, pause and resume, and retimes its phases
// when the pitch changes.

#include <functional>
#include <memory>
#include <vector>

#include "sound/reference_audio_clip_box.h"
#include "sound/sound_audio_source.h"
#include "sound/sub_event_data_arg.h"

namespace QVLibraryUnitySound {

enum class QVAudioSoundState : int32_t {
  Default = 0,
  Delay = 1,
  Play = 2,
  FadeEnter = 3,
  Normal = 4,
  FadeOut = 5,
  Stop = 6
};
enum class OtherSoundState : int32_t {
  Default = 0,
  Mute = 1,
  UnMute = 2,
  SetVolume = 3,
  ResetVolume = 4,
  Pause = 5,
  Resume = 6
};

class QVSoundFade {
 public:
  static constexpr float kNoRemainTime = -99.0f;
  // A loop pass that would start this close to its computed end restarts at once.
  static constexpr double kLateScheduleMargin = 0.04;

  QVSoundFade(const SubEventDataArg& arg, const std::shared_ptr<ISoundAudioSource>& source, float delay,
              const AudioClipInfo& clipInfo, bool isLoop, std::function<void()> onClipPlay,
              std::function<void()> onClipStop);

  void OnUpdate();

  void MuteAudio(const SubEventDataArg& arg);
  void UnMuteAudio(const SubEventDataArg& arg, float volume);
  void SetAudioVolume(const SubEventDataArg& arg);    // setData: the target volume
  void ResetAudioVolume(const SubEventDataArg& arg);  // setData: the target volume
  // The callback runs when the pause is reached.
  void PauseAudio(const SubEventDataArg& arg, std::function<void()> onPaused);
  void ResumeAudio(const SubEventDataArg& arg, float volume);
  // Sets the pitch and moves the phases still ahead by the change in real length.
  void SetPitch(float pitch);
  void SetOtherAudioSourceVolume(float volume);
  void SetOtherAudioSourcePitch(float pitch);
  void SetOtherAudioSourceMute(bool mute);

  void ResetSoundNode();
  // Prepares the same fade for the next pass of a loop.
  void RePlay();
  void StartSound();
  void BeginState();
  void SoundFadeVolume() { BeginState(); }
  // Ends the pass now (state Default, source switched, end callback).
  void StopFunc();
  void ForceStop() { StopFunc(); }
  void SetStateToDefault() { mState = QVAudioSoundState::Default; }
  void IndexAdd() { m_AudioIndex = m_AudioIndex == 0 ? 1 : 0; }
  std::shared_ptr<ISoundAudioSource> GetSecondAudioSource() const;
  float GetTimer() const { return mTimer; }
  void ResetSubEventFadeIn() { mSubEventDataArg.timeLength = 0.0f; }
  void ResetRemainTime() { _remainTime = kNoRemainTime; }
  void AdjustNormalNodeAndFadeEnterLength();
  void AdjustFadeOutNodeAndFadeOutLength();

  void DelayToPlay();
  void PlayToFadeEnter();
  void FadeEnterToNormal();
  void NormalToFadeOut();
  void FadeOutToStop();

  std::shared_ptr<ISoundAudioSource> mAudioSource() const;
  std::shared_ptr<ISoundAudioSource> GetNextAudioSource() const;
  float Volume() const;
  void SetVolume(float volume);
  bool IsMute() const { return _isMute; }
  bool IsPause() const { return mIsPause; }
  QVAudioSoundState State() const { return mState; }
  OtherSoundState RampState() const { return _otherSoundState; }
  float ClipTrueLength() const { return mClipTrueLenght; }
  float FadeEnterLength() const { return m_FadeEnterLength; }
  float FadeOutLength() const { return m_FadeOutLength; }
  float PlayTimeNode() const { return mPlayTimeNode; }
  float NormalTimeNode() const { return mNormalTimeNode; }
  float FadeOutTimeNode() const { return mFadeOutTimeNode; }
  float StopTimeNode() const { return mStopTimeNode; }
  double NextAudioPlayTime() const { return _nextAudioPlayTime; }

 private:
  void InitCacheAudioSource(const std::shared_ptr<ISoundAudioSource>& source);
  void DelayFunc();
  void PlayFunc();
  void PlayFirstSound();
  void FadeEnterFunc();
  void NormalFunc();
  void FadeOutFunc();
  // The record-less mute: the muted source settles silent.
  void SettleMute();
  void ResetAudioState();
  void ChangeAllNoteByPitch(float pitch);
  void MuteAudioFunction();
  void UnMuteAudioFunction();
  void SetVolumeFunc(OtherSoundState ramp, double startTime);
  void PauseAudioFunction();
  void ResumeAudioFunction();
  static double Now();
  float CurrentPitch() const;

  float mTimer = 0.0f;
  int m_AudioIndex = 0;
  std::vector<std::shared_ptr<ISoundAudioSource>> mCacheAudioSources;
  float mDelayTimeLength = 0.0f;
  float mClipLength = 0.0f;
  float mClipTrueLenght = 0.0f;
  float mEndBlankLength = 0.0f;
  float mPlayTimeNode = 0.0f;
  float mNormalTimeNode = 0.0f;
  float mFadeOutTimeNode = 0.0f;
  float mStopTimeNode = 0.0f;
  float mMaxVolume = 0.0f;
  CurveEase mFadeInCurve = CurveEase::Linear;
  CurveEase mFadeOutCurve = CurveEase::Linear;
  float mTimeStart = 0.0f;
  float mTimeEnd = 0.0f;
  bool mOverrideWavLoopPoints = false;
  float mLoopStart = 0.0f;
  float mLoopEnd = 0.0f;
  float mContainerFadeEnterDuration = 0.0f;
  float mContainerFadeOutDuration = 0.0f;
  QVAudioSoundState mState = QVAudioSoundState::Default;
  OtherSoundState _otherSoundState = OtherSoundState::Default;
  std::function<void()> mOnClipPlayCallBack;
  std::function<void()> mOnClipStopCallBack;
  SubEventDataArg mSubEventDataArg;
  bool mIsLoop = false;
  float mStartTimeNode = 0.0f;
  float m_FadeEnterLength = 0.0f;
  float m_FadeOutLength = 0.0f;
  float mMuteVolume = 0.0f;
  SubEventDataArg mMuteArg;
  float mUnMuteVolume = 0.0f;
  SubEventDataArg mUnMuteArg;
  bool _isMute = false;
  float _muteFadeRemainTime = 0.0f;
  double _startMuteTime = 0.0;
  double _startUnMuteTime = 0.0;
  float mFadeOutVolume = 0.0f;
  bool _startSound = false;
  float _fadeInOffset = 0.0f;
  bool _isFirstPlay = true;
  double _nextAudioPlayTime = 0.0;
  bool mIsPause = false;
  float mPauseVolume = 0.0f;
  SubEventDataArg mPauseArg;
  double _startPauseTime = 0.0;
  double _startResumeTime = 0.0;
  float _pauseTimeLength = 0.0f;
  double _nextAudioRemainTime = 0.0;
  float _audioSourcePlayLength = 0.0f;
  std::function<void()> _isPauseCall;
  float _prePitchValue = 1.0f;
  float _preTime = 0.0f;
  float _remainTime = kNoRemainTime;
  float mSetVolume = -1.0f;
  SubEventDataArg mSetVolumeArg;
  float mBaseVolume = 0.0f;
  float mOffsetVolume = 0.0f;
  double _startSetVolumeTime = 0.0;
  double _startResetVolumeTime = 0.0;
  double pauseReachedTime_ = 0.0;  // when the source stopped for the pause
};

}  // namespace QVLibraryUnitySound
