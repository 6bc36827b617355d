/*
 * Routes the audio clock and the sample rate to whichever mixer Mixer() picks at the time of the
 * call, so installing another mixer also switches the clock to that mixer's own frame count.
 */
#include "engine/audio/audio_settings.h"

#include "engine/audio/audio_mixer.h"

namespace engine {
namespace {

AudioMixer*& InstalledMixer() {
  static AudioMixer* mixer = nullptr;
  return mixer;
}

AudioMixer& DefaultMixer() {
  static AudioMixer mixer;
  return mixer;
}

}  // namespace

void AudioSettings::SetMixer(AudioMixer* mixer) { InstalledMixer() = mixer; }

AudioMixer& AudioSettings::Mixer() {
  AudioMixer* installed = InstalledMixer();
  return installed ? *installed : DefaultMixer();
}

double AudioSettings::dspTime() { return Mixer().DspTime(); }
int AudioSettings::outputSampleRate() { return Mixer().SampleRate(); }

}  // namespace engine
