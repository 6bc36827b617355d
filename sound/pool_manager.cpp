/*
 * Moves audio objects between a waiting list and an in-use list, both of which share ownership
 * with whoever holds the object.
 */
#include "sound/pool_manager.h"

#include <algorithm>

#include "sound/audio_object.h"
#include "sound/sound_manager.h"

namespace QVLibraryUnitySound {

// Objects receive this pool's raw address when made and can outlive it through callers' shared
// pointers, so those on both lists are told.
PoolManager::~PoolManager() {
  for (const auto& object : mActiveList) object->ForgetPool();
  for (const auto& object : mInactiveList) object->ForgetPool();
}

std::shared_ptr<AudioObject> PoolManager::Spawn() {
  std::shared_ptr<AudioObject> object = SpawnInPool();
  if (!object) object = std::make_shared<AudioObject>(hostTransform_.Get(), this);
  object->ResetTrans();
  mActiveList.push_back(object);
  return object;
}

// Called directly, this returns an object that is on neither list, which UnSpawn would ignore;
// Spawn adds it to the in-use list.
std::shared_ptr<AudioObject> PoolManager::SpawnInPool() {
  while (!mInactiveList.empty()) {
    std::shared_ptr<AudioObject> object = std::move(mInactiveList.back());
    mInactiveList.pop_back();
    if (object->MakeSureObject()) return object;
  }
  return nullptr;
}

void PoolManager::UnSpawn(const std::shared_ptr<AudioObject>& object) {
  auto it = std::find(mActiveList.begin(), mActiveList.end(), object);
  // A second release of the same object ends here, so it can't wait twice and be handed to two
  // users.
  if (it == mActiveList.end()) return;
  mActiveList.erase(it);
  mInactiveList.push_back(object);
}

// The objects themselves stay on the waiting list for reuse; those without a source are skipped.
void PoolManager::ReleaseAllInActiveAudioClips() {
  for (const auto& object : mInactiveList)
    if (engine::AudioSource* source = object->GetAudioSource()) SoundManager::UnLoadAsset(source);
}

}  // namespace QVLibraryUnitySound
