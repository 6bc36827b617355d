/*
 * Clamps a group's volume and multiplies the volumes up the parent chain: 0.5 under a 0.5 parent
 * gives 0.25.
 */
#include "engine/audio/audio_mixer_group.h"

#include <algorithm>

namespace engine {

void AudioMixerGroup::SetVolume(float volume) { volume_.store(std::clamp(volume, 0.0f, 1.0f)); }

float AudioMixerGroup::EffectiveVolume() const {
  float gain = 1.0f;
  for (const AudioMixerGroup* g = this; g != nullptr; g = g->parent()) gain *= g->volume();
  return gain;
}

}  // namespace engine
