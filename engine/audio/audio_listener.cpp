#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Read by the output's thread while the main thread sets it.
std::atomic<float> s_volume{1.0f};
}  // namespace

float AudioListener::volume() { return s_volume.load(); }

void AudioListener::SetVolume(float volume) { s_volume.store(std::clamp(volume, 0.0f, 1.0f)); }

}  // namespace engine
