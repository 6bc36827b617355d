#pragma once
// What the container players take from the sound host: pooled audio objects and the delay timer
// for the start delays of grouping containers. The sound host (QVSoundScript) fills it; tests use
// a fake.

#include <functional>
#include <memory>

#include "engine/core/transform.h"
#include "sound/delay_task.h"

namespace QVLibraryUnitySound {

class IAudioObject;

class ISoundPlayerHost {
 public:
  virtual ~ISoundPlayerHost() = default;
  // An audio object under `parent` (outside the host, for 3D sounds) or, for none, under the host.
  virtual std::shared_ptr<IAudioObject> SpawnAudioObject(const engine::Ref<engine::Transform>& parent,
                                                         bool outside) = 0;
  virtual std::shared_ptr<DelayTask> AddDelayTime(int elementId, float seconds,
                                                  std::function<void()> callback) = 0;
  virtual void RemoveDelayTime(const std::shared_ptr<DelayTask>& task) = 0;
};

}  // namespace QVLibraryUnitySound
