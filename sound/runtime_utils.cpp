/*
 * Maps languages, classifies actions and does the arithmetic for limits, clip lengths and fades.
 * Language mapping and IsControlAll compare enumeration names, so they depend on the exact texts
 * EnumName returns. No function keeps state of its own, but HasEnglishVoice can switch the
 * container it is given.
 */
#include "sound/runtime_utils.h"

#include <cmath>

#include "engine/core/log.h"
#include "sound/container_base.h"
#include "sound/container_tree_element.h"
#include "sound/sound_environment.h"
#include "sound/sound_voice_container.h"
#include "sound/string_extension.h"

namespace QVLibraryUnitySound {

int RuntimeUtils::GetSoundLanguageCount() { return kSoundSystemLanguageMemberCount - 1; }

SoundSystemLanguage RuntimeUtils::SystemLanguageToSoundSystemLanguage(std::string_view engineLanguageName) {
  for (int i = 0; i < kSoundSystemLanguageMemberCount; ++i) {
    auto language = static_cast<SoundSystemLanguage>(i);
    // The match is exact, including letter case. The loop also covers Unknown, so the name
    // "Unknown" gives Unknown and not English.
    if (EnumName(language) == engineLanguageName) return language;
  }
  return SoundSystemLanguage::English;
}

SoundSystemLanguage RuntimeUtils::GetNowLanguage() {
  return SystemLanguageToSoundSystemLanguage(SoundEnvironment::LanguageName());
}

bool RuntimeUtils::IsControlAll(ExecuteSoundType type) {
  switch (type) {
    // These four address whole groups but have no "All" in their names, so the name test below
    // would miss them.
    case ExecuteSoundType::MuteBGM:
    case ExecuteSoundType::UnMuteBGM:
    case ExecuteSoundType::MuteOther:
    case ExecuteSoundType::UnMuteOther:
      return true;
    default:
      return EnumName(type).find("All") != std::string_view::npos;
  }
}

ReferenceAudioClipItemInfo* RuntimeUtils::GetAudioClipItemInfo(
    const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) return nullptr;
  // A null container also ends here, because a dynamic_cast of null gives null.
  auto* clips = dynamic_cast<ICanGetAllReferenceAudioClip*>(element->referenceContainer().get());
  return clips ? clips->GetAudioClipItemInfo(-1) : nullptr;
}

float RuntimeUtils::GetTheLimitValue(float value, float min, float max) {
  if (value > max) value = max;
  // The lower limit is tested last and wins when the limits cross: value 5 with min 3 and max 1
  // becomes 1, then 3.
  if (value < min) value = min;
  return value;
}

float RuntimeUtils::GetNewClipLengthByPitch(float clipLength, float pitch) {
  // A 6 second clip lasts 3 seconds at pitch 2. The test keeps a zero pitch out of the division
  // and a negative one from giving a negative length.
  return pitch <= 0.0f ? clipLength : clipLength / pitch;
}

bool RuntimeUtils::IsNullOrEmpty(std::string_view s) {
  return s.empty() || StringExtension::LowerIsEqual(s, "null");
}

float RuntimeUtils::EvaluateIn(CurveEase ease, float t, float d) {
  // This also handles a duration of 0 before the division by d, for any t from 0 up.
  if (t >= d) return 1.0f;
  constexpr float kHalfPi = 1.5707964f;
  float x = t / d;
  switch (ease) {
    case CurveEase::Logarithmic1:
      // The formula only reaches about 0.999 at x = 1, so the last hundredth of a second snaps to
      // 1.
      return std::fabs(t - d) < 0.01f ? 1.0f : static_cast<float>(1.0 - std::pow(2.0, -10.0 * x));
    case CurveEase::Sine:
      return (x - 1.0f) * (x - 1.0f) * (x - 1.0f) + 1.0f;
    case CurveEase::Logarithmic2:
      return static_cast<float>(std::sin(static_cast<double>(x * kHalfPi)));
    case CurveEase::Linear:
      return x;
    case CurveEase::SCurve: {
      // Two parabolas meet at the middle: with d = 2, t = 0.5 gives u = 0.5 and 0.125, while t =
      // 1.5 gives u = 1.5 and 0.875.
      float u = t / (d * 0.5f);
      return u < 1.0f ? 0.5f * u * u : -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
    }
    case CurveEase::Exponential1:
      return static_cast<float>(1.0 - std::cos(static_cast<double>(x * kHalfPi)));
    case CurveEase::ReciprocalSine:
      return x * x * x;
    case CurveEase::Exponential2:
      // The power is still about 0.001 at x = 0, so a start at exact silence needs its own case.
      return t == 0.0f ? 0.0f : static_cast<float>(std::pow(2.0, 10.0 * (static_cast<double>(x) - 1.0)));
  }
  return 1.0f;
}

bool RuntimeUtils::HasEnglishVoice(std::string_view, QVSoundConfig* container) {
  auto* voice = dynamic_cast<SoundVoiceContainer*>(container);
  if (!voice) return false;
  if (voice->HasUseEnglishVoice()) {
    engine::Log::Message("使用英语配音");
    return true;
  }
  // With English as the game's language, the missing clip is the English one itself, so there is
  // nothing to fall back to.
  if (GetNowLanguage() == SoundSystemLanguage::English) return false;
  if (voice->GetEnglishClipName().empty()) return false;
  voice->SetUseEnglishVoice(true);
  return true;
}

}  // namespace QVLibraryUnitySound
