/*
 * Works out the volume, pitch and delay of a container element by walking from it up through its
 * parents. Volume and pitch multiply one factor per level, taken from the temporary cache when it
 * has a value and otherwise from the element itself; delays are added. The reads also write: a
 * level without a cached value is registered in the temporary cache on the way. The temporary
 * setters change that same cache, so they affect later reads of the element and of its
 * descendants.
 */
#include "sound/game_save_cache.h"

#include "sound/container_base.h"
#include "sound/container_tree_element.h"

namespace QVLibraryUnitySound {
namespace {

// The cast gives null for a missing parent as well as for one of another type; either ends the
// walk upward.
std::shared_ptr<ContainerTreeElement> ParentElement(const std::shared_ptr<ContainerTreeElement>& element) {
  return std::dynamic_pointer_cast<ContainerTreeElement>(element->parent());
}

}  // namespace

float GameSaveCache::GetVolume(const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) return 1.0f;
  // One muted level makes the whole product 0, so the levels above need not be visited.
  if (DiskGameCache::IsMute(element->containerType)) return 0.0f;
  float level = 1.0f;
  if (element->containerType != ContainerType::Root) {
    if (std::optional<float> volume = mTemporaryGameCache.GetVolume(element->m_ID)) {
      level = *volume;
    } else {
      mTemporaryGameCache.TryRegisterSoundCache(element, false);
      level = element->GetVolumeAdd();
    }
  }
  std::shared_ptr<ContainerTreeElement> parent = ParentElement(element);
  // A level of 0.5 under a parent of 0.8 and a root of 1 gives 0.4.
  return parent ? level * GetVolume(parent) : level;
}

float GameSaveCache::GetPitch(const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) return 1.0f;
  // There is no special case for the root here, so its pitch takes part in the product, while its
  // volume counts as 1.
  float level;
  if (std::optional<float> pitch = mTemporaryGameCache.GetPitch(element->m_ID)) {
    level = *pitch;
  } else {
    mTemporaryGameCache.TryRegisterSoundCache(element, false);
    level = element->GetPitchAdd();
  }
  std::shared_ptr<ContainerTreeElement> parent = ParentElement(element);
  return parent ? level * GetPitch(parent) : level;
}

float GameSaveCache::GetDelay(const std::shared_ptr<ContainerTreeElement>& element, float offset) {
  if (!element) return 0.0f;
  float delay = offset;
  std::shared_ptr<ContainerTreeElement> level = element;
  while (level) {
    if (std::shared_ptr<ContainerBase> container = level->referenceContainer())
      delay += container->ContainerDelay();
    level = ParentElement(level);
    // The test follows the step upward, so the root's delay is left out: offset 0.2 with delays
    // 0.5 and 0.1 below the root gives 0.8.
    if (level && level->containerType == ContainerType::Root) break;
  }
  return delay;
}

void GameSaveCache::MuteVolumeTemporary(const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) return;
  // An element the cache does not hold yet is registered as already muted.
  if (mTemporaryGameCache.Contains(element->m_ID))
    mTemporaryGameCache.SetIsMute(element->m_ID, true);
  else
    mTemporaryGameCache.TryRegisterSoundCache(element, true);
}

void GameSaveCache::UnMuteVolumeTemporary(const std::shared_ptr<ContainerTreeElement>& element) {
  if (element && element->referenceContainer()) mTemporaryGameCache.SetIsMute(element->m_ID, false);
}

void GameSaveCache::SetVaryVolumeTemporary(const std::shared_ptr<ContainerTreeElement>& element,
                                           float volume) {
  if (element) mTemporaryGameCache.SetVolume(element, volume);
}

void GameSaveCache::SetVaryPitchTemporary(const std::shared_ptr<ContainerTreeElement>& element, float pitch) {
  if (element) mTemporaryGameCache.SetPitch(element, pitch);
}

void GameSaveCache::ResetVolumeTemporary(const std::shared_ptr<ContainerTreeElement>& element) {
  if (element) mTemporaryGameCache.ResetVolume(element->m_ID);
}

void GameSaveCache::ResetPitchTemporary(const std::shared_ptr<ContainerTreeElement>& element) {
  if (element) mTemporaryGameCache.ResetPitch(element->m_ID);
}

}  // namespace QVLibraryUnitySound
