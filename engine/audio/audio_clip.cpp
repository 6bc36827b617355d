/*
 * Makes clips of interleaved float samples, silent or decoded, and copies ranges of samples in and
 * out of them. Load reads a file and passes its bytes to Decode, which reads them through
 * libsndfile. Create and Decode check the dimensions before calling the private constructor, so a
 * new clip's data_ holds samples_ times channels_ values. Limits count samples over all channels,
 * while lengths and offsets count frames.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/audio/memory_sound_file.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Audio";

bool ValidDimensions(int channels, int frequency) {
  return channels >= 1 && channels <= AudioClip::kMaxChannels && frequency > 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      samples_(samples),
      channels_(channels),
      frequency_(frequency),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
  // Widening to long long before multiplying keeps a huge length from overflowing int and slipping
  // under the limit.
  ENGINE_FAIL_COND_V_MSG(!ValidDimensions(channels, frequency) || lengthSamples < 0 ||
                             static_cast<long long>(lengthSamples) * channels > kMaxSamples,
                         nullptr,
                         Tagged(kTag, "Cannot create clip " + name + ": bad length, channels or frequency"));
  std::vector<float> data(static_cast<size_t>(lengthSamples) * channels, 0.0f);
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), lengthSamples, channels, frequency, std::move(data)));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, std::string name) {
  MemorySoundFile source(bytes);
  SF_INFO info{};
  SNDFILE* file = source.Open(SFM_READ, &info);
  // With no open file, sf_strerror(nullptr) gives the reason the open failed.
  ENGINE_FAIL_COND_V_MSG(file == nullptr, nullptr,
                         Tagged(kTag, "Cannot decode clip " + name + ": " + sf_strerror(nullptr)));
  if (!ValidDimensions(info.channels, info.samplerate)) {
    sf_close(file);
    Log::Error(Tagged(kTag, "Cannot decode clip " + name + ": unsupported channel count or sample rate"));
    return nullptr;
  }
  // The frame count in a header is not trusted: read in blocks until the data ends.
  constexpr sf_count_t kBlockFrames = 4096;
  std::vector<float> data;
  std::vector<float> block(static_cast<size_t>(kBlockFrames) * info.channels);
  while (true) {
    sf_count_t got = sf_readf_float(file, block.data(), kBlockFrames);
    if (got <= 0) break;
    // Checked before the block is appended, so data never grows past kMaxSamples, which also keeps
    // the later frame count within int.
    if (static_cast<long long>(data.size()) + got * info.channels > kMaxSamples) {
      sf_close(file);
      Log::Error(Tagged(kTag, "Cannot decode clip " + name + ": longer than the largest clip allowed"));
      return nullptr;
    }
    data.insert(data.end(), block.begin(), block.begin() + got * info.channels);
  }
  // The error state belongs to the open file, so it must be read before sf_close.
  bool failed = sf_error(file) != SF_ERR_NO_ERROR;
  sf_close(file);
  // Damage partway through keeps the samples read so far; only a failure with no samples at all is
  // refused.
  ENGINE_FAIL_COND_V_MSG(failed && data.empty(), nullptr,
                         Tagged(kTag, "Cannot decode clip " + name + ": damaged data"));
  // Only whole frames were appended, so the division leaves no remainder.
  int frames = static_cast<int>(data.size() / info.channels);
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), frames, info.channels, info.samplerate, std::move(data)));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadFile(path);
  ENGINE_FAIL_COND_V_MSG(!bytes, nullptr, Tagged(kTag, "Cannot read clip file " + path.string()));
  return Decode(*bytes, path.stem().string());
}

// Divides in double so that large frame counts keep their precision until the final rounding;
// 22050 frames at 44100 give 0.5.
float AudioClip::length() const { return static_cast<float>(static_cast<double>(samples_) / frequency_); }

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  // The clamp keeps a negative offset from turning into a huge size_t; the offset itself is
  // rejected just below.
  size_t first = static_cast<size_t>(std::max(offsetSamples, 0)) * channels_;
  // In a stereo clip of 150 frames, offset 100 gives first = 200, so at most 100 of the 300
  // samples can be copied.
  ENGINE_FAIL_COND_V_MSG(offsetSamples < 0 || first + data.size() > data_.size(), false,
                         Tagged(kTag, "GetData outside clip " + name_));
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(first), data.size(), data.begin());
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  size_t first = static_cast<size_t>(std::max(offsetSamples, 0)) * channels_;
  // The whole range is checked before anything is written, so a refused call leaves the clip
  // unchanged, and SetData never makes it longer.
  ENGINE_FAIL_COND_V_MSG(offsetSamples < 0 || first + data.size() > data_.size(), false,
                         Tagged(kTag, "SetData outside clip " + name_));
  std::copy(data.begin(), data.end(), data_.begin() + static_cast<std::ptrdiff_t>(first));
  return true;
}

}  // namespace engine
