#pragma once
// The sound state that outlives a single play and decides the volume, pitch, delay and filters of
// every new or running play: the stored mute flags, the run-time values per element and the filter
// overrides. The play container manager owns the one instance.

#include <memory>

#include "sound/disk_game_cache.h"
#include "sound/pass_filter_cache.h"
#include "sound/temporary_game_cache.h"

namespace QVLibraryUnitySound {

class ContainerTreeElement;

class GameSaveCache {
 public:
  // The product of every level's value from the element up to the root, with a new random draw per
  // level; 0 when a stored flag mutes a level's kind or a level is muted for the run.
  float GetVolume(const std::shared_ptr<ContainerTreeElement>& element);
  // The same product for the pitch, without mute.
  float GetPitch(const std::shared_ptr<ContainerTreeElement>& element);
  // The offset plus the delays of the element and its ancestors below the root.
  float GetDelay(const std::shared_ptr<ContainerTreeElement>& element, float offset);
  float GetContainerVolume(const std::shared_ptr<ContainerTreeElement>& element) {
    return mTemporaryGameCache.GetContainerVolume(element);
  }
  float GetContainerPitch(const std::shared_ptr<ContainerTreeElement>& element) {
    return mTemporaryGameCache.GetContainerPitch(element);
  }
  void MuteVolumeTemporary(const std::shared_ptr<ContainerTreeElement>& element);
  void UnMuteVolumeTemporary(const std::shared_ptr<ContainerTreeElement>& element);
  void UnMuteVolumeAllTemporary() { mTemporaryGameCache.SetIsMuteAll(false); }
  void SetVaryVolumeTemporary(const std::shared_ptr<ContainerTreeElement>& element, float volume);
  void SetVaryPitchTemporary(const std::shared_ptr<ContainerTreeElement>& element, float pitch);
  void ResetVolumeTemporary(const std::shared_ptr<ContainerTreeElement>& element);
  void ResetPitchTemporary(const std::shared_ptr<ContainerTreeElement>& element);
  void RecursionResetVolumeAllTemporary() { mTemporaryGameCache.ResetVolumeAll(); }
  void RecursionResetPitchAllTemporary() { mTemporaryGameCache.ResetPitchAll(); }
  PassFilterCache& GetPassFilterCache() { return _passFilterCache; }
  TemporaryGameCache& GetTemporaryGameCache() { return mTemporaryGameCache; }

  static void MuteBGM() { DiskGameCache::MuteBGM(); }
  static void UnMuteBGM() { DiskGameCache::UnMuteBGM(); }
  static void MuteOther() { DiskGameCache::MuteOther(); }
  static void UnMuteOther() { DiskGameCache::UnMuteOther(); }
  static bool IsBGMMute() { return DiskGameCache::IsBGMMute(); }
  static bool IsOtherMute() { return DiskGameCache::IsOtherMute(); }

 private:
  DiskGameCache mDiskGameCache;
  TemporaryGameCache mTemporaryGameCache;
  PassFilterCache _passFilterCache;
};

}  // namespace QVLibraryUnitySound
