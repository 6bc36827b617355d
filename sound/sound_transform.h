#pragma once
// The scene transform a play is attached to (3D sounds follow it and end with it). The engine's
// Transform fills this interface; the sound data only carries it from an event to its players.

#include <memory>

namespace QVLibraryUnitySound {

class ISoundTransform {
 public:
  virtual ~ISoundTransform() = default;
};

using SoundTransformPtr = std::shared_ptr<ISoundTransform>;

}  // namespace QVLibraryUnitySound
