#pragma once
// What the low-pass and the high-pass filter components share: a filter of one kind that attaches
// itself to the audio sources of its object and processes only while enabled on an active object.

#include "engine/audio/audio_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"

namespace engine {

template <AudioFilter::Kind K>
class AudioFilterComponent : public Behaviour, public AudioFilter {
 public:
  AudioFilterComponent() : AudioFilter(K) { SetProcessing(false); }

  void Awake() override {
    for (AudioSource* source : GetComponents<AudioSource>()) source->AddFilter(*this);
  }
  void OnEnable() override { SetProcessing(true); }
  void OnDisable() override { SetProcessing(false); }
};

}  // namespace engine
