/*
 * Declares the enumerations shared by containers, players and events, plus the lookup from value
 * to name. Several values do more than label: they index name tables, drive a loop over all
 * languages or select a branch in a player. Inserting a member in the middle therefore shifts the
 * meaning of the later numbers.
 */
#pragma once
// The enumerations of the sound library, with the names the runtime compares and prints.

#include <cstdint>
#include <string_view>

namespace QVLibraryUnitySound {

enum class LogTag : int32_t { All = 0, SystemLog = 1, EventLog = 2, SoundLog = 3, TestLog = 4 };

// The values 0 to 10 index the container name table, so they must stay gapless and in the same
// order there.
enum class ContainerType : int32_t {
  Root = 0,
  ActorMixer = 1,
  SwitchContainer = 2,
  RandomContainer = 3,
  SequenceContainer = 4,
  BlendContainer = 5,
  SoundSFX = 6,
  SoundVoice = 7,
  SoundEmpty = 8,
  BGM = 9,
  AudioClipContainer = 10,
};

enum class AudioTreeType : int32_t { Root = 0, Mixers = 1, Containers = 2 };
enum class AudioMixerType : int32_t { Root = 0, Mixer = 1, GroupMaster = 2, Group = 3 };
enum class SoundEventType : int32_t { EventFolder = 0, SoundEvent = 1 };

enum class PlayModeType : int32_t { Step = 0, Continue = 1 };
enum class RandomMode : int32_t { Order = 0, AllowRepeats = 1, DisableRepeats = 2 };
// SequenceContainerPlayer::GetAChild has one case per member; a new member without a case would
// play child 0 every time.
enum class SequenceMode : int32_t { Order = 0, Reverse = 1 };
enum class DiscardType : int32_t { DiscardOldest = 0, DiscardNewest = 1 };
enum class LoopsType : int32_t { Inifinite = 0, NoOfLoops = 1 };

// Stored with a 3D record; the runtime does not read it.
enum class RolloffCurveType : int32_t { CustomRolloff = 0, SpatialBlend = 1, ReverbZoneMix = 2, Spread = 3 };

// RuntimeUtils::EvaluateIn defines the shapes, and they do not follow from the names: Sine is a
// cubic that starts fast, ReciprocalSine is x cubed, and Logarithmic2 is a quarter sine wave. A
// member without a case there evaluates to 1, which means no fade.
enum class CurveEase : int32_t {
  Logarithmic1 = 0,
  Sine = 1,
  Logarithmic2 = 2,
  Linear = 3,
  SCurve = 4,
  Exponential1 = 5,
  ReciprocalSine = 6,
  Exponential2 = 7,
};

// Numbered from 0 without gaps, because the name lookup casts every integer below the member count
// to this type.
enum class SoundSystemLanguage : int32_t {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  // The fallback when an engine language name matches no member, and the language of the spare
  // voice.
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  // Must stay last: GetSoundLanguageCount leaves it out by subtracting 1 from the member count.
  Unknown,
};
// ChineseTraditional is 41 and Unknown 42, which makes 43 members. Kept by hand, so a new language
// has to raise it, or the lookup never reaches the last member.
inline constexpr int kSoundSystemLanguageMemberCount = 43;

// Apart from the BGM and Other mutes, a type addresses everything exactly when its name contains
// "All", so naming a new member also decides its reach.
enum class ExecuteSoundType : int32_t {
  Play = 0,
  Stop = 1,
  StopAll = 2,
  Pause = 3,
  PauseAll = 4,
  Resume = 5,
  ResumeAll = 6,
  Break = 7,
  SetVolume = 8,
  ResetVolume = 9,
  ResetVolumeAll = 10,
  SetPitch = 11,
  ResetPitch = 12,
  ResetPitchAll = 13,
  Mute = 14,
  UnMute = 15,
  UnMuteAll = 16,
  MuteBGM = 17,
  UnMuteBGM = 18,
  MuteOther = 19,
  UnMuteOther = 20,
  SetLPF = 21,
  ResetLPF = 22,
  ResetLPFAll = 23,
  SetHPF = 24,
  ResetHPF = 25,
  ResetHPFAll = 26,
  Null = 27,
};

enum class SetValueType : int32_t { Relative = 0, Absolute = 1 };
enum class SubEventState : int32_t { Default = 0, Start = 1, Pause = 2, End = 3 };
enum class EventSpecialState : int32_t { Normal = 0, Pause = 1, Stop = 2 };
enum class TimeDelayState : int32_t { NoStart = 0, Started = 1, Finished = 2 };

// Only the first value is written out and the rest count up from it, so SelectEventByID is 12.
// There is no EnumName overload for this type.
enum class CodeEventType : int32_t {
  SelectAudioElement = 0,
  MultipleSoundSelection,
  SelectEvent,
  SelectSubEvent,
  ClearSelectSubEvent,
  OnlySetContainerInspector,
  ClearSelectContainer,
  ClearSelectEvent,
  UpdateContainerSoundWindow,
  RefreshSubContainerTreeView,
  RefreshSoundTree,
  ClearTempCache,
  SelectEventByID,
  OnDataChange_EventListAsset,
  OnDataChange_ContainerAndMixer,
  OnDataChange_Container,
  OnDataChange_MixerListAsset,
  OnDataChange_Event,
  OnDataChange_SubEvent,
  CreateContainer,
  DeleteContainer,
  EventBindContainer,
  RenameContainer,
  RefreshAllContainerEventMap,
  DeleteEvent,
  RenameMixer,
  DeleteMixer,
  RefreshAllMixerContainerMap,
};

// Enumeration names as written above; "" for a value outside the enumeration.
std::string_view EnumName(LogTag value);
// The argument's type picks the table; a plain integer does not convert to a scoped enumeration
// and needs a cast first.
std::string_view EnumName(ContainerType value);
std::string_view EnumName(DiscardType value);
std::string_view EnumName(ExecuteSoundType value);
std::string_view EnumName(SoundSystemLanguage value);

}  // namespace QVLibraryUnitySound
