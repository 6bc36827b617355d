/*
 * Pins down when a source sounds, to the exact frame, and how its position moves through play,
 * pause, stop, loop and scheduling. The audio clock advances only as frames are rendered, so a
 * test sets up a source, renders a chosen number of frames and then looks at the recording, where
 * the index is the frame number. Block sizes are varied because they must not shift a start or an
 * end. The last tests cover a source that outlives its mixer and one destroyed while it plays.
 */
#include "engine/audio/audio_playback.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/core/log.h"

using audiotest::ConstantClip;
using audiotest::HeadlessMixer;
using audiotest::kRate;
using audiotest::RampClip;
using engine::AudioPlayback;

namespace {

// The first and the last recorded frame that carries sound; -1 when all is silent.
std::pair<int64_t, int64_t> SoundingSpan(const std::vector<float>& v) {
  // The comparison with zero is exact, so a silent sample at either edge of a clip would narrow
  // the span. An index equals a frame only in a mono recording.
  int64_t first = -1, last = -1;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == 0.0f) continue;
    if (first < 0) first = static_cast<int64_t>(i);
    last = static_cast<int64_t>(i);
  }
  return {first, last};
}

}  // namespace

using AudioClock = HeadlessMixer;

TEST_F(AudioClock, AdvancesWithRenderedSamples) {
  EXPECT_EQ(engine::AudioSettings::dspTime(), 0.0);
  EXPECT_EQ(engine::AudioSettings::outputSampleRate(), kRate);
  output.Render(480);
  EXPECT_DOUBLE_EQ(engine::AudioSettings::dspTime(), 0.01);
  output.Render(24000 - 480);
  EXPECT_DOUBLE_EQ(engine::AudioSettings::dspTime(), 0.5);
  // The argument is an absolute clock time: 2.0 s is 96000 frames in all, of which 24000 are
  // already rendered.
  output.RenderUntil(2.0);
  EXPECT_EQ(mixer.RenderedFrames(), 96000);
  output.RenderUntil(1.0);  // the clock never goes back
  EXPECT_DOUBLE_EQ(mixer.DspTime(), 2.0);
}

TEST_F(AudioClock, IsTheInstalledMixersOwn) {
  engine::AudioMixer other(8000, 1);
  engine::HeadlessAudioOutput otherOutput;
  otherOutput.Open(other);
  otherOutput.Render(8000);
  // The second mixer has rendered a full second, but the fixture's mixer is still the installed
  // one and has not moved.
  EXPECT_EQ(engine::AudioSettings::dspTime(), 0.0);
  engine::AudioSettings::SetMixer(&other);
  EXPECT_DOUBLE_EQ(engine::AudioSettings::dspTime(), 1.0);
  EXPECT_EQ(engine::AudioSettings::outputSampleRate(), 8000);
  AudioPlayback onOther;  // new sources join the installed mixer
  onOther.SetClip(ConstantClip(100));
  onOther.Play();
  EXPECT_EQ(otherOutput.Render(10)[0], 1.0f);
}

using AudioSchedule = HeadlessMixer;

// The start frame must not depend on the block size. 0.5 s is frame 24000, which is a block edge
// with blocks of 1000 but lies 448 frames into the 24th block of 1024. The two tiny starts are
// 0.499 and 0.504 frames, either side of the rounding point.
TEST_F(AudioSchedule, ScheduledStartIsSampleAccurate) {
  struct Case {
    double start;
    int block;
    int64_t firstFrame;
  } cases[] = {
      {0.5, 1000, 24000},      {0.5, 1024, 24000}, {0.25, 333, 12000},
      {1.0 / 3.0, 512, 16000}, {0.0000104, 64, 0},  // rounds to the nearest frame
      {0.0000105, 64, 1},
  };
  for (const Case& c : cases) {
    AudioPlayback source;
    source.SetClip(ConstantClip(kRate));
    // The clock runs on from case to case, so each start is placed relative to the current frame,
    // and the cleared recording makes that frame index 0.
    int64_t base = mixer.RenderedFrames();
    output.ClearRecording();
    source.PlayScheduled(static_cast<double>(base) / kRate + c.start);
    // A source counts as playing from the moment it is scheduled, before its first frame sounds.
    EXPECT_TRUE(source.isPlaying());
    RenderFrames(static_cast<int>(c.firstFrame) + 2000, c.block);
    auto [first, last] = SoundingSpan(output.Recording());
    EXPECT_EQ(first, c.firstFrame) << "start " << c.start << " block " << c.block;
    source.Stop();
  }
}

TEST_F(AudioSchedule, StartAlreadyPastPlaysWithTheNextFrame) {
  output.Render(1000);
  AudioPlayback source;
  source.SetClip(ConstantClip(100));
  // 0.001 s is frame 48, long gone with 1000 frames rendered.
  source.PlayScheduled(0.001);
  output.ClearRecording();
  output.Render(10);
  EXPECT_EQ(At(0), 1.0f);
}

TEST_F(AudioSchedule, ScheduledStartCanMoveUntilItHasStarted) {
  AudioPlayback source;
  source.SetClip(ConstantClip(kRate));
  source.PlayScheduled(1.0);
  source.SetScheduledStartTime(0.1);
  RenderFrames(9600);
  EXPECT_EQ(SoundingSpan(output.Recording()).first, 4800);
  source.SetScheduledStartTime(0.0);  // already sounding: no effect
  // 9600 frames rendered less the start at 4800 leaves position 4800; a restart would have changed
  // it.
  EXPECT_EQ(source.timeSamples(), 4800);
}

TEST_F(AudioSchedule, ScheduledEndSilencesFromItsFrame) {
  AudioPlayback source;
  source.SetClip(ConstantClip(kRate));
  source.SetLoop(true);
  source.PlayScheduled(0.1);
  // The end frame itself is silent: 0.25 s is frame 12000, so 11999 is the last to sound. With
  // blocks of 700 the cut falls inside a block.
  source.SetScheduledEndTime(0.25);
  RenderFrames(24000, 700);
  auto [first, last] = SoundingSpan(output.Recording());
  EXPECT_EQ(first, 4800);
  EXPECT_EQ(last, 11999);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(AudioSchedule, ScheduledEndOnAStoppedSourceIsIgnored) {
  AudioPlayback source;
  source.SetClip(ConstantClip(kRate));
  // The source is not playing yet, so this end is not kept for the later Play; otherwise the sound
  // would stop at frame 480.
  source.SetScheduledEndTime(0.01);
  source.Play();
  RenderFrames(2000);
  EXPECT_EQ(SoundingSpan(output.Recording()).second, 1999);
}

TEST_F(AudioSchedule, TwoSourcesJoinWithoutAGap) {
  // The second source takes over at the first one's scheduled end, as loop passes do.
  const int length = 4800;
  auto clip = RampClip(length);
  AudioPlayback a, b;
  a.SetClip(clip);
  b.SetClip(clip);
  a.SetLoop(true);
  b.SetLoop(true);
  a.PlayScheduled(0.05);
  a.SetScheduledEndTime(0.05 + 0.1);
  b.SetTimeSamples(1000);
  // The same expression as the end of the first source, so both times round to the same frame,
  // 7200. A frame of overlap or gap would break the ramp comparison below.
  b.PlayScheduled(0.05 + 0.1);
  RenderFrames(20000, 256);
  const auto& rec = output.Recording();
  const int64_t join = 2400 + length;
  EXPECT_EQ(At(2399), 0.0f);
  for (int64_t f = 2400; f < join; ++f) ASSERT_FLOAT_EQ(rec[f], clip->Data()[f - 2400]) << f;
  // The second source enters at clip frame 1000 and wraps to 0 after 3800 frames.
  for (int64_t f = join; f < 20000; ++f)
    ASSERT_FLOAT_EQ(rec[f], clip->Data()[(f - join + 1000) % length]) << f;
}

using AudioPlaying = HeadlessMixer;

TEST_F(AudioPlaying, PlaysTheClipOnceThenStops) {
  auto clip = RampClip(1000);
  AudioPlayback source;
  source.SetClip(clip);
  source.Play();
  RenderFrames(3000, 300);
  for (int i = 0; i < 1000; ++i) ASSERT_FLOAT_EQ(At(i), clip->Data()[i]);
  EXPECT_EQ(SoundingSpan(output.Recording()).second, 999);
  EXPECT_FALSE(source.isPlaying());
  // Running out of clip also rewinds, as Stop does.
  EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(AudioPlaying, LoopWrapsToTheClipStart) {
  auto clip = RampClip(1000);
  AudioPlayback source;
  source.SetClip(clip);
  source.SetLoop(true);
  source.Play();
  RenderFrames(3500, 256);
  for (int i = 0; i < 3500; ++i) ASSERT_FLOAT_EQ(At(i), clip->Data()[i % 1000]) << i;
  EXPECT_TRUE(source.isPlaying());
  // 3500 frames are three full passes and 500 frames of the fourth.
  EXPECT_EQ(source.timeSamples(), 500);
  EXPECT_FLOAT_EQ(source.time(), 500.0f / kRate);
}

TEST_F(AudioPlaying, StopSilencesAtOnceAndRewinds) {
  AudioPlayback source;
  source.SetClip(ConstantClip(kRate));
  source.Play();
  RenderFrames(1000);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.timeSamples(), 0);
  RenderFrames(1000);
  // The recording spans both renders, so 999 as the last sounding frame proves the second 1000
  // silent.
  EXPECT_EQ(SoundingSpan(output.Recording()).second, 999);
}

TEST_F(AudioPlaying, PauseHoldsThePositionAndUnPauseGoesOn) {
  auto clip = RampClip(kRate);
  AudioPlayback source;
  source.SetClip(clip);
  source.Play();
  RenderFrames(1000);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  RenderFrames(500);
  EXPECT_EQ(source.timeSamples(), 1000);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  RenderFrames(500);
  // The pause covers recorded frames 1000 to 1499; frame 1500 then carries on with clip frame
  // 1000, so nothing was skipped.
  EXPECT_EQ(At(1200), 0.0f);
  EXPECT_FLOAT_EQ(At(1500), clip->Data()[1000]);
}

TEST_F(AudioPlaying, StartsFromASetPositionAndRestartsWhenPlayedAgain) {
  auto clip = RampClip(kRate);
  AudioPlayback source;
  source.SetClip(clip);
  source.SetTime(0.5f);
  EXPECT_EQ(source.timeSamples(), 24000);
  source.Play();
  output.Render(10);
  EXPECT_FLOAT_EQ(At(0), clip->Data()[24000]);

  source.Play();  // already sounding: from the beginning
  output.Render(10);
  EXPECT_FLOAT_EQ(At(10), clip->Data()[0]);

  source.SetTimeSamples(100);  // position set while sounding, then played
  // A position set since the last Play wins over the restart from the beginning, so frame 20, the
  // first of this render, is clip frame 100.
  source.Play();
  output.Render(10);
  EXPECT_FLOAT_EQ(At(20), clip->Data()[100]);

  source.SetTimeSamples(kRate * 3);  // beyond the end: the last frame
  EXPECT_EQ(source.timeSamples(), kRate - 1);
}

TEST_F(AudioPlaying, SeveralSourcesSum) {
  AudioPlayback a, b;
  a.SetClip(ConstantClip(100, 0.25f));
  b.SetClip(ConstantClip(50, 0.5f));
  a.Play();
  b.Play();
  output.Render(100);
  // Both sources sound at frame 0, giving 0.25 + 0.5; by frame 60 the 50-frame clip has ended.
  EXPECT_FLOAT_EQ(At(0), 0.75f);
  EXPECT_FLOAT_EQ(At(60), 0.25f);
}

TEST_F(AudioPlaying, RefusesWithoutClipOrWhenNotPlayable) {
  engine::LogCapture log;
  AudioPlayback source;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains("[Audio] Cannot play: the audio source has no clip"));

  source.SetClip(ConstantClip(100));
  source.SetPlayable(false);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains("[Audio] Cannot play a disabled audio source"));

  source.SetPlayable(true);
  source.Play();
  source.SetPlayable(false);  // disabling stops
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioPlaying, NewClipStopsTheSource) {
  AudioPlayback source;
  source.SetClip(ConstantClip(kRate));
  source.Play();
  RenderFrames(100);
  // Position 100 would be valid in the new clip too, yet it goes back to 0.
  source.SetClip(ConstantClip(kRate, 0.5f));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.timeSamples(), 0);
}

TEST(AudioPlaybackLifetime, OutlivingItsMixerIsSafe) {
  engine::LogCapture log;
  auto mixer = std::make_unique<engine::AudioMixer>(kRate, 1);
  AudioPlayback source(*mixer);
  source.SetClip(ConstantClip(100));
  // The source was bound to this mixer explicitly and now outlives it; Play must notice that and
  // refuse.
  mixer.reset();
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains("[Audio] Cannot play: the source's mixer is gone"));
}

TEST(AudioPlaybackLifetime, ADestroyedSourceLeavesTheMix) {
  engine::AudioMixer mixer(kRate, 1);
  engine::HeadlessAudioOutput output;
  output.Open(mixer);
  {
    // The clip has 990 frames left when the scope ends, so the silence afterwards comes from the
    // destruction and not from the clip's end.
    AudioPlayback source(mixer);
    source.SetClip(ConstantClip(1000));
    source.Play();
    EXPECT_EQ(output.Render(10)[0], 1.0f);
  }
  EXPECT_EQ(output.Render(10)[0], 0.0f);
}
