/*
 * Drives one clip through a phase machine that OnUpdate steps against the audio clock. BeginState
 * enters Delay; the phases then hand over to one another, sometimes several in one update, until
 * StopFunc returns to Default, flips the source index and calls the stop callback. Phase
 * boundaries are time nodes in seconds on mTimer, which counts from StartSound. Volume ramps share
 * the single slot _otherSoundState, so an accepted ramp replaces a running one, and they run after
 * the phase step so that their volume wins. Fades scale to mMaxVolume, which the mute, unmute and
 * set-volume ramps rewrite.
 */
#include "sound/qv_sound_fade.h"

#include <algorithm>

#include "engine/audio/audio_settings.h"
#include "sound/runtime_utils.h"
#include "sound/sound_log.h"

namespace QVLibraryUnitySound {

// InitCacheAudioSource comes first because Volume() reads the cached source for mMaxVolume. With
// start 1, end 5 and 0.5 s of end blank, mClipLength is 4.5.
QVSoundFade::QVSoundFade(const SubEventDataArg& arg, const std::shared_ptr<ISoundAudioSource>& source,
                         float delay, const AudioClipInfo& clipInfo, bool isLoop,
                         std::function<void()> onClipPlay, std::function<void()> onClipStop)
    : mSubEventDataArg(arg), mIsLoop(isLoop) {
  InitCacheAudioSource(source);
  mDelayTimeLength = delay;
  mFadeInCurve = clipInfo.fadeInEase;
  mFadeOutCurve = clipInfo.fadeOutEase;
  mContainerFadeEnterDuration = clipInfo.fadeInTime;
  mContainerFadeOutDuration = clipInfo.fadeOutTime;
  mTimeStart = clipInfo.startTime;
  mTimeEnd = clipInfo.endTime;
  mOverrideWavLoopPoints = clipInfo.overrideWavLoopPoints;
  mLoopStart = mOverrideWavLoopPoints ? clipInfo.loopStart : clipInfo.startTime;
  mLoopEnd = mOverrideWavLoopPoints ? clipInfo.loopEnd : clipInfo.endTime;
  mEndBlankLength = clipInfo.endBlankLength;
  mClipLength = mTimeEnd - mTimeStart + mEndBlankLength;
  mMaxVolume = Volume();
  mOnClipPlayCallBack = std::move(onClipPlay);
  mOnClipStopCallBack = std::move(onClipStop);
}

// Reads mIsLoop, so that must be set first. Two entries mean a loop that alternates between them;
// a one-shot or a null source leaves one entry.
void QVSoundFade::InitCacheAudioSource(const std::shared_ptr<ISoundAudioSource>& source) {
  mCacheAudioSources.clear();
  mCacheAudioSources.push_back(source);
  if (mIsLoop && source) mCacheAudioSources.push_back(source->AddCopy());
}

double QVSoundFade::Now() { return engine::AudioSettings::dspTime(); }

// StopFunc flips m_AudioIndex for one-shots too, so the index counts just when there are two
// sources.
std::shared_ptr<ISoundAudioSource> QVSoundFade::mAudioSource() const {
  if (mCacheAudioSources.size() == 2) return mCacheAudioSources[static_cast<size_t>(m_AudioIndex)];
  return mCacheAudioSources.empty() ? nullptr : mCacheAudioSources[0];
}

std::shared_ptr<ISoundAudioSource> QVSoundFade::GetNextAudioSource() const {
  if (mCacheAudioSources.size() != 2) return nullptr;
  return mCacheAudioSources[static_cast<size_t>(m_AudioIndex == 0 ? 1 : 0)];
}

std::shared_ptr<ISoundAudioSource> QVSoundFade::GetSecondAudioSource() const {
  return mCacheAudioSources.size() == 2 ? mCacheAudioSources[1] : nullptr;
}

float QVSoundFade::Volume() const {
  std::shared_ptr<ISoundAudioSource> source = mAudioSource();
  return source && source->Exists() ? source->GetVolume() : 0.0f;
}

void QVSoundFade::SetVolume(float volume) {
  std::shared_ptr<ISoundAudioSource> source = mAudioSource();
  if (source && source->Exists()) source->SetVolume(std::max(volume, 0.0f));
}

// Falls back to 1 so that length calculations still have a usable pitch without a source.
float QVSoundFade::CurrentPitch() const {
  std::shared_ptr<ISoundAudioSource> source = mAudioSource();
  return source && source->Exists() ? source->GetPitch() : 1.0f;
}

void QVSoundFade::SetOtherAudioSourceVolume(float volume) {
  if (!mIsLoop) return;
  if (std::shared_ptr<ISoundAudioSource> other = GetNextAudioSource())
    other->SetVolume(std::max(volume, 0.0f));
}

// SetPitch changes the current source alone, so a loop's copy needs this call to get the same
// pitch.
void QVSoundFade::SetOtherAudioSourcePitch(float pitch) {
  if (!mIsLoop) return;
  if (std::shared_ptr<ISoundAudioSource> other = GetNextAudioSource()) other->SetPitch(pitch);
}

void QVSoundFade::SetOtherAudioSourceMute(bool mute) {
  if (!mIsLoop) return;
  if (std::shared_ptr<ISoundAudioSource> other = GetNextAudioSource()) other->SetMute(mute);
}

// ---- Phases ----

void QVSoundFade::OnUpdate() {
  // While paused, mTimer stays frozen, which ResetAudioState relies on to tell passed nodes from
  // coming ones.
  if (mIsPause || mState == QVAudioSoundState::Default) return;
  bool stateStep = true;
  bool sounding = mState == QVAudioSoundState::FadeEnter || mState == QVAudioSoundState::Normal ||
                  mState == QVAudioSoundState::FadeOut;
  // The clock ends a loop pass when the next source is due, even if the phases have not reached
  // their stop node. The stop callback may set a new state, which the switch then handles in this
  // same update.
  if (mIsLoop && sounding && Now() >= _nextAudioPlayTime) {
    StopFunc();
    stateStep = static_cast<bool>(mOnClipStopCallBack);
  }
  if (stateStep) {
    switch (mState) {
      case QVAudioSoundState::Delay:
        DelayFunc();
        break;
      case QVAudioSoundState::Play:
        PlayFunc();
        break;
      case QVAudioSoundState::FadeEnter:
        FadeEnterFunc();
        break;
      case QVAudioSoundState::Normal:
        NormalFunc();
        break;
      case QVAudioSoundState::FadeOut:
        FadeOutFunc();
        break;
      case QVAudioSoundState::Stop:
        StopFunc();
        break;
      case QVAudioSoundState::Default:
        break;
    }
  }
  // The timer moves after the phase step, so the phases work with the previous update's value.
  mTimer = static_cast<float>(Now()) - mStartTimeNode;
  if (_otherSoundState == OtherSoundState::Default) return;
  MuteAudioFunction();
  UnMuteAudioFunction();
  SetVolumeFunc(OtherSoundState::SetVolume, _startSetVolumeTime);
  SetVolumeFunc(OtherSoundState::ResetVolume, _startResetVolumeTime);
  PauseAudioFunction();
  ResumeAudioFunction();
}

void QVSoundFade::BeginState() {
  mTimer = 0.0f;
  mState = QVAudioSoundState::Delay;
}

// Fixes the zero point of mTimer. BeginState has set mTimer to 0, so a 0.5 s delay puts
// mPlayTimeNode at 0.5.
void QVSoundFade::StartSound() {
  mStartTimeNode = static_cast<float>(Now());
  mPlayTimeNode = mTimer + mDelayTimeLength;
}

void QVSoundFade::ResetSoundNode() {
  mClipTrueLenght = RuntimeUtils::GetNewClipLengthByPitch(mClipLength, CurrentPitch());
  mSubEventDataArg.timeLength = 0.0f;
  mStopTimeNode = mClipTrueLenght + mDelayTimeLength;
}

// Leaves the state at Default, so BeginState must follow before OnUpdate does anything.
// _isFirstPlay is left alone, so a loop's next pass starts at mLoopStart.
void QVSoundFade::RePlay() {
  mTimer = 0.0f;
  _startSound = false;
  _remainTime = kNoRemainTime;
  ResetSoundNode();
  mSubEventDataArg.timeLength = 0.0f;
  mState = QVAudioSoundState::Default;
}

// State and source index change before the callback, so a callback that starts the next pass works
// on the new current source and its state is kept.
void QVSoundFade::StopFunc() {
  mState = QVAudioSoundState::Default;
  IndexAdd();
  if (mOnClipStopCallBack) mOnClipStopCallBack();
}

// The zero point is set once per pass, until RePlay clears the flag. With no delay the clip starts
// within this same update.
void QVSoundFade::DelayFunc() {
  if (!_startSound) {
    _startSound = true;
    StartSound();
  }
  if (mPlayTimeNode <= mTimer) {
    DelayToPlay();
    PlayFunc();
  }
}

void QVSoundFade::DelayToPlay() {
  if (mState == QVAudioSoundState::Delay) mState = QVAudioSoundState::Play;
}

void QVSoundFade::PlayFirstSound() {
  _nextAudioPlayTime = Now();
  if (std::shared_ptr<ISoundAudioSource> source = mAudioSource()) {
    source->PlayScheduled(_nextAudioPlayTime);
    source->SetTime(mTimeStart);
  }
}

void QVSoundFade::PlayFunc() {
  if (mOnClipPlayCallBack) mOnClipPlayCallBack();
  if (mIsLoop) {
    mClipLength = mLoopEnd - mLoopStart + mEndBlankLength;
    float passStart = mLoopStart;
    if (_isFirstPlay) {
      passStart = mTimeStart;
      _isFirstPlay = false;
      mClipLength = mEndBlankLength + (mLoopEnd - mTimeStart);
      PlayFirstSound();
    }
    // Loop passes continue the fade-in curve from where the loop point lies in it.
    if (mLoopStart <= mTimeStart + mContainerFadeEnterDuration && mOverrideWavLoopPoints)
      _fadeInOffset = passStart - mTimeStart;
    double now = Now();
    double elapsed = now - _nextAudioPlayTime;
    mClipTrueLenght = RuntimeUtils::GetNewClipLengthByPitch(mClipLength, CurrentPitch());
    std::shared_ptr<ISoundAudioSource> current = mAudioSource();
    // Hardly anything of the pass is left, for example 3.97 s gone of 4 s with the 0.04 margin.
    // The source starts again now, and clearing elapsed gives it a full length.
    if (elapsed + kLateScheduleMargin >= mClipTrueLenght) {
      SoundLog::Log("音效校正", LogTag::SystemLog);
      if (current) current->PlayScheduled(now);
      elapsed = 0.0;
    }
    double end = now + mClipTrueLenght - elapsed;
    if (current) current->SetScheduledEndTime(end);
    _nextAudioPlayTime = end + mDelayTimeLength;
    // Queues the next pass on the idle source, cued to the loop point; StopFunc later makes that
    // source the current one.
    if (std::shared_ptr<ISoundAudioSource> other = GetNextAudioSource()) {
      if (m_FadeEnterLength > 0.0f) other->SetVolume(0.0f);
      other->SetTime(mLoopStart);
      other->PlayScheduled(_nextAudioPlayTime);
    }
  } else {
    mClipTrueLenght = RuntimeUtils::GetNewClipLengthByPitch(mClipLength, CurrentPitch());
    PlayFirstSound();
  }
  // Must follow the length calculation, because mClipTrueLenght caps the fade-in. With no fade-in,
  // FadeEnterFunc moves straight on to Normal.
  PlayToFadeEnter();
  SetVolume(m_FadeEnterLength <= 0.0f ? mMaxVolume : 0.0f);
  FadeEnterFunc();
}

void QVSoundFade::PlayToFadeEnter() {
  if (mState != QVAudioSoundState::Play) return;
  mState = QVAudioSoundState::FadeEnter;
  AdjustNormalNodeAndFadeEnterLength();
}

// The longer fade wins but cannot exceed the clip: container 1, sub-event 3 and a 2 s clip give 2.
void QVSoundFade::AdjustNormalNodeAndFadeEnterLength() {
  m_FadeEnterLength =
      std::min(std::max(mContainerFadeEnterDuration, mSubEventDataArg.timeLength), mClipTrueLenght);
  mNormalTimeNode = mTimer + m_FadeEnterLength;
}

void QVSoundFade::FadeEnterFunc() {
  if (mTimer >= mNormalTimeNode) {
    FadeEnterToNormal();
    return;
  }
  // _fadeInOffset lets a loop pass join the container curve midway: with clip start 0, loop start
  // 1 and a 2 s fade, t = 0.5 reads the curve at 1.5 of 2.
  float t = mTimer - mDelayTimeLength;
  float a = mSubEventDataArg.timeLength > 0.0f
                ? RuntimeUtils::EvaluateIn(mSubEventDataArg.ease, t, mSubEventDataArg.timeLength)
                : 1.0f;
  float b = 1.0f;
  if (mContainerFadeEnterDuration > 0.0f && t + _fadeInOffset < mContainerFadeEnterDuration)
    b = RuntimeUtils::EvaluateIn(mFadeInCurve, t + _fadeInOffset, mContainerFadeEnterDuration);
  SetVolume(b * a * mMaxVolume);
}

void QVSoundFade::FadeEnterToNormal() {
  if (mState != QVAudioSoundState::FadeEnter) return;
  mState = QVAudioSoundState::Normal;
  AdjustFadeOutNodeAndFadeOutLength();
  // Set outright, because the last fade step may have stopped short of full volume.
  SetVolume(mMaxVolume);
  NormalFunc();
}

// The fade-out gets at most what the fade-in leaves: a 5 s clip with 2 s in and 4 s out fades for
// 3 s, starting 2 s after the delay.
void QVSoundFade::AdjustFadeOutNodeAndFadeOutLength() {
  m_FadeOutLength = std::min(std::max(mContainerFadeOutDuration, mSubEventDataArg.timeLength),
                             mClipTrueLenght - m_FadeEnterLength);
  mFadeOutTimeNode = mDelayTimeLength + std::max(mClipTrueLenght - m_FadeOutLength, 0.0f);
}

void QVSoundFade::NormalFunc() {
  if (mTimer >= mFadeOutTimeNode) NormalToFadeOut();
}

void QVSoundFade::NormalToFadeOut() {
  if (mState != QVAudioSoundState::Normal) return;
  mState = QVAudioSoundState::FadeOut;
  mStopTimeNode = mFadeOutTimeNode + m_FadeOutLength;
  // Taken on entry, so the fade starts from the volume in force, which a ramp may have changed.
  mFadeOutVolume = Volume();
  FadeOutFunc();
}

// Runs the curve backwards by passing the time left: with d = 2, a fade-out from 8 and mTimer at
// 9.5, it evaluates 0.5 of 2.
void QVSoundFade::FadeOutFunc() {
  if (mTimer >= mStopTimeNode) {
    FadeOutToStop();
    return;
  }
  float b = 1.0f;
  float d = mContainerFadeOutDuration;
  if (d > 0.0f) b = RuntimeUtils::EvaluateIn(mFadeOutCurve, d - (mTimer - mFadeOutTimeNode), d);
  SetVolume(b * mFadeOutVolume);
}

void QVSoundFade::FadeOutToStop() {
  if (mState == QVAudioSoundState::FadeOut) StopFunc();
}

// ---- Ramps ----

void QVSoundFade::MuteAudio(const SubEventDataArg& arg) {
  if (_otherSoundState == OtherSoundState::Mute) return;
  // Set as the ramp starts, so volume changes are refused at once; the source itself is muted when
  // the ramp settles.
  _isMute = true;
  mMuteVolume = Volume();
  mMuteArg = arg;
  _startMuteTime = Now();
  _otherSoundState = OtherSoundState::Mute;
}

void QVSoundFade::MuteAudioFunction() {
  if (_otherSoundState != OtherSoundState::Mute) return;
  double e = Now() - _startMuteTime;
  SetVolume(mMuteVolume *
            (1.0f - RuntimeUtils::EvaluateIn(mMuteArg.ease, static_cast<float>(e), mMuteArg.timeLength)));
  // Kept for PauseAudio: 0.5 s into a 2 s mute, 1.5 s remain.
  _muteFadeRemainTime = mMuteArg.timeLength - static_cast<float>(e);
  if (_muteFadeRemainTime > 0.0f) return;
  _muteFadeRemainTime = 0.0f;
  _otherSoundState = OtherSoundState::Default;
  SettleMute();
}

// mMaxVolume goes to 0 so that later fades stay silent, and a loop's copy is silenced because the
// next pass plays on it.
void QVSoundFade::SettleMute() {
  if (std::shared_ptr<ISoundAudioSource> source = mAudioSource()) source->SetMute(true);
  mMaxVolume = 0.0f;
  if (mIsLoop) {
    SetOtherAudioSourceMute(true);
    SetOtherAudioSourceVolume(Volume());
  }
}

// The caller supplies the target volume, since SettleMute has zeroed mMaxVolume.
void QVSoundFade::UnMuteAudio(const SubEventDataArg& arg, float volume) {
  if (!_isMute || _otherSoundState == OtherSoundState::UnMute) return;
  _isMute = false;
  _otherSoundState = OtherSoundState::UnMute;
  _muteFadeRemainTime = 0.0f;
  for (const auto& source : mCacheAudioSources)
    if (source) source->SetMute(false);
  _startUnMuteTime = Now();
  mUnMuteVolume = volume;
  mUnMuteArg = arg;
}

void QVSoundFade::UnMuteAudioFunction() {
  if (_otherSoundState != OtherSoundState::UnMute) return;
  double e = Now() - _startUnMuteTime;
  SetVolume(RuntimeUtils::EvaluateIn(mUnMuteArg.ease, static_cast<float>(e), mUnMuteArg.timeLength) *
            mUnMuteVolume);
  if (e < mUnMuteArg.timeLength) return;
  _otherSoundState = OtherSoundState::Default;
  mMaxVolume = mUnMuteVolume;
  SetVolume(mUnMuteVolume);
  SetOtherAudioSourceVolume(Volume());
}

// Repeating the last target is ignored, so a running ramp does not restart. From 0.8 to 0.2 the
// offset is -0.6; when the ease returns 0.5 the volume is 0.5.
void QVSoundFade::SetAudioVolume(const SubEventDataArg& arg) {
  if (_isMute || mSetVolume == arg.setData) return;
  mSetVolume = arg.setData;
  mSetVolumeArg = arg;
  mBaseVolume = Volume();
  mOffsetVolume = arg.setData - mBaseVolume;
  _startSetVolumeTime = Now();
  _otherSoundState = OtherSoundState::SetVolume;
}

// Shares the target and ramp fields with SetAudioVolume, but accepts a target equal to the last
// one.
void QVSoundFade::ResetAudioVolume(const SubEventDataArg& arg) {
  if (_isMute || _otherSoundState == OtherSoundState::ResetVolume) return;
  mSetVolume = arg.setData;
  mSetVolumeArg = arg;
  mBaseVolume = Volume();
  mOffsetVolume = arg.setData - mBaseVolume;
  _startResetVolumeTime = Now();
  _otherSoundState = OtherSoundState::ResetVolume;
}

// OnUpdate calls this once for each of the two ramp kinds, and the ramp argument lets just the
// running one through.
void QVSoundFade::SetVolumeFunc(OtherSoundState ramp, double startTime) {
  if (_isMute || _otherSoundState != ramp) return;
  double e = Now() - startTime;
  SetVolume(mBaseVolume + mOffsetVolume * RuntimeUtils::EvaluateIn(mSetVolumeArg.ease, static_cast<float>(e),
                                                                   mSetVolumeArg.timeLength));
  mMaxVolume = Volume();
  if (e < mSetVolumeArg.timeLength) return;
  _otherSoundState = OtherSoundState::Default;
  mMaxVolume = mSetVolume;
  SetVolume(mSetVolume);
  SetOtherAudioSourceVolume(mSetVolume);
}

void QVSoundFade::PauseAudio(const SubEventDataArg& arg, std::function<void()> onPaused) {
  if (mIsPause || _otherSoundState == OtherSoundState::Pause) return;
  mPauseVolume = Volume();
  // Taking the slot drops a mute that is still ramping; _isMute stays set, and PauseAudioFunction
  // settles the mute at the end.
  _otherSoundState = OtherSoundState::Pause;
  _startPauseTime = Now();
  mPauseArg = arg;
  _isPauseCall = std::move(onPaused);
  _pauseTimeLength = arg.timeLength;
  // A mute still fading shortens the pause ramp to what is left of it.
  if (_isMute && _muteFadeRemainTime > 0.0f)
    _pauseTimeLength = std::min(_pauseTimeLength, _muteFadeRemainTime);
}

void QVSoundFade::PauseAudioFunction() {
  if (mIsPause || _otherSoundState != OtherSoundState::Pause) return;
  double e = Now() - _startPauseTime;
  SetVolume(mPauseVolume *
            (1.0f - RuntimeUtils::EvaluateIn(mPauseArg.ease, static_cast<float>(e), _pauseTimeLength)));
  if (e < mPauseArg.timeLength) return;
  mIsPause = true;
  pauseReachedTime_ = Now();
  // IsPause already answers true for the callback, but the source is stopped after it.
  if (_isPauseCall) _isPauseCall();
  _otherSoundState = OtherSoundState::Default;
  if (std::shared_ptr<ISoundAudioSource> source = mAudioSource()) {
    _audioSourcePlayLength = source->GetTime();
    source->Stop();
  }
  if (mIsLoop) {
    // With the next pass due at 15 and the pause at 12, 3 s are kept, and a resume at 20 schedules
    // it for 23.
    _nextAudioRemainTime = _nextAudioPlayTime - Now();
    if (std::shared_ptr<ISoundAudioSource> other = GetNextAudioSource()) other->Stop();
  }
  if (_isMute) SettleMute();
}

void QVSoundFade::ResetAudioState() {
  // The phase nodes still ahead move later by the length of the pause, so that the rest of the
  // clip keeps its timing; the timer itself runs on with the audio clock.
  float paused = static_cast<float>(Now() - pauseReachedTime_);
  // With mTimer frozen at 3 and a 5 s pause, a node at 8 moves to 13; mTimer jumps to about 8 on
  // the next update, so 5 s remain.
  for (float* node : {&mPlayTimeNode, &mNormalTimeNode, &mFadeOutTimeNode, &mStopTimeNode})
    if (*node > mTimer) *node += paused;
}

void QVSoundFade::ResumeAudio(const SubEventDataArg& arg, float volume) {
  if (!mIsPause) return;
  ResetAudioState();
  mIsPause = false;
  _otherSoundState = OtherSoundState::Resume;
  mPauseArg = arg;
  double now = Now();
  std::shared_ptr<ISoundAudioSource> current = mAudioSource();
  if (current) {
    current->SetTime(_audioSourcePlayLength);
    current->Play();
  }
  if (mIsLoop) {
    _nextAudioPlayTime = now + _nextAudioRemainTime;
    // PlayFunc added the delay after the pass's end, so it comes off again here.
    if (current) current->SetScheduledEndTime(_nextAudioPlayTime - mDelayTimeLength);
    if (std::shared_ptr<ISoundAudioSource> other = GetNextAudioSource())
      other->PlayScheduled(_nextAudioPlayTime);
  }
  mPauseVolume = volume;
  _startResumeTime = now;
}

void QVSoundFade::ResumeAudioFunction() {
  if (_otherSoundState != OtherSoundState::Resume) return;
  double e = Now() - _startResumeTime;
  SetVolume(mPauseVolume *
            RuntimeUtils::EvaluateIn(mPauseArg.ease, static_cast<float>(e), mPauseArg.timeLength));
  if (e >= mPauseArg.timeLength) _otherSoundState = OtherSoundState::Default;
}

// ---- Pitch ----

void QVSoundFade::SetPitch(float pitch) {
  // The old pitch must be read before the source gets the new one. The first change in a pass
  // derives the remaining time from the clip length; later ones subtract what has run since the
  // last change.
  _prePitchValue = CurrentPitch();
  if (_remainTime != kNoRemainTime) {
    _remainTime -= mTimer - _preTime;
    _preTime = mTimer;
  } else {
    mClipTrueLenght = RuntimeUtils::GetNewClipLengthByPitch(mClipLength, _prePitchValue);
    _remainTime = mClipTrueLenght - mTimer;
    _preTime = mTimer;
  }
  if (std::shared_ptr<ISoundAudioSource> source = mAudioSource()) source->SetPitch(pitch);
  // Pitch 0 would give no finite length, so the nodes stay put.
  if (pitch == 0.0f || _remainTime == 0.0f) return;
  ChangeAllNoteByPitch(pitch);
}

// With 6 s left at mTimer 4, going from pitch 1 to 2 leaves 3 s: mClipTrueLenght becomes 7, and a
// stop node at 10 moves by -3 to 7.
void QVSoundFade::ChangeAllNoteByPitch(float pitch) {
  float remain = _remainTime * _prePitchValue;
  if (pitch > 0.0f) remain /= pitch;
  mClipTrueLenght = remain + _preTime;
  float shift = remain - _remainTime;
  _remainTime = remain;
  for (float* node : {&mPlayTimeNode, &mNormalTimeNode, &mFadeOutTimeNode, &mStopTimeNode})
    if (*node > mTimer) *node += shift;
  // The queued pass has to move with the current one's end.
  if (mIsLoop && Now() < _nextAudioPlayTime) {
    _nextAudioPlayTime += shift;
    if (std::shared_ptr<ISoundAudioSource> other = GetNextAudioSource())
      other->SetScheduledStartTime(_nextAudioPlayTime);
    if (std::shared_ptr<ISoundAudioSource> current = mAudioSource())
      current->SetScheduledEndTime(_nextAudioPlayTime);
  }
}

}  // namespace QVLibraryUnitySound
