/*
 * Checks how loud, how fast and on which channels a source sounds by reading rendered frames.
 * Clips of known values make the output easy to interpret: a constant clip shows the gain
 * directly, and a ramp shows which clip frame was played. Fixture tests use the installed mixer,
 * while the plain tests build their own.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_playback.h"

using audiotest::ConstantClip;
using audiotest::HeadlessMixer;
using audiotest::kRate;
using audiotest::MakeClip;
using audiotest::RampClip;
using engine::AudioPlayback;

using AudioGain = HeadlessMixer;

// The gain is the source's volume, limited to 0 to 1, times the group's and the master's volumes:
// 0.8 * 0.5 * 0.5 = 0.2. Muting makes it 0.
TEST_F(AudioGain, VolumeMuteAndGroupVolumesMultiply) {
  struct Case {
    const char* what;
    float volume;
    bool mute;
    const char* group;  // nullptr: no group set, so straight to the master
    float groupVolume;
    float masterVolume;
    float expected;
  } cases[] = {
      {"full", 1.0f, false, nullptr, 1.0f, 1.0f, 1.0f},
      {"half volume", 0.5f, false, nullptr, 1.0f, 1.0f, 0.5f},
      {"volume above one is limited", 2.0f, false, nullptr, 1.0f, 1.0f, 1.0f},
      {"negative volume is silence", -1.0f, false, nullptr, 1.0f, 1.0f, 0.0f},
      {"muted", 1.0f, true, nullptr, 1.0f, 1.0f, 0.0f},
      {"master alone", 1.0f, false, nullptr, 1.0f, 0.5f, 0.5f},
      {"group", 0.5f, false, "SFX", 0.5f, 1.0f, 0.25f},
      {"group under master", 0.8f, false, "BGM", 0.5f, 0.5f, 0.2f},
      {"group muted by volume", 1.0f, false, "VO", 0.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // The cases share the fixture's mixer, so volumes set by an earlier case are put back first.
    for (const char* name : {"Master", "BGM", "SFX", "VO"}) mixer.FindGroup(name)->SetVolume(1.0f);
    mixer.Master()->SetVolume(c.masterVolume);
    // The source lives for one case only, so it does not add to the sound of the next.
    AudioPlayback source;
    source.SetClip(ConstantClip(100));
    source.SetVolume(c.volume);
    source.SetMute(c.mute);
    if (c.group) {
      auto group = mixer.FindGroup(c.group);
      ASSERT_NE(group, nullptr) << c.group;
      group->SetVolume(c.groupVolume);
      source.SetOutputAudioMixerGroup(group);
    }
    source.Play();
    // The clip holds 1.0 throughout, so any rendered frame equals the gain; index 5 is simply one
    // within the block.
    EXPECT_FLOAT_EQ(output.Render(10)[5], c.expected) << c.what;
  }
}

TEST_F(AudioGain, MutedSourceKeepsPlaying) {
  AudioPlayback source;
  source.SetClip(RampClip(1000));
  source.SetMute(true);
  source.Play();
  output.Render(400);
  source.SetMute(false);
  output.Render(10);
  // The ramp has no silent frame, so a zero here can only come from the mute.
  EXPECT_EQ(At(399), 0.0f);
  // Frame 400 of the ramp holds 401/1000, which shows that the position advanced through the 400
  // muted frames.
  EXPECT_FLOAT_EQ(At(400), 401.0f / 1000);
}

TEST(AudioMixerGroups, StandardGroupsAndAddedOnes) {
  engine::AudioMixer mixer(kRate, 1);
  auto master = mixer.Master();
  EXPECT_EQ(master->name(), "Master");
  for (const char* name : {"BGM", "SFX", "VO"}) {
    auto group = mixer.FindGroup(name);
    ASSERT_NE(group, nullptr) << name;
    EXPECT_EQ(group->parent(), master.get());
  }
  EXPECT_EQ(mixer.FindGroup("Ambience"), nullptr);
  auto ambience = mixer.AddGroup("Ambience", mixer.FindGroup("SFX"));
  EXPECT_EQ(mixer.FindGroup("Ambience"), ambience);
  // Adding a name that exists returns the existing group instead of a second one.
  EXPECT_EQ(mixer.AddGroup("Ambience"), ambience);
  mixer.FindGroup("SFX")->SetVolume(0.5f);
  master->SetVolume(0.5f);
  ambience->SetVolume(2.0f);  // limited to 1
  // Volumes multiply up the chain of parents: 1 for the group, 0.5 for SFX and 0.5 for the master
  // give 0.25.
  EXPECT_FLOAT_EQ(ambience->EffectiveVolume(), 0.25f);
}

using AudioPitch = HeadlessMixer;

TEST_F(AudioPitch, ChangesSpeedAndLength) {
  auto clip = RampClip(1000);
  struct Case {
    float pitch;
    int soundingFrames;
  } cases[] = {{2.0f, 500}, {0.5f, 2000}, {3.0f, 334}, {5.0f, 334} /* limited to 3 */};
  // The sounding length is the clip's 1000 frames divided by the pitch, rounded up: at pitch 3,
  // 333.3 becomes 334.
  for (const Case& c : cases) {
    AudioPlayback source;
    source.SetClip(clip);
    source.SetPitch(c.pitch);
    output.ClearRecording();
    source.Play();
    // 3000 frames outlast the longest case of 2000, so the source has stopped by the check below.
    // Blocks of 256 let the clip end inside a block.
    RenderFrames(3000, 256);
    const auto& rec = output.Recording();
    int sounding = 0;
    // Ramp frames are never zero, so counting non-zero samples counts the frames played.
    for (float s : rec) sounding += s != 0.0f;
    EXPECT_EQ(sounding, c.soundingFrames) << "pitch " << c.pitch;
    EXPECT_FALSE(source.isPlaying());
  }
}

TEST_F(AudioPitch, InterpolatesBetweenFrames) {
  auto clip = RampClip(1000);
  AudioPlayback source;
  source.SetClip(clip);
  source.SetPitch(0.5f);
  source.Play();
  output.Render(20);
  // At half speed, output frame 10 reads clip position 5 exactly, and frame 11 reads 5.5, the mean
  // of frames 5 and 6.
  EXPECT_FLOAT_EQ(At(10), clip->Data()[5]);
  EXPECT_FLOAT_EQ(At(11), (clip->Data()[5] + clip->Data()[6]) / 2);
}

TEST_F(AudioPitch, ZeroHoldsThePosition) {
  AudioPlayback source;
  source.SetClip(RampClip(1000));
  // A negative pitch is limited to 0; there is no backward playback.
  source.SetPitch(-1.0f);
  EXPECT_EQ(source.pitch(), 0.0f);
  source.Play();
  // Twice the clip's length passes, yet the source neither moves nor finishes.
  RenderFrames(2000);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(AudioPitch, ClipRateIsConvertedToTheMixerRate) {
  // A 24 kHz clip plays at its own speed on a 48 kHz mixer: one second lasts 48000 frames.
  auto clip = MakeClip(
      24000, [](int) { return 1.0f; }, 1, 24000);
  AudioPlayback source;
  source.SetClip(clip);
  source.Play();
  RenderFrames(50000);
  // This last frame reads clip position 23999.5, beyond the final clip frame, and must hold the
  // value rather than fade towards silence.
  EXPECT_EQ(At(47999), 1.0f);
  EXPECT_EQ(At(48000), 0.0f);
}

class StereoMixer : public HeadlessMixer {
 protected:
  StereoMixer() : HeadlessMixer(2) {}
};

TEST_F(StereoMixer, MonoClipFeedsBothChannels) {
  AudioPlayback source;
  source.SetClip(ConstantClip(100, 0.5f));
  source.Play();
  auto block = output.Render(10);
  // Samples are interleaved, so these two are the left and right of the first frame, both at the
  // clip's full value and not split between them.
  EXPECT_EQ(block[0], 0.5f);
  EXPECT_EQ(block[1], 0.5f);
}

TEST(AudioChannels, StereoClipOnAMonoMixerIsAveraged) {
  engine::AudioMixer mixer(kRate, 1);
  engine::HeadlessAudioOutput output;
  output.Open(mixer);
  auto clip = engine::AudioClip::Create("stereo", 10, 2, kRate);
  std::vector<float> data(20);
  // Sets the left channel and leaves the right at 0, so the mono result is (1 + 0) / 2 = 0.5.
  for (int i = 0; i < 10; ++i) data[2 * i] = 1.0f;
  clip->SetData(data, 0);
  // No fixture installs this mixer, so the source is given it directly.
  AudioPlayback source(mixer);
  source.SetClip(clip);
  source.Play();
  EXPECT_EQ(output.Render(5)[0], 0.5f);
}
