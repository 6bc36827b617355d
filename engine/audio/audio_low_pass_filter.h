#pragma once
// Lets through what lies below the cut-off frequency and attenuates what lies above it.

#include "engine/audio/audio_filter.h"

namespace engine {

class AudioLowPassFilter : public AudioFilter {
 public:
  // Open by default: the cut-off sits at the top of the audible range.
  explicit AudioLowPassFilter(float cutoff = kMaxCutoff, bool enabled = true) : AudioFilter(cutoff, enabled) {}

 protected:
  Coefficients DesignAt(double cutoff, int sampleRate) const override;
};

}  // namespace engine
