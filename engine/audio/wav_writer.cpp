/*
 * Turns interleaved float samples into a 16-bit WAV image in memory with libsndfile, then hands
 * the finished bytes to an atomic file write. Encoding comes first as a whole, so a failure there
 * never touches the target path.
 */
#include "engine/audio/wav_writer.h"

#include "engine/audio/memory_sound_file.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Audio";

}  // namespace

std::string WavWriter::Encode(std::span<const float> samples, int channels, int sampleRate) {
  // The channel test must come first: it keeps the modulo from dividing by zero. Five samples in
  // two channels are refused, while an empty span passes.
  ENGINE_FAIL_COND_V_MSG(channels < 1 || sampleRate <= 0 || samples.size() % channels != 0, {},
                         Tagged(kTag, "Cannot write WAV: bad channel count, sample rate or sample count"));
  MemorySoundFile target;
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = sampleRate;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = target.Open(SFM_WRITE, &info);
  ENGINE_FAIL_COND_V_MSG(file == nullptr, {},
                         Tagged(kTag, std::string("Cannot write WAV: ") + sf_strerror(nullptr)));
  // Values beyond full scale are clipped rather than wrapped around.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  sf_count_t frames = static_cast<sf_count_t>(samples.size() / channels);
  sf_count_t written = sf_writef_float(file, samples.data(), frames);
  // Closing completes the WAV header, so it must precede TakeBytes. It also precedes the check, so
  // a short write does not leak the handle.
  sf_close(file);
  ENGINE_FAIL_COND_V_MSG(written != frames, {}, Tagged(kTag, "Cannot write WAV: encoder stopped early"));
  return target.TakeBytes();
}

bool WavWriter::Write(const std::filesystem::path& path, std::span<const float> samples, int channels,
                      int sampleRate) {
  std::string bytes = Encode(samples, channels, sampleRate);
  if (bytes.empty()) return false;
  return WriteFileAtomic(path, bytes);
}

}  // namespace engine
