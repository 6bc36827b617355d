#pragma once
// The desktop output: an SDL2 sound device that pulls the mixer's frames on its own thread.

#include <cstdint>

#include "engine/audio/audio_output.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  // Frames per device buffer: about 21 ms at 48 kHz.
  static constexpr int kBufferFrames = 1024;

  ~SdlAudioOutput() override;
  // Opens the default device at the mixer's rate and channel count (SDL converts when the device
  // differs). Without a usable device it logs why and answers false; the game then runs silent.
  bool Open(AudioMixer& mixer) override;
  void Close() override;
  bool IsOpen() const override { return device_ != 0; }

 private:
  static void Pull(void* user, uint8_t* stream, int bytes);

  AudioMixer* mixer_ = nullptr;
  uint32_t device_ = 0;
};

}  // namespace engine
