#pragma once
// The high-pass filter component: attenuates the sound of its object's audio sources below the
// cut-off frequency (10 Hz, open, by default).

#include "engine/audio/audio_filter_component.h"

namespace engine {

class AudioHighPassFilter : public AudioFilterComponent<AudioFilter::Kind::HighPass> {};

}  // namespace engine
