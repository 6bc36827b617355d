#pragma once
// The low-pass filter component: attenuates the sound of its object's audio sources above the
// cut-off frequency (22000 Hz, open, by default).

#include "engine/audio/audio_filter_component.h"

namespace engine {

class AudioLowPassFilter : public AudioFilterComponent<AudioFilter::Kind::LowPass> {};

}  // namespace engine
