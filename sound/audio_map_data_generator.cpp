#include "sound/audio_map_data_generator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDecibelRange = 144.0f;
// The top band has little energy of its own; it follows its neighbour so the display has no gap.
constexpr float kTopBandShare = 0.8f;

}  // namespace

void AudioMapDataGenerator::Awake() {
  dBs.assign(SAMPLECOUNT, 0.0f);
  waves.assign(SAMPLECOUNT, 0.0f);
  _spectrum.assign(SAMPLECOUNT, 0.0f);
}

void AudioMapDataGenerator::Update() {
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  source->GetSpectrumData(_spectrum, 0, fftWindowMode);
  source->GetOutputData(waves, 0);
  for (int i = 0; i < SAMPLECOUNT; ++i) {
    size_t at = static_cast<size_t>(i);
    dBs[at] = SpectrumToDB(_spectrum[at], i);
    waves[at] = waves[at] * 0.5f + 0.5f;
  }
  dBs[SAMPLECOUNT - 1] = dBs[SAMPLECOUNT - 2] * kTopBandShare;
  isReady = true;
}

float AudioMapDataGenerator::SpectrumToDB(float s, int) const {
  if (s == 0.0f) return 0.0f;
  float v = (kDecibelRange - std::fabs(std::log10(s) * multiplyer)) / kDecibelRange;
  if (v < 0.0f) return 0.0f;
  return std::min(v, 1.0f);
}
