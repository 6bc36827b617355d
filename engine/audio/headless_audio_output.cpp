/*
 * Drives the mixer by explicit calls instead of a device thread. Open binds the mixer, Render
 * pulls frames into a reused block and appends them to the recording when that is on, and
 * RenderUntil turns a clock time into a frame count for Render.
 */
#include "engine/audio/headless_audio_output.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"

namespace engine {

bool HeadlessAudioOutput::Open(AudioMixer& mixer) {
  mixer_ = &mixer;
  ClearRecording();
  return true;
}

void HeadlessAudioOutput::Close() { mixer_ = nullptr; }

std::span<const float> HeadlessAudioOutput::Render(int frames) {
  ENGINE_FAIL_COND_V_MSG(!mixer_, {}, Tagged("Audio", "Render on a closed headless output"));
  if (frames <= 0) return {};
  // While nothing is recorded the start follows the clock, so frames rendered before recording was
  // switched on do not count towards it.
  if (recorded_.empty()) recordingStart_ = mixer_->RenderedFrames();
  block_.resize(static_cast<size_t>(frames) * mixer_->Channels());
  mixer_->Render(block_.data(), frames);
  if (recording_) recorded_.insert(recorded_.end(), block_.begin(), block_.end());
  return block_;
}

std::span<const float> HeadlessAudioOutput::RenderUntil(double dspTime) {
  ENGINE_FAIL_COND_V_MSG(!mixer_, {}, Tagged("Audio", "Render on a closed headless output"));
  int64_t frames = mixer_->FrameAt(dspTime) - mixer_->RenderedFrames();
  // A time already passed gives a negative count, which becomes 0, and Render then returns an
  // empty block without moving the clock.
  return Render(static_cast<int>(std::clamp<int64_t>(frames, 0, std::numeric_limits<int>::max())));
}

void HeadlessAudioOutput::ClearRecording() {
  recorded_.clear();
  recordingStart_ = mixer_ ? mixer_->RenderedFrames() : 0;
}

bool HeadlessAudioOutput::WriteWav(const std::filesystem::path& path) const {
  ENGINE_FAIL_COND_V_MSG(!mixer_, false, Tagged("Audio", "WriteWav on a closed headless output"));
  return WavWriter::Write(path, recorded_, mixer_->Channels(), mixer_->SampleRate());
}

}  // namespace engine
