/*
 * Ties playback to the component life cycle: Awake attaches the object's filters, OnEnable lets
 * the source play and may start it, and OnDisable withdraws that.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_filter.h"

namespace engine {

AudioSource::AudioSource() { SetPlayable(false); }

void AudioSource::Awake() {
  for (AudioFilter* filter : GetComponents<AudioFilter>()) AddFilter(*filter);
}

void AudioSource::OnEnable() {
  SetPlayable(true);
  if (playOnAwake_ && clip()) Play();
}

void AudioSource::OnDisable() { SetPlayable(false); }

}  // namespace engine
