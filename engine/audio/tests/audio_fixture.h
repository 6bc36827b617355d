#pragma once
// Clips made in code and a headless mixer for the audio tests.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_settings.h"
#include "engine/audio/headless_audio_output.h"

namespace audiotest {

constexpr int kRate = 48000;

// A clip whose frame i holds value(i) on every channel.
template <class F>
std::shared_ptr<engine::AudioClip> MakeClip(int frames, F value, int channels = 1, int rate = kRate) {
  auto clip = engine::AudioClip::Create("made", frames, channels, rate);
  std::vector<float> data(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) data[static_cast<size_t>(i) * channels + c] = value(i);
  clip->SetData(data, 0);
  return clip;
}

inline std::shared_ptr<engine::AudioClip> ConstantClip(int frames, float value = 1.0f) {
  return MakeClip(frames, [=](int) { return value; });
}

// Frame i holds (i + 1) / frames, so every frame is told apart and none is silent.
inline std::shared_ptr<engine::AudioClip> RampClip(int frames) {
  return MakeClip(frames, [=](int i) { return static_cast<float>(i + 1) / frames; });
}

inline std::shared_ptr<engine::AudioClip> SineClip(int frames, double hz, float amplitude = 1.0f) {
  return MakeClip(frames, [=](int i) {
    return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
  });
}

inline double Rms(const std::vector<float>& v, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(v[i]) * v[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// A mono mixer at 48 kHz with a recording headless output, installed as the engine's mixer.
class HeadlessMixer : public ::testing::Test {
 protected:
  explicit HeadlessMixer(int channels = 1) : mixer(kRate, channels) {
    output.Open(mixer);
    output.SetRecording(true);
    engine::AudioSettings::SetMixer(&mixer);
  }
  ~HeadlessMixer() override { engine::AudioSettings::SetMixer(nullptr); }

  // Renders `frames` frames in blocks of `block`, as a device would pull them.
  void RenderFrames(int frames, int block = 1000) {
    while (frames > 0) {
      output.Render(std::min(frames, block));
      frames -= block;
    }
  }
  float At(int64_t frame) const { return output.Recording().at(static_cast<size_t>(frame)); }

  engine::AudioMixer mixer;
  engine::HeadlessAudioOutput output;
};

}  // namespace audiotest
