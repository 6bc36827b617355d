#pragma once
// The two mute flags stored on the device (background music, all other sounds): ints in the
// engine's preference store, 0 muted and 1 unmuted, an absent key reading as unmuted. Every change
// goes to the store at once and every read asks it again.

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

class DiskGameCache {
 public:
  static constexpr const char* prefsName_BGM = "QVSOUNDDISKCACHE_BGM";
  static constexpr const char* prefsName_Other = "QVSOUNDDISKCACHE_OTHER";

  static void MuteBGM();
  static void UnMuteBGM();
  static void MuteOther();
  static void UnMuteOther();
  static bool IsBGMMute();
  static bool IsOtherMute();
  // Effects and voices follow the other flag, background music its own; other kinds are never muted.
  static bool IsMute(ContainerType type);
};

}  // namespace QVLibraryUnitySound
