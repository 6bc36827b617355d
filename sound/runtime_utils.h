#pragma once
// Stateless utilities of the sound runtime: language mapping, the actions that address everything,
// value limits and clip-length arithmetic.

#include <memory>
#include <string_view>

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

class ContainerTreeElement;
class QVSoundConfig;
class ReferenceAudioClipItemInfo;

class RuntimeUtils {
 public:
  // The number of sound languages (Unknown not counted): 42.
  static int GetSoundLanguageCount();
  // The sound language of the same name as the engine language; English when none matches.
  static SoundSystemLanguage SystemLanguageToSoundSystemLanguage(std::string_view engineLanguageName);
  // The sound language of the game's language setting.
  static SoundSystemLanguage GetNowLanguage();
  // True for the four stored-mute types and every type whose name contains "All".
  static bool IsControlAll(ExecuteSoundType type);
  // The clip item in use of a leaf with a clip list; none otherwise.
  static ReferenceAudioClipItemInfo* GetAudioClipItemInfo(
      const std::shared_ptr<ContainerTreeElement>& element);
  // Limited first to at most max, then to at least min.
  static float GetTheLimitValue(float value, float min, float max);
  // The length unchanged for a pitch of 0 or less, else length / pitch.
  static float GetNewClipLengthByPitch(float clipLength, float pitch);
  // True for the empty text and "null" in any letter case: an empty clip item reads "null".
  static bool IsNullOrEmpty(std::string_view s);
  // The fade curves: 0 at the start, 1 once t reaches the duration d.
  static float EvaluateIn(CurveEase ease, float t, float d);
  // For a voice container without a clip in the game's language: true when it already plays its
  // English voice, or switches to it now because it has one.
  static bool HasEnglishVoice(std::string_view elementName, QVSoundConfig* container);
};

}  // namespace QVLibraryUnitySound
