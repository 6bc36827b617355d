/*
 * Checks what a source reports about its own output, namely its newest samples and their spectrum,
 * and how a headless output records the mix and writes it to a WAV file. No device is involved: a
 * test renders a known number of frames and compares the result with clip data or exact frame
 * numbers. Where a source's history matters, the test asks once before Play, because that request
 * switches the recording on, then renders and asks again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "audio_fixture.h"
#include "engine/audio/audio_playback.h"
#include "engine/core/log.h"

using audiotest::ConstantClip;
using audiotest::HeadlessMixer;
using audiotest::kRate;
using audiotest::RampClip;
using audiotest::SineClip;
using engine::AudioPlayback;
using engine::FFTWindow;

using AudioOutputData = HeadlessMixer;

TEST_F(AudioOutputData, GivesTheLatestSamplesAfterVolume) {
  auto clip = RampClip(kRate);
  AudioPlayback source;
  source.SetClip(clip);
  source.SetVolume(0.5f);
  std::vector<float> samples(256);
  source.GetOutputData(samples, 0);  // the first request starts the recording
  EXPECT_TRUE(std::ranges::all_of(samples, [](float s) { return s == 0.0f; }));
  mixer.FindGroup("SFX")->SetVolume(0.1f);  // groups come after
  source.SetOutputAudioMixerGroup(mixer.FindGroup("SFX"));
  source.Play();
  // Blocks of 300 put a block border at frame 900, inside the window of 256 frames read next.
  RenderFrames(1000, 300);
  source.GetOutputData(samples, 0);
  // After 1000 frames the newest 256 are clip frames 744 to 999, oldest first. The factor is the
  // source's 0.5 alone, without the group's 0.1.
  for (int i = 0; i < 256; ++i) ASSERT_FLOAT_EQ(samples[i], 0.5f * clip->Data()[1000 - 256 + i]) << i;
}

TEST_F(AudioOutputData, RefusesABadChannelOrSize) {
  engine::LogCapture log;
  AudioPlayback source;
  // The 9.0 shows that a refused request still overwrites the buffer with silence.
  std::vector<float> samples(64, 9.0f);
  source.GetOutputData(samples, 1);
  EXPECT_TRUE(log.Contains("[Audio] No output channel 1 on this source"));
  EXPECT_TRUE(std::ranges::all_of(samples, [](float s) { return s == 0.0f; }));
  std::vector<float> tooMany(AudioPlayback::kHistoryFrames + 1);
  source.GetOutputData(tooMany, 0);
  EXPECT_TRUE(log.Contains("[Audio] GetOutputData: at most"));
}

TEST_F(AudioOutputData, SpectrumPeaksAtTheTonesBand) {
  // 64 bands over 0..24 kHz are 375 Hz apart; band 8 sits at 3000 Hz.
  AudioPlayback source;
  source.SetClip(SineClip(kRate, 3000.0));
  source.SetLoop(true);
  std::vector<float> bands(64);
  source.GetSpectrumData(bands, 0, FFTWindow::BlackmanHarris);
  source.Play();
  RenderFrames(4096);
  for (FFTWindow window : {FFTWindow::Rectangular, FFTWindow::Triangle, FFTWindow::Hamming,
                           FFTWindow::Hanning, FFTWindow::Blackman, FFTWindow::BlackmanHarris}) {
    source.GetSpectrumData(bands, 0, window);
    auto peak = std::ranges::max_element(bands) - bands.begin();
    EXPECT_EQ(peak, 8) << static_cast<int>(window);
    EXPECT_NEAR(bands[8], 1.0f, 0.02f) << static_cast<int>(window);
    // Band 30 is at 11250 Hz, far from the tone, so leakage must have died away there with every
    // window.
    EXPECT_LT(bands[30], 0.01f) << static_cast<int>(window);
  }
}

TEST_F(AudioOutputData, SpectrumOfSilenceAndBadBandCounts) {
  engine::LogCapture log;
  AudioPlayback source;
  std::vector<float> bands(128, 5.0f);
  source.GetSpectrumData(bands, 0, FFTWindow::Hanning);
  EXPECT_TRUE(std::ranges::all_of(bands, [](float s) { return s == 0.0f; }));
  // 100 lies between the accepted sizes 64 and 128, so range alone does not decide; 32 is too
  // small and 16384 too large.
  for (size_t size : {size_t{32}, size_t{100}, size_t{16384}}) {
    std::vector<float> bad(size, 5.0f);
    source.GetSpectrumData(bad, 0, FFTWindow::Hanning);
    EXPECT_TRUE(std::ranges::all_of(bad, [](float s) { return s == 0.0f; })) << size;
  }
  // One error for each bad size; the valid request for 128 bands on an idle source adds none.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(AudioOutputData, RecordingIsWrittenAsAWav) {
  AudioPlayback source;
  source.SetClip(ConstantClip(1000, 0.5f));
  // 0.01 s at 48 kHz is frame 480, so the 1000 clip frames fill 480 to 1479, with silence on both
  // sides.
  source.PlayScheduled(0.01);
  RenderFrames(2000);
  auto path = std::filesystem::temp_directory_path() /
              ("mossfold_audio_RecordingIsWrittenAsAWav_" + std::to_string(::getpid()) + ".wav");
  ASSERT_TRUE(output.WriteWav(path));
  auto clip = engine::AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 2000);
  EXPECT_EQ(clip->frequency(), kRate);
  EXPECT_EQ(clip->Data()[479], 0.0f);
  // The file holds 16-bit samples, so the value may be off by one step.
  EXPECT_NEAR(clip->Data()[480], 0.5f, 1.0 / 32768);
  EXPECT_NEAR(clip->Data()[1479], 0.5f, 1.0 / 32768);
  EXPECT_EQ(clip->Data()[1480], 0.0f);
  std::filesystem::remove(path);
}

TEST(HeadlessOutput, RecordsOnlyWhenAskedAndKnowsWhereItStarted) {
  engine::AudioMixer mixer(kRate, 2);
  engine::HeadlessAudioOutput output;
  EXPECT_FALSE(output.IsOpen());
  output.Open(mixer);
  output.Render(100);
  EXPECT_TRUE(output.Recording().empty());
  output.SetRecording(true);
  output.Render(50);
  EXPECT_EQ(output.Recording().size(), 100u);  // stereo frames
  // The start counts mixer frames: 100 were rendered before recording was switched on.
  EXPECT_EQ(output.RecordingStartFrame(), 100);
  output.Close();
  engine::LogCapture log;
  EXPECT_TRUE(output.Render(10).empty());
  EXPECT_TRUE(log.Contains("[Audio] Render on a closed headless output"));
}
