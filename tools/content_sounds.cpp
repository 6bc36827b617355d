#include "tools/content_sounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kTag = "ContentSounds";
// A few milliseconds of rise so that no sound starts with a click.
constexpr float kAttackSeconds = 0.004f;

}  // namespace

const std::vector<ContentSounds::Sound>& ContentSounds::All() {
  static const std::vector<Sound> sounds = {
      // A soft pop as a toy is picked up: a short round tone gliding up.
      {"Resources/Sound/Clips/Common_Drag_01.wav", 0.12f, 0.45f, {520.0f, 880.0f, 0.035f, {0.25f}, 0.0f}},
      // A muffled thud as a toy lands: a low tone falling away, with a little noise for the knock.
      {"Resources/Sound/Clips/Common_FallIn_01.wav", 0.25f, 0.6f, {140.0f, 70.0f, 0.06f, {0.3f, 0.1f}, 0.15f}},
      // A gentle chime: a bell-like tone with bright partials that rings out.
      {"Resources/Sound/Clips/Common_Chime_01.wav", 0.8f, 0.35f, {1046.5f, 1046.5f, 0.25f, {0.0f, 0.35f, 0.0f, 0.15f}, 0.0f}},
  };
  return sounds;
}

std::vector<float> ContentSounds::Synthesise(const Sound& sound) {
  const int count = static_cast<int>(std::lround(sound.seconds * kSampleRate));
  std::vector<float> samples(static_cast<size_t>(count > 0 ? count : 0));
  const Tone& tone = sound.tone;
  const double dt = 1.0 / kSampleRate;
  double phase = 0.0;  // in cycles of the fundamental
  uint32_t noiseState = 0x2545F491u;
  double noiseLow = 0.0;
  float peak = 0.0f;
  for (int i = 0; i < count; ++i) {
    const double t = i * dt;
    const double along = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
    // The pitch glides exponentially, as the ear hears a steady slide.
    const double hz = tone.startHz * std::pow(tone.endHz / tone.startHz, along);
    phase += hz * dt;
    double value = std::sin(2.0 * std::numbers::pi * phase);
    for (size_t k = 0; k < tone.overtones.size(); ++k)
      value += tone.overtones[k] * std::sin(2.0 * std::numbers::pi * phase * static_cast<double>(k + 2));
    if (tone.noise > 0.0f) {
      // A fixed noise sequence (xorshift), smoothed into a soft rumble.
      noiseState ^= noiseState << 13;
      noiseState ^= noiseState >> 17;
      noiseState ^= noiseState << 5;
      const double white = static_cast<double>(noiseState) / 4294967295.0 * 2.0 - 1.0;
      noiseLow += (white - noiseLow) * 0.08;
      value += tone.noise * noiseLow * 4.0;
    }
    const double attack = t < kAttackSeconds ? t / kAttackSeconds : 1.0;
    // The last tenth fades to silence so that no sound ends with a click.
    const double tail = along > 0.9 ? (1.0 - along) / 0.1 : 1.0;
    const double envelope = attack * tail * std::exp(-t / tone.decaySeconds);
    samples[static_cast<size_t>(i)] = static_cast<float>(value * envelope);
    peak = std::max(peak, std::abs(samples[static_cast<size_t>(i)]));
  }
  if (peak > 0.0f)
    for (float& s : samples) s *= sound.volume / peak;
  return samples;
}

std::string ContentSounds::Encode(const Sound& sound) {
  return engine::WavWriter::Encode(Synthesise(sound), 1, kSampleRate);
}

bool ContentSounds::WriteAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const Sound& sound : All()) {
    const std::filesystem::path file = contentFolder / sound.contentPath;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!engine::WavWriter::Write(file, Synthesise(sound), 1, kSampleRate)) {
      engine::Log::Error(engine::Tagged(kTag, "cannot write " + file.string()));
      ok = false;
    }
  }
  return ok;
}
