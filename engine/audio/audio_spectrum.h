#pragma once
// Spectrum analysis of a source's recent output: a windowed FFT reduced to band magnitudes.

#include <span>

namespace engine {

enum class FFTWindow {
  Rectangular = 0,
  Triangle = 1,
  Hamming = 2,
  Hanning = 3,
  Blackman = 4,
  BlackmanHarris = 5
};

class AudioSpectrum {
 public:
  // Bands per request: a power of two in this range.
  static constexpr int kMinBands = 64;
  static constexpr int kMaxBands = 8192;

  static bool ValidBandCount(int bands);
  // Transforms 2 x bands.size() time samples (oldest first) into bands.size() magnitudes from 0 Hz
  // up to half the sample rate, scaled so that a full-scale sine at a band's centre reads about 1.
  static void Compute(std::span<const float> samples, FFTWindow window, std::span<float> bands);
};

}  // namespace engine
