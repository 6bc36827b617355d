#pragma once
// Lets through what lies above the cut-off frequency and attenuates what lies below it.

#include "engine/audio/audio_filter.h"

namespace engine {

class AudioHighPassFilter : public AudioFilter {
 public:
  // Open by default: the cut-off sits at the bottom of the audible range.
  explicit AudioHighPassFilter(float cutoff = kMinCutoff, bool enabled = true) : AudioFilter(cutoff, enabled) {}

 protected:
  Coefficients DesignAt(double cutoff, int sampleRate) const override;
};

}  // namespace engine
