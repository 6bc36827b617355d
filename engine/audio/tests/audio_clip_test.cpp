/*
 * Checks how clips are decoded from bytes, loaded from files and made in code, and that bad input
 * gives null or false plus a logged error. The sounds are generated here, encoded by WavWriter or
 * EncodeOgg, then decoded and compared with the samples they came from.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/audio/memory_sound_file.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"

namespace fs = std::filesystem;
using engine::AudioClip;

namespace {

// Interleaved stereo: a 440 Hz sine on the left, its negative on the right.
std::vector<float> StereoSine(int frames, int rate) {
  std::vector<float> v(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    float s = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * i / rate));
    v[2 * i] = s;
    v[2 * i + 1] = -s;
  }
  return v;
}

// Writes through a MemorySoundFile, so no file on disk is needed. If libsndfile cannot open the
// target, the expectation fails and the empty result stops the caller at its own assertion.
std::string EncodeOgg(const std::vector<float>& samples, int channels, int rate) {
  engine::MemorySoundFile target;
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = rate;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = target.Open(SFM_WRITE, &info);
  EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
  if (!file) return {};
  // The count is in frames, not values: 88200 stereo values are 44100 frames.
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
  // Closing flushes what the encoder still holds into the target, so the bytes may be taken only
  // afterwards.
  sf_close(file);
  return target.TakeBytes();
}

}  // namespace

TEST(AudioClip, DecodesAGeneratedWav) {
  const int rate = 22050, frames = 11025;
  std::vector<float> samples = StereoSine(frames, rate);
  std::string wav = engine::WavWriter::Encode(samples, 2, rate);
  ASSERT_FALSE(wav.empty());

  auto clip = AudioClip::Decode(wav, "tone");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), rate);
  EXPECT_EQ(clip->samples(), frames);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  ASSERT_EQ(clip->Data().size(), samples.size());
  // Compares value by value, allowing one 16-bit step for the rounding to integer samples in the
  // WAV.
  for (size_t i = 0; i < samples.size(); ++i) ASSERT_NEAR(clip->Data()[i], samples[i], 1.0 / 32768) << i;
}

TEST(AudioClip, DecodesOggVorbis) {
  const int rate = 44100, frames = 44100;
  std::vector<float> samples = StereoSine(frames, rate);
  std::string ogg = EncodeOgg(samples, 2, rate);
  ASSERT_FALSE(ogg.empty());

  auto clip = AudioClip::Decode(ogg, "tone");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), rate);
  EXPECT_EQ(clip->samples(), frames);
  EXPECT_NEAR(clip->length(), 1.0f, 1e-6);
  // Lossy, but the tone and its opposite channel survive.
  double error = 0.0;
  for (size_t i = 0; i < samples.size(); ++i)
    error = std::max(error, std::abs(double(clip->Data()[i]) - samples[i]));
  // The tone peaks at 0.5, so this allows a tenth of its amplitude. Swapped channels would be off
  // by up to 1.0 and fail.
  EXPECT_LT(error, 0.05);
}

TEST(AudioClip, LoadsAFileNamedAfterItsStem) {
  engine::testing::TestHost host;
  fs::path folder = host.Root();
  std::vector<float> samples(480, 0.25f);
  ASSERT_TRUE(engine::WavWriter::Write(folder / "click.wav", samples, 1, 48000));
  auto clip = AudioClip::Load(folder / "click.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "click");
  EXPECT_EQ(clip->samples(), 480);
  // The clip is constant, so one frame from its middle stands for the rest.
  EXPECT_NEAR(clip->Data()[100], 0.25f, 1.0 / 32768);
}

TEST(AudioClip, RefusesWhatCannotBeDecoded) {
  std::string wav = engine::WavWriter::Encode(std::vector<float>(4800, 0.5f), 1, 48000);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a sound", std::string(1000, 'x')},
      {"header only", wav.substr(0, 20)},
  };
  // A fresh capture for each case keeps the message of an earlier case from satisfying the check
  // for a later one.
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::Decode(c.bytes, "bad"), nullptr) << c.what;
    EXPECT_TRUE(log.Contains("[Audio] Cannot decode clip bad")) << c.what;
  }
  engine::testing::TestHost host;
  engine::LogCapture log;
  // A missing file is reported as unreadable, a different message from the one for bytes that
  // cannot be decoded.
  EXPECT_EQ(AudioClip::Load(host.Root() / "missing.ogg"), nullptr);
  EXPECT_TRUE(log.Contains("[Audio] Cannot read clip file"));
}

TEST(AudioClip, TruncatedDataKeepsTheFramesPresent) {
  std::string wav = engine::WavWriter::Encode(std::vector<float>(4800, 0.5f), 1, 48000);
  // Half the data chunk is gone, while the header still claims all of it.
  auto clip = AudioClip::Decode(wav.substr(0, wav.size() - 4800), "cut");
  ASSERT_NE(clip, nullptr);
  // The 4800 mono samples take 2 bytes each, 9600 in all; without the last 4800 bytes, 2400 frames
  // remain.
  EXPECT_EQ(clip->samples(), 2400);
}

TEST(AudioClip, MadeInCodeWithBoundedData) {
  engine::LogCapture log;
  // Zero channels, a zero rate and a negative length are each refused.
  EXPECT_EQ(AudioClip::Create("bad", 10, 0, 48000), nullptr);
  EXPECT_EQ(AudioClip::Create("bad", 10, 1, 0), nullptr);
  EXPECT_EQ(AudioClip::Create("bad", -1, 1, 48000), nullptr);

  auto clip = AudioClip::Create("beep", 4, 2, 8000);
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
  std::vector<float> frame{0.5f, -0.5f};
  // The vector holds one stereo frame. Offsets count frames, so 3 is the last that fits in a clip
  // of 4, and 4 would write past the end.
  EXPECT_TRUE(clip->SetData(frame, 3));
  EXPECT_FALSE(clip->SetData(frame, 4));
  EXPECT_FALSE(clip->SetData(frame, -1));
  std::vector<float> all(8);
  EXPECT_TRUE(clip->GetData(all, 0));
  // Frame 3 lies at values 6 and 7, and the frames never set read as silence.
  EXPECT_EQ(all, (std::vector<float>{0, 0, 0, 0, 0, 0, 0.5f, -0.5f}));
  // Ten values are five stereo frames, one more than the clip has.
  std::vector<float> tooMany(10);
  EXPECT_FALSE(clip->GetData(tooMany, 0));
  // Three refused Create calls, two SetData calls and one GetData call log one error apiece.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 6);
}
