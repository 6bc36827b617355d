/*
 * Turns a block of time samples into band magnitudes: Compute weights the samples with a window,
 * transforms them in place and keeps the lower half of the bins. The transform needs a
 * power-of-two size, so Compute relies on a band count that ValidBandCount accepts.
 */
#include "engine/audio/audio_spectrum.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace engine {
namespace {

double WindowAt(FFTWindow window, int n, int size) {
  double x = 2.0 * std::numbers::pi * n / (size - 1);
  switch (window) {
    case FFTWindow::Rectangular:
      return 1.0;
    case FFTWindow::Triangle:
      return 1.0 - std::abs(2.0 * n / (size - 1) - 1.0);
    case FFTWindow::Hamming:
      return 0.54 - 0.46 * std::cos(x);
    case FFTWindow::Hanning:
      return 0.5 * (1.0 - std::cos(x));
    case FFTWindow::Blackman:
      return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x);
    case FFTWindow::BlackmanHarris:
      return 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
  }
  return 1.0;
}

// In-place iterative radix-2 transform; the size is a power of two.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Reorders the elements by bit-reversed index, j counting like i but from the top bit down: for
  // n = 8, 1 trades places with 4 and 3 with 6. The i < j test swaps a pair once, not back again.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (size_t k = 0; k < len / 2; ++k) {
        std::complex<double> u = a[i + k];
        std::complex<double> v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

}  // namespace

bool AudioSpectrum::ValidBandCount(int bands) {
  // A power of two has a single bit set, so 96 is refused: 96 & 95 leaves 64.
  return bands >= kMinBands && bands <= kMaxBands && (bands & (bands - 1)) == 0;
}

void AudioSpectrum::Compute(std::span<const float> samples, FFTWindow window, std::span<float> bands) {
  const int size = static_cast<int>(bands.size() * 2);
  std::vector<std::complex<double>> a(size);
  double windowSum = 0.0;
  for (int n = 0; n < size; ++n) {
    double w = WindowAt(window, n, size);
    windowSum += w;
    a[n] = samples[n] * w;
  }
  Fft(a);
  // A real sine splits evenly between bin k and its mirror in the dropped upper half, hence the
  // factor 2. With a rectangular window of 128 samples, a unit sine at a band's centre gives 2 *
  // 64 / 128 = 1.
  for (size_t k = 0; k < bands.size(); ++k) bands[k] = static_cast<float>(2.0 * std::abs(a[k]) / windowSum);
}

}  // namespace engine
