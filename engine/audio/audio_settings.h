#pragma once
// The engine's audio clock and the mixer that engine audio sources play through by default.

namespace engine {

class AudioMixer;

class AudioSettings {
 public:
  // The mixer new sources join and the audio clock reads. Until one is installed, a process-wide
  // default mixer serves, which sounds only once an output renders it. The engine does not own an
  // installed mixer; pass nullptr to go back to the default one.
  static void SetMixer(AudioMixer* mixer);
  static AudioMixer& Mixer();

  // The audio clock in seconds: the frames the current mixer has rendered over its sample rate. It
  // moves only as an output renders, so a headless test steps it by rendering.
  static double dspTime();
  static int outputSampleRate();
};

}  // namespace engine
