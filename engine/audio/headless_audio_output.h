#pragma once
// An output without a device: each Render call mixes the next frames and moves the audio clock by
// them, so a test steps the clock by rendering, can record what sounded and write it as a WAV.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

class HeadlessAudioOutput : public AudioOutput {
 public:
  bool Open(AudioMixer& mixer) override;
  void Close() override;
  bool IsOpen() const override { return mixer_ != nullptr; }

  // Renders the next frames; the block stays valid until the next call. Empty when closed.
  std::span<const float> Render(int frames);
  // Renders up to the frame at `dspTime` on the audio clock (nothing when the clock is there).
  std::span<const float> RenderUntil(double dspTime);

  // While on, every rendered block is appended to the recording. Off by default, so a long run
  // keeps no memory.
  void SetRecording(bool on) { recording_ = on; }
  // Interleaved frames, the first one rendered at RecordingStartFrame() of the mixer.
  const std::vector<float>& Recording() const { return recorded_; }
  int64_t RecordingStartFrame() const { return recordingStart_; }
  void ClearRecording();
  bool WriteWav(const std::filesystem::path& path) const;

 private:
  AudioMixer* mixer_ = nullptr;
  std::vector<float> block_;
  bool recording_ = false;
  std::vector<float> recorded_;
  int64_t recordingStart_ = 0;
};

}  // namespace engine
