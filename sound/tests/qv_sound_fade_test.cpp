/*
 * Steps QVSoundFade on the test's audio clock against a fake source, to check its starts, ends,
 * ramps and pauses nearly to the frame. The fixture plays the part of the owning audio object:
 * Start builds the fade and enters its first state, Step moves the clock and then updates the
 * fade, and the end callback notes the time and, for a loop, begins the next pass. The fake only
 * records scheduled times, so a pass ends by the fade's own timeline. The last test checks the
 * easing curves by themselves.
 */
#include "sound/qv_sound_fade.h"

#include <gtest/gtest.h>

#include "sound/runtime_utils.h"
#include "sound_test_support.h"

using namespace QVLibraryUnitySound;
using sound_test::SoundTest;

namespace {

// Does not follow the clock: time changes only when it is set, and a scheduled end passes without
// clearing playing.
class FakeAudioSource : public ISoundAudioSource {
 public:
  bool Exists() const override { return true; }
  float GetVolume() const override { return volume; }
  void SetVolume(float v) override { volume = v; }
  float GetPitch() const override { return pitch; }
  void SetPitch(float p) override { pitch = p; }
  bool GetMute() const override { return mute; }
  void SetMute(bool m) override { mute = m; }
  float GetTime() const override { return time; }
  void SetTime(float t) override { time = t; }
  void Play() override {
    playing = true;
    ++plays;
  }
  void Stop() override { playing = false; }
  // Shares its list with SetScheduledStartTime, so scheduledStarts holds first starts and later
  // changes in call order. It does not count in plays.
  void PlayScheduled(double at) override {
    scheduledStarts.push_back(at);
    playing = true;
  }
  void SetScheduledStartTime(double at) override { scheduledStarts.push_back(at); }
  void SetScheduledEndTime(double at) override { scheduledEnds.push_back(at); }
  // The copy takes over volume and pitch but not mute or time, and is kept so that a test can
  // follow the second source of a loop.
  std::shared_ptr<ISoundAudioSource> AddCopy() override {
    auto copy = std::make_shared<FakeAudioSource>();
    copy->volume = volume;
    copy->pitch = pitch;
    copies.push_back(copy);
    return copy;
  }

  float volume = 1.0f;
  float pitch = 1.0f;
  bool mute = false;
  float time = 0.0f;
  bool playing = false;
  int plays = 0;
  std::vector<double> scheduledStarts;
  std::vector<double> scheduledEnds;
  std::vector<std::shared_ptr<FakeAudioSource>> copies;
};

// The loop end equals the clip's end, so a loop covers the whole clip unless a test moves the
// points.
AudioClipInfo Clip(float length, float fadeIn = 0.0f, float fadeOut = 0.0f) {
  AudioClipInfo info;
  info.endTime = length;
  info.loopEnd = length;
  info.fadeInTime = fadeIn;
  info.fadeOutTime = fadeOut;
  info.ClipLength = length;
  return info;
}

}  // namespace

// Drives a fade the way its audio object does: starts it, steps frames on the audio clock and,
// for a loop, starts the next pass when one ends.
class QVSoundFadeTest : public SoundTest {
 protected:
  void Start(const AudioClipInfo& info, float delay = 0.0f, bool loop = false, SubEventDataArg arg = {}) {
    fade = std::make_unique<QVSoundFade>(
        arg, source, delay, info, loop, [this] { ++passesStarted; },
        [this, loop] {
          passEnds.push_back(DspTime());
          // A one-shot stops here. A loop stops after maxPasses ends, so very short passes cannot
          // restart without bound.
          if (!loop || passEnds.size() >= maxPasses) return;
          fade->RePlay();
          fade->StartSound();
          fade->BeginState();
        });
    // Called once the member is assigned, because the end callback reaches the fade through it.
    fade->BeginState();
  }
  void Step(double dt = 0.01) {
    // The clock moves first, so the update already sees the new time.
    AdvanceAudio(dt);
    fade->OnUpdate();
  }
  // Steps to `t` on the audio clock.
  void StepTo(double t, double dt = 0.01) {
    while (DspTime() + dt <= t + 1e-9) Step(dt);
  }

  std::shared_ptr<FakeAudioSource> source = std::make_shared<FakeAudioSource>();
  std::unique_ptr<QVSoundFade> fade;
  int passesStarted = 0;
  std::vector<double> passEnds;
  size_t maxPasses = 10;
};

TEST_F(QVSoundFadeTest, ATwoSecondClipFadesInAndOutOnItsTimeline) {
  Start(Clip(2.0f, 0.5f, 0.5f));
  fade->OnUpdate();  // the first frame starts the clip at once
  EXPECT_EQ(source->scheduledStarts, std::vector<double>{0.0});
  EXPECT_EQ(source->volume, 0.0f);
  EXPECT_EQ(fade->State(), QVAudioSoundState::FadeEnter);
  StepTo(0.26);
  EXPECT_NEAR(source->volume, 0.5f, 0.03f);
  StepTo(0.52);
  EXPECT_EQ(fade->State(), QVAudioSoundState::Normal);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  // The fade-out starts at 2.0 - 0.5 = 1.5 s, so 1.76 below lies just past its middle.
  EXPECT_FLOAT_EQ(fade->FadeOutTimeNode(), 1.5f);
  StepTo(1.49);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  StepTo(1.76);
  EXPECT_EQ(fade->State(), QVAudioSoundState::FadeOut);
  EXPECT_NEAR(source->volume, 0.5f, 0.03f);
  StepTo(1.99);
  EXPECT_TRUE(passEnds.empty());
  StepTo(2.02);
  ASSERT_EQ(passEnds.size(), 1u);
  // The end is noticed by the first frame that reaches it, hence a tolerance of one and a half
  // 0.01 s frames.
  EXPECT_NEAR(passEnds[0], 2.0, 0.015);
  EXPECT_EQ(passesStarted, 1);
}

TEST_F(QVSoundFadeTest, APlayFadeLongerThanTheClipIsCappedByIt) {
  SubEventDataArg arg;
  arg.ease = CurveEase::Linear;
  arg.timeLength = 1.0f;
  Start(Clip(0.6f), 0.0f, false, arg);
  fade->OnUpdate();
  // The event asks for 1 s but the clip has 0.6 s, so the fade-in fills the whole clip.
  EXPECT_FLOAT_EQ(fade->FadeEnterLength(), 0.6f);
  StepTo(0.62);
  EXPECT_FLOAT_EQ(fade->FadeOutLength(), 0.0f);
}

TEST_F(QVSoundFadeTest, TheStartDelayComesBeforeTheFirstSound) {
  Start(Clip(1.0f), 0.5f);
  fade->OnUpdate();
  StepTo(0.49);
  // Nothing is handed to the source during the delay; the start comes with the frame that reaches
  // 0.5 s, and the pass ends at 0.5 + 1.0 = 1.5 s.
  EXPECT_TRUE(source->scheduledStarts.empty());
  StepTo(0.52);
  ASSERT_EQ(source->scheduledStarts.size(), 1u);
  EXPECT_NEAR(source->scheduledStarts[0], 0.5, 0.015);
  StepTo(1.53);
  EXPECT_EQ(passEnds.size(), 1u);
}

TEST_F(QVSoundFadeTest, LoopPassesAreScheduledOneAheadWithoutAGap) {
  AudioClipInfo info = Clip(4.0f);
  info.overrideWavLoopPoints = true;
  info.loopStart = 1.0f;
  info.loopEnd = 3.0f;
  Start(info, 0.0f, true);
  fade->OnUpdate();
  // A loop works with two sources, so that one can be scheduled while the other still sounds.
  ASSERT_EQ(source->copies.size(), 1u);
  std::shared_ptr<FakeAudioSource> second = source->copies[0];
  // First pass: 0 to 3 s (start point to loop end); the second source starts at its loop point.
  EXPECT_EQ(source->scheduledStarts, std::vector<double>{0.0});
  EXPECT_EQ(source->scheduledEnds, std::vector<double>{3.0});
  EXPECT_EQ(second->scheduledStarts, std::vector<double>{3.0});
  EXPECT_FLOAT_EQ(second->time, 1.0f);
  StepTo(7.05);
  ASSERT_GE(passEnds.size(), 3u);
  EXPECT_NEAR(passEnds[0], 3.0, 0.015);
  EXPECT_NEAR(passEnds[1], 5.0, 0.015);
  EXPECT_NEAR(passEnds[2], 7.0, 0.015);
  // Each pass ends exactly where the next source was scheduled: 2 s loop passes after the first.
  ASSERT_GE(second->scheduledEnds.size(), 1u);
  EXPECT_NEAR(second->scheduledEnds[0], 5.0, 1e-6);
  // The sources take turns: source 0 to 3, second 3 to 5, source 5 to 7, second from 7. The
  // tolerance is far below a frame because each time builds on the scheduled one before it, not on
  // the frame that noticed the end; otherwise frame errors would add up into gaps.
  ASSERT_GE(source->scheduledStarts.size(), 2u);
  EXPECT_NEAR(source->scheduledStarts[1], 5.0, 1e-6);
  EXPECT_NEAR(second->scheduledStarts[1], 7.0, 1e-6);
}

TEST_F(QVSoundFadeTest, ALoopDelayGoesBetweenPasses) {
  Start(Clip(1.0f), 0.25f, true);
  fade->OnUpdate();
  StepTo(0.27);
  ASSERT_EQ(source->scheduledEnds.size(), 1u);
  EXPECT_NEAR(source->scheduledEnds[0], 1.25, 0.015);
  // The delay counts before the first pass and again between passes: start near 0.25, end near
  // 1.25, next start near 1.5. Measuring from the recorded end takes the frame error out.
  EXPECT_NEAR(source->copies[0]->scheduledStarts[0], source->scheduledEnds[0] + 0.25, 1e-6);
}

TEST_F(QVSoundFadeTest, AScheduleTooLateToKeepRestartsTheSource) {
  // So short a pass puts the next start so close to the present that the very first update has to
  // correct it.
  Start(Clip(0.03f), 0.0f, true);
  fade->OnUpdate();
  EXPECT_TRUE(log.Contains("音效校正"));
  ASSERT_EQ(source->scheduledStarts.size(), 2u);  // the first sound, then the restart now
}

TEST_F(QVSoundFadeTest, PitchChangesTheRealLengthOfAPass) {
  struct Case {
    float pitch;
    float length;
  };
  // The real length is the clip's length over the pitch: 2 / 2 = 1 and 2 / 0.5 = 4. A pitch of
  // zero or below leaves the 2 s as they are, which avoids a division by zero and a negative
  // length.
  for (const Case& c : std::vector<Case>{{2.0f, 1.0f}, {0.5f, 4.0f}, {0.0f, 2.0f}, {-1.0f, 2.0f}}) {
    // Replaced before Start, which hands the source to the fade, so no case sees what the previous
    // one recorded.
    source = std::make_shared<FakeAudioSource>();
    source->pitch = c.pitch;
    Start(Clip(2.0f));
    fade->OnUpdate();
    EXPECT_FLOAT_EQ(fade->ClipTrueLength(), c.length) << c.pitch;
  }
}

TEST_F(QVSoundFadeTest, RaisingThePitchMidwayBringsTheEndCloser) {
  Start(Clip(4.0f));
  fade->OnUpdate();
  StepTo(1.0);
  fade->SetPitch(2.0f);  // 3 s of clip left at double speed: 1.5 s
  EXPECT_EQ(source->pitch, 2.0f);
  // The new end is 1.0 + 1.5 = 2.5 s; if the pitch were not worked into the timeline it would stay
  // at 4.0.
  StepTo(2.48);
  EXPECT_TRUE(passEnds.empty());
  StepTo(2.55);
  ASSERT_EQ(passEnds.size(), 1u);
  EXPECT_NEAR(passEnds[0], 2.5, 0.03);
}

TEST_F(QVSoundFadeTest, AMuteRampShortensALaterPauseRamp) {
  Start(Clip(10.0f));
  fade->OnUpdate();
  StepTo(1.0);
  SubEventDataArg mute;
  mute.ease = CurveEase::Linear;
  mute.timeLength = 1.0f;
  fade->MuteAudio(mute);
  StepTo(1.5);
  EXPECT_NEAR(source->volume, 0.5f, 0.02f);
  SubEventDataArg pause = mute;
  pause.timeLength = 2.0f;
  bool reached = false;
  // Two times are at work here. The volume gets to zero at 2.0, when the mute ramp would have
  // ended, but the pause itself takes its full 2 s and is reached at 1.5 + 2.0 = 3.5. Until then
  // the source is silent yet still playing.
  fade->PauseAudio(pause, [&] { reached = true; });
  StepTo(2.01);
  EXPECT_NEAR(source->volume, 0.0f, 0.01f);  // the pause curve ran over the 0.5 s the mute had left
  EXPECT_TRUE(source->playing);
  StepTo(3.45);
  EXPECT_FALSE(reached);
  StepTo(3.52);
  EXPECT_TRUE(reached);
  EXPECT_FALSE(source->playing);
  EXPECT_TRUE(source->mute);
  EXPECT_TRUE(fade->IsPause());
}

TEST_F(QVSoundFadeTest, ResumeContinuesTheClipAndShiftsItsEndByThePause) {
  Start(Clip(4.0f, 0.0f, 0.5f));
  fade->OnUpdate();
  StepTo(1.0);
  EXPECT_FLOAT_EQ(fade->FadeOutTimeNode(), 3.5f);
  // The fake's position does not advance, so the test sets the 1 s that the pause has to keep and
  // the resume to restore.
  source->time = 1.0f;
  fade->PauseAudio(SubEventDataArg{}, nullptr);
  Step();
  ASSERT_TRUE(fade->IsPause());
  StepTo(4.01);  // a 3 s pause: nothing moves
  EXPECT_TRUE(passEnds.empty());
  fade->ResumeAudio(SubEventDataArg{}, 1.0f);
  // The first start went through PlayScheduled, so this single Play is the resume's.
  EXPECT_EQ(source->plays, 1);
  EXPECT_FLOAT_EQ(source->time, 1.0f);
  // Each point of the timeline moves by the 3 s pause: the fade-out from 3.5 to 6.5 and the stop
  // from 4 to 7.
  EXPECT_NEAR(fade->FadeOutTimeNode(), 6.5f, 0.02f);
  StepTo(6.6);
  EXPECT_EQ(fade->State(), QVAudioSoundState::FadeOut);
  EXPECT_NEAR(fade->StopTimeNode(), 7.0f, 0.02f);
  StepTo(6.95);
  EXPECT_TRUE(passEnds.empty());
  StepTo(7.05);
  ASSERT_EQ(passEnds.size(), 1u);
  EXPECT_NEAR(passEnds[0], 7.0, 0.03);
}

TEST_F(QVSoundFadeTest, VolumeRampsIgnoreRepeatedTargets) {
  Start(Clip(10.0f));
  fade->OnUpdate();
  SubEventDataArg set;
  set.ease = CurveEase::Linear;
  set.timeLength = 0.5f;
  set.setData = 0.4f;
  fade->SetAudioVolume(set);
  StepTo(0.26);
  // 0.26 of 0.5 s is 0.52 of the way from 1.0 to 0.4: 1 - 0.6 * 0.52 = 0.69.
  EXPECT_NEAR(source->volume, 0.7f, 0.02f);
  StepTo(0.6);
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
  EXPECT_EQ(fade->RampState(), OtherSoundState::Default);
  // Set behind the fade's back: the repeat is still ignored, so the fade compares with its last
  // target and not with the present volume.
  source->volume = 0.9f;
  fade->SetAudioVolume(set);  // the same target as the last ramp: ignored
  EXPECT_EQ(fade->RampState(), OtherSoundState::Default);

  SubEventDataArg reset = set;
  reset.setData = 1.0f;
  fade->ResetAudioVolume(reset);
  SubEventDataArg other = reset;
  other.setData = 0.1f;
  fade->ResetAudioVolume(other);  // a reset is running: ignored
  // The reset started at about 0.6 and takes 0.5 s. Had the second call been taken, the volume
  // would be heading for 0.1.
  StepTo(1.2);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
}

TEST_F(QVSoundFadeTest, UnmuteRampsBackToTheTarget) {
  Start(Clip(10.0f));
  fade->OnUpdate();
  SubEventDataArg now;
  fade->MuteAudio(now);
  // One update is enough to complete a ramp of zero length.
  Step();
  EXPECT_TRUE(source->mute);
  EXPECT_TRUE(fade->IsMute());
  SubEventDataArg ramp;
  ramp.ease = CurveEase::Linear;
  ramp.timeLength = 1.0f;
  fade->UnMuteAudio(ramp, 0.8f);
  // The source is unmuted at once, or the ramp up from zero could not be heard. At 0.52 it has run
  // 0.51 s: 0.8 * 0.51 = 0.41.
  EXPECT_FALSE(source->mute);
  StepTo(0.52);
  EXPECT_NEAR(source->volume, 0.4f, 0.02f);
  StepTo(1.1);
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
  fade->UnMuteAudio(ramp, 0.2f);  // not muted: nothing
  Step();
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
}

TEST(RuntimeUtilsEvaluateIn, CurvesRunFromZeroToOne) {
  const std::vector<CurveEase> curves = {
      CurveEase::Logarithmic1, CurveEase::Sine,         CurveEase::Logarithmic2,   CurveEase::Linear,
      CurveEase::SCurve,       CurveEase::Exponential1, CurveEase::ReciprocalSine, CurveEase::Exponential2};
  for (CurveEase ease : curves) {
    EXPECT_EQ(RuntimeUtils::EvaluateIn(ease, 1.0f, 1.0f), 1.0f);
    // Past its length a curve stays at exactly 1, so a late frame cannot overshoot the target.
    EXPECT_EQ(RuntimeUtils::EvaluateIn(ease, 2.0f, 1.0f), 1.0f);
    EXPECT_NEAR(RuntimeUtils::EvaluateIn(ease, 0.0f, 1.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
    // Only the bounds are checked here, since the curves differ in their value halfway.
    float half = RuntimeUtils::EvaluateIn(ease, 0.5f, 1.0f);
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
  }
  EXPECT_EQ(RuntimeUtils::EvaluateIn(CurveEase::Exponential2, 0.0f, 1.0f), 0.0f);
  // This curve is already at exactly 1 shortly before its end, not just close to it.
  EXPECT_EQ(RuntimeUtils::EvaluateIn(CurveEase::Logarithmic1, 0.995f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(RuntimeUtils::EvaluateIn(CurveEase::SCurve, 0.5f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(RuntimeUtils::EvaluateIn(CurveEase::Linear, 0.25f, 1.0f), 0.25f);
  // A value outside the enum gives 1 at once, so the ramp jumps to its target instead of staying
  // silent.
  EXPECT_EQ(RuntimeUtils::EvaluateIn(static_cast<CurveEase>(42), 0.2f, 1.0f), 1.0f);
}
