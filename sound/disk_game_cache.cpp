/*
 * Keeps two mute switches as preference ints and maps a container type to the switch that governs
 * it; no copy is held here, so the next query sees a change.
 */
#include "sound/disk_game_cache.h"

#include "engine/core/prefs.h"

namespace QVLibraryUnitySound {

void DiskGameCache::MuteBGM() { engine::Prefs::SetInt(prefsName_BGM, 0); }
void DiskGameCache::UnMuteBGM() { engine::Prefs::SetInt(prefsName_BGM, 1); }
void DiskGameCache::MuteOther() { engine::Prefs::SetInt(prefsName_Other, 0); }
void DiskGameCache::UnMuteOther() { engine::Prefs::SetInt(prefsName_Other, 1); }
bool DiskGameCache::IsBGMMute() { return engine::Prefs::GetInt(prefsName_BGM, 1) == 0; }
bool DiskGameCache::IsOtherMute() { return engine::Prefs::GetInt(prefsName_Other, 1) == 0; }

bool DiskGameCache::IsMute(ContainerType type) {
  switch (type) {
    case ContainerType::SoundSFX:
    case ContainerType::SoundVoice:
      return IsOtherMute();
    case ContainerType::BGM:
      return IsBGMMute();
    default:
      // Root elements end up here, so a stored flag never silences the root level itself.
      return false;
  }
}

}  // namespace QVLibraryUnitySound
