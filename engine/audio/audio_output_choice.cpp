/*
 * Closes both outputs before opening one, then tries the device first and falls back to the
 * headless output.
 */
#include "engine/audio/audio_output_choice.h"

namespace engine {

void AudioOutputChoice::Open(AudioMixer& mixer, bool useDevice) {
  Close();
  if (useDevice && device_.Open(mixer)) return;
  headless_.Open(mixer);
}

void AudioOutputChoice::Close() {
  device_.Close();
  headless_.Close();
}

void AudioOutputChoice::Render(int frames) {
  if (headless_.IsOpen()) headless_.Render(frames);
}

}  // namespace engine
