#pragma once
// The random source of the sound library (probability draws, random additions, child picks). The
// game draws from the engine's one random source; tests install a scripted source.

namespace QVLibraryUnitySound {

class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // A uniform float in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// engine::Random.
class EngineRandomSource : public IRandomSource {
 public:
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
};

}  // namespace QVLibraryUnitySound
