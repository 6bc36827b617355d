#pragma once
// The output a run of the game plays through: the sound device where the run wants one and one
// opens, else the output without a device, which the run renders a frame's worth at a time so that
// the sounds it plays still run their course (a machine without sound plays on, silent).

#include "engine/audio/headless_audio_output.h"
#include "engine/audio/sdl_audio_output.h"

namespace engine {

class AudioMixer;

class AudioOutputChoice {
 public:
  // Opens the sound device when `useDevice`; without it, or when no device opens (the one line the
  // device logs says why), the output without a device. `mixer` must outlive the open output.
  void Open(AudioMixer& mixer, bool useDevice);
  // Stops the device's pulls; after it the mixer is no longer used.
  void Close();
  bool IsOpen() const { return device_.IsOpen() || headless_.IsOpen(); }
  // The device plays the mix, pulling frames on its own thread.
  bool OnDevice() const { return device_.IsOpen(); }
  // Mixes the next frames when no device pulls them; nothing on the device or when closed.
  void Render(int frames);

 private:
  SdlAudioOutput device_;
  HeadlessAudioOutput headless_;
};

}  // namespace engine
