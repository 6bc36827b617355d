#pragma once
// A sound in memory: interleaved float samples with their channel count and sample rate, decoded
// from a WAV or OGG file or made in code.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Decoded clips larger than this many samples (all channels) are refused.
  static constexpr long long kMaxSamples = 64LL * 1024 * 1024;
  static constexpr int kMaxChannels = 8;

  // A silent clip of `lengthSamples` frames; none (and a log line) for bad dimensions.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // Decodes a whole sound file held in memory (WAV, OGG Vorbis and the other formats libsndfile
  // reads); none (and a log line) when it cannot be decoded.
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string name);
  // Reads and decodes a file; the clip is named after the file's stem.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Seconds.
  float length() const;
  // Frames per channel.
  int samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }

  // Copies interleaved samples starting at frame `offsetSamples`; the span must fit in the clip.
  // Changing the data of a clip that an open device output plays is not supported.
  bool GetData(std::span<float> data, int offsetSamples) const;
  bool SetData(std::span<const float> data, int offsetSamples);

  // The interleaved samples, frame after frame.
  const std::vector<float>& Data() const { return data_; }

 private:
  AudioClip(std::string name, int samples, int channels, int frequency, std::vector<float> data);

  std::string name_;
  int samples_;
  int channels_;
  int frequency_;
  std::vector<float> data_;
};

}  // namespace engine
