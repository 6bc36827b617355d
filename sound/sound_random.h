#pragma once
// The random source of the sound library (probability draws, random additions, child picks).
// The game uses one seeded generator; tests install their own source or seed this one.

#include <cstdint>
#include <random>

namespace QVLibraryUnitySound {

class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // A uniform float in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
};

class SeededRandomSource : public IRandomSource {
 public:
  explicit SeededRandomSource(uint32_t seed) : engine_(seed) {}
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;

 private:
  std::mt19937 engine_;
};

}  // namespace QVLibraryUnitySound
