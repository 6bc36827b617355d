#pragma once
// The sound library's log sink: every message of the library goes here with its tag. The game build
// keeps it switched off; when on, messages go to the engine log as "[QVSound/<tag>] message".

#include <string_view>

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

class TreeElement;

class SoundLog {
 public:
  static void Log(std::string_view message, LogTag tag = LogTag::All, const TreeElement* element = nullptr);
  static void LogWarning(std::string_view text, LogTag tag = LogTag::All);
  static void LogError(std::string_view text, LogTag tag = LogTag::All);

  static void SetEnabled(bool enabled);
  static bool Enabled();
};

}  // namespace QVLibraryUnitySound
