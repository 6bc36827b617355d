/*
 * Derives low-pass coefficients for a given cut-off, with both outer terms half of b1, normalised
 * by a0.
 */
#include "engine/audio/audio_low_pass_filter.h"

namespace engine {

AudioFilter::Coefficients AudioLowPassFilter::DesignAt(double cutoff, int sampleRate) const {
  Section s = SectionAt(cutoff, sampleRate);
  double b1 = (1.0 - s.cosw) / s.a0;
  return {b1 / 2.0, b1, b1 / 2.0, -2.0 * s.cosw / s.a0, (1.0 - s.alpha) / s.a0};
}

}  // namespace engine
