/*
 * Connects the mixer to an SDL device: Open describes the wanted format and starts the device,
 * whose thread then calls Pull to render straight into SDL's buffer until Close.
 */
#include "engine/audio/sdl_audio_output.h"

#include <SDL.h>

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace engine {

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(AudioMixer& mixer) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(Tagged("Audio", std::string("No audio device: ") + SDL_GetError()));
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = mixer.SampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(mixer.Channels());
  want.samples = kBufferFrames;
  want.callback = &SdlAudioOutput::Pull;
  want.userdata = this;
  // Set before the device is started below, because Pull uses the pointer without a null check.
  mixer_ = &mixer;
  SDL_AudioSpec have{};
  // The final 0 allows no deviation from the wanted format, so Pull can count on float samples in
  // the mixer's channel count.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::Error(Tagged("Audio", std::string("No audio device: ") + SDL_GetError()));
    mixer_ = nullptr;
    // Balances the SDL_InitSubSystem above; Close would return early here, as device_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Log::Message(Tagged("Audio", std::string("Audio device open: ") + SDL_GetCurrentAudioDriver() + ", " +
                                   std::to_string(have.freq) + " Hz"));
  // SDL opens a device paused, so pulls begin only here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Close() {
  if (device_ == 0) return;
  // Closing waits for a running pull to return, so the mixer is no longer used afterwards.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  mixer_ = nullptr;
}

void SdlAudioOutput::Pull(void* user, uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioOutput*>(user);
  // SDL counts bytes, the mixer frames: 8192 bytes of stereo floats are 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float) * self->mixer_->Channels());
  self->mixer_->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
