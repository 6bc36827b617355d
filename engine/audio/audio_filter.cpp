/*
 * Turns a cut-off, clamped when set, into normalised second-order coefficients. AudioPlayback
 * calls Design for each block it filters and keeps the delay state itself, so a filter holds no
 * signal history.
 */
#include "engine/audio/audio_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_playback.h"

namespace engine {

AudioFilter::AudioFilter(Kind kind) : AudioFilter(kind, kind == Kind::LowPass ? kMaxCutoff : kMinCutoff) {}

AudioFilter::AudioFilter(Kind kind, float cutoff)
    : kind_(kind), cutoff_(std::clamp(cutoff, kMinCutoff, kMaxCutoff)) {}

AudioFilter::~AudioFilter() {
  // Detaching edits this list, so work from a copy.
  std::vector<AudioPlayback*> playbacks = playbacks_;
  for (AudioPlayback* playback : playbacks) playback->RemoveFilter(*this);
}

void AudioFilter::SetCutoffFrequency(float hz) { cutoff_.store(std::clamp(hz, kMinCutoff, kMaxCutoff)); }

AudioFilter::Coefficients AudioFilter::Design(int sampleRate) const {
  // The cookbook second-order sections.
  double cutoff = std::min<double>(cutoff_.load(), 0.49 * sampleRate);
  // At 22050 Hz an open 22000 Hz cut-off arrives here as 10804.5, which keeps w0 below pi and
  // alpha above zero.
  double w0 = 2.0 * std::numbers::pi * cutoff / sampleRate;
  double cosw = std::cos(w0);
  double alpha = std::sin(w0) / (2.0 * kResonanceQ);
  double a0 = 1.0 + alpha;
  double b1 = kind_ == Kind::LowPass ? (1.0 - cosw) / a0 : -(1.0 + cosw) / a0;
  // b1 is negative for a high-pass, yet both outer terms must be positive, hence the absolute
  // value.
  double b0 = std::abs(b1) / 2.0;
  return {b0, b1, b0, -2.0 * cosw / a0, (1.0 - alpha) / a0};
}

}  // namespace engine
