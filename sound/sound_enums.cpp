/*
 * Turns enumeration values into text, by table for four enumerations and through the engine's own
 * names for languages. Each table is indexed by the numeric value, so its order has to follow the
 * declaration. A value outside the range gives an empty view, which callers can compare or print
 * like any other name.
 */
#include "sound/sound_enums.h"

#include <array>

#include "engine/core/application.h"

namespace QVLibraryUnitySound {
namespace {

// N is deduced from the table, so the bound follows its size. The negative test comes before the
// cast, which would turn -1 into a huge index. The views point at string literals and stay valid
// for the whole run.
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t value) {
  if (value < 0 || static_cast<size_t>(value) >= N) return {};
  return names[static_cast<size_t>(value)];
}

constexpr std::array<std::string_view, 5> kLogTagNames = {"All", "SystemLog", "EventLog", "SoundLog",
                                                          "TestLog"};

// Adding a container type means adding its name at the same position and raising the array size.
constexpr std::array<std::string_view, 11> kContainerTypeNames = {"Root",
                                                                  "ActorMixer",
                                                                  "SwitchContainer",
                                                                  "RandomContainer",
                                                                  "SequenceContainer",
                                                                  "BlendContainer",
                                                                  "SoundSFX",
                                                                  "SoundVoice",
                                                                  "SoundEmpty",
                                                                  "BGM",
                                                                  "AudioClipContainer"};

constexpr std::array<std::string_view, 2> kDiscardTypeNames = {"DiscardOldest", "DiscardNewest"};

// Value 10 gives "ResetVolumeAll". RuntimeUtils::IsControlAll searches these texts for "All", so a
// changed name can change which actions address everything.
constexpr std::array<std::string_view, 28> kExecuteSoundTypeNames = {
    "Play",   "Stop",      "StopAll",     "Pause",          "PauseAll",  "Resume",      "ResumeAll",
    "Break",  "SetVolume", "ResetVolume", "ResetVolumeAll", "SetPitch",  "ResetPitch",  "ResetPitchAll",
    "Mute",   "UnMute",    "UnMuteAll",   "MuteBGM",        "UnMuteBGM", "MuteOther",   "UnMuteOther",
    "SetLPF", "ResetLPF",  "ResetLPFAll", "SetHPF",         "ResetHPF",  "ResetHPFAll", "Null"};

}  // namespace

std::string_view EnumName(LogTag value) { return NameAt(kLogTagNames, static_cast<int32_t>(value)); }
std::string_view EnumName(ContainerType value) {
  return NameAt(kContainerTypeNames, static_cast<int32_t>(value));
}
std::string_view EnumName(DiscardType value) {
  return NameAt(kDiscardTypeNames, static_cast<int32_t>(value));
}
std::string_view EnumName(ExecuteSoundType value) {
  return NameAt(kExecuteSoundTypeNames, static_cast<int32_t>(value));
}
// The sound library's languages are the engine's up to ChineseTraditional, then Unknown.
std::string_view EnumName(SoundSystemLanguage value) {
  // Unknown is handled before the range test, which would otherwise reject it as lying past
  // ChineseTraditional. The final cast relies on both enumerations numbering the languages alike.
  int32_t v = static_cast<int32_t>(value);
  if (v == static_cast<int32_t>(SoundSystemLanguage::Unknown)) return "Unknown";
  if (v < 0 || v > static_cast<int32_t>(engine::SystemLanguage::ChineseTraditional)) return {};
  return engine::SystemLanguageName(static_cast<engine::SystemLanguage>(v));
}

}  // namespace QVLibraryUnitySound
