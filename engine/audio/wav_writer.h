#pragma once
// Writes interleaved float samples as a 16-bit PCM WAV file.

#include <filesystem>
#include <span>
#include <string>

namespace engine {

class WavWriter {
 public:
  // The bytes of a WAV file; empty (and a log line) for bad dimensions. Samples are clipped to
  // -1..1.
  static std::string Encode(std::span<const float> samples, int channels, int sampleRate);
  // Encodes and writes the file atomically.
  static bool Write(const std::filesystem::path& path, std::span<const float> samples, int channels,
                    int sampleRate);
};

}  // namespace engine
