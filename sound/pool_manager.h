#pragma once
// The pool of audio objects of the sound host: released objects wait for reuse, the one released
// last is used first. It has no size limit and is never trimmed; no object is made in advance.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace QVLibraryUnitySound {

class AudioObject;

class PoolManager {
 public:
  // New objects are made under the host's transform.
  explicit PoolManager(engine::Transform* hostTransform) : hostTransform_(hostTransform) {}
  // Objects still in use no longer come back.
  ~PoolManager();
  PoolManager(const PoolManager&) = delete;
  PoolManager& operator=(const PoolManager&) = delete;

  // A pooled object or a new one, at local position zero, now in use.
  std::shared_ptr<AudioObject> Spawn();
  // The last waiting object whose scene object still exists; dead ones met on the way are dropped.
  std::shared_ptr<AudioObject> SpawnInPool();
  // Only an object in use goes back, to the end of the waiting list.
  void UnSpawn(const std::shared_ptr<AudioObject>& object);
  // Hands the sources of the waiting objects to the library's asset unloading.
  void ReleaseAllInActiveAudioClips();

  const std::vector<std::shared_ptr<AudioObject>>& InactiveList() const { return mInactiveList; }
  const std::vector<std::shared_ptr<AudioObject>>& ActiveList() const { return mActiveList; }

 private:
  engine::Ref<engine::Transform> hostTransform_;
  std::vector<std::shared_ptr<AudioObject>> mInactiveList;
  std::vector<std::shared_ptr<AudioObject>> mActiveList;
};

}  // namespace QVLibraryUnitySound
