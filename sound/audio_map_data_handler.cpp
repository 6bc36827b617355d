/*
 * Smooths the shared spectrum and waveform of AudioMapDataGenerator and passes them to a material.
 * Each instance keeps its own smoothed copies, so displays can follow the same music at different
 * rates.
 */
#include "sound/audio_map_data_handler.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "sound/audio_map_data_generator.h"

namespace {

// Moves each smoothed value toward its target; rising values by `up`, the others by `down`.
void Follow(std::vector<float>& smoothed, const std::vector<float>& target, float up, float down) {
  size_t count = std::min(smoothed.size(), target.size());
  for (size_t i = 0; i < count; ++i) {
    // Limiting the factor to 0..1 prevents overshoot: from 0.2 toward 0.6 with factor 0.5 gives
    // 0.4.
    float factor = std::clamp(target[i] > smoothed[i] ? up : down, 0.0f, 1.0f);
    smoothed[i] += (target[i] - smoothed[i]) * factor;
  }
}

}  // namespace

void AudioMapDataHandler::Awake() {
  preDBs.assign(AudioMapDataGenerator::SAMPLECOUNT, 0.0f);
  preWaves.assign(AudioMapDataGenerator::SAMPLECOUNT, 0.0f);
}

void AudioMapDataHandler::Update() {
  // The test for a positive sampleOffset also protects the modulo below from zero.
  if (!BeginPlay || sampleOffset <= 0 || !AudioMapDataGenerator::isReady) return;
  if (engine::Time::FrameCount() % sampleOffset != 0) return;
  Follow(preDBs, AudioMapDataGenerator::dBs, bigLerpValue, smallLerpValue);
  Follow(preWaves, AudioMapDataGenerator::waves, bigLerpValue, smallLerpValue);
  // Smoothing has already run, so it continues even without a renderer.
  engine::MeshRenderer* renderer = meshRenderer.Get();
  if (!renderer) return;
  engine::Material* material = renderer->material();
  if (!material) return;
  material->SetFloatArray("_Spectrum", preDBs);
  material->SetFloatArray("_Waves", preWaves);
}
