#pragma once
// The authoring view of a 3D sound's range: the container and its minimum and maximum distances.

#include <memory>

#include "engine/core/behaviour.h"

namespace QVLibraryUnitySound {

class QVSoundConfig;

class AudioRangeInspector : public engine::Behaviour {
 public:
  static constexpr float MINDISTANCE = 0.1f;
  static constexpr float MINOFFSET = 1.0f;

  std::shared_ptr<QVSoundConfig> soundContainer;
  float minRadius = 0.0f;
  float maxRadius = 0.0f;

  // Takes the container's distances.
  void InitFunc(const std::shared_ptr<QVSoundConfig>& container);
};

}  // namespace QVLibraryUnitySound
