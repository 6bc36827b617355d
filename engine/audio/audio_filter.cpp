#include "engine/audio/audio_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"

namespace engine {

AudioFilter::AudioFilter(float cutoff, bool enabled) : enabled_(enabled), cutoff_(cutoff) {}

AudioFilter::~AudioFilter() {
  // Detaching edits this list, so work from a copy.
  std::vector<AudioSource*> sources = sources_;
  for (AudioSource* source : sources) source->RemoveFilter(*this);
}

void AudioFilter::SetCutoffFrequency(float hz) { cutoff_.store(std::clamp(hz, kMinCutoff, kMaxCutoff)); }

AudioFilter::Coefficients AudioFilter::Design(int sampleRate) const {
  double cutoff = std::min<double>(cutoff_.load(), 0.49 * sampleRate);
  return DesignAt(cutoff, sampleRate);
}

AudioFilter::Section AudioFilter::SectionAt(double cutoff, int sampleRate) {
  double w0 = 2.0 * std::numbers::pi * cutoff / sampleRate;
  double alpha = std::sin(w0) / (2.0 * kResonanceQ);
  return {std::cos(w0), alpha, 1.0 + alpha};
}

}  // namespace engine
