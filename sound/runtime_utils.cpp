#include "sound/runtime_utils.h"

#include "sound/container_base.h"
#include "sound/container_tree_element.h"
#include "sound/sound_environment.h"
#include "sound/string_extension.h"

namespace QVLibraryUnitySound {

int RuntimeUtils::GetSoundLanguageCount() { return kSoundSystemLanguageMemberCount - 1; }

SoundSystemLanguage RuntimeUtils::SystemLanguageToSoundSystemLanguage(std::string_view engineLanguageName) {
  for (int i = 0; i < kSoundSystemLanguageMemberCount; ++i) {
    auto language = static_cast<SoundSystemLanguage>(i);
    if (EnumName(language) == engineLanguageName) return language;
  }
  return SoundSystemLanguage::English;
}

SoundSystemLanguage RuntimeUtils::GetNowLanguage() {
  return SystemLanguageToSoundSystemLanguage(SoundEnvironment::LanguageName());
}

bool RuntimeUtils::IsControlAll(ExecuteSoundType type) {
  switch (type) {
    case ExecuteSoundType::MuteBGM:
    case ExecuteSoundType::UnMuteBGM:
    case ExecuteSoundType::MuteOther:
    case ExecuteSoundType::UnMuteOther: return true;
    default: return EnumName(type).find("All") != std::string_view::npos;
  }
}

ReferenceAudioClipItemInfo* RuntimeUtils::GetAudioClipItemInfo(const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) return nullptr;
  auto* clips = dynamic_cast<ICanGetAllReferenceAudioClip*>(element->referenceContainer().get());
  return clips ? clips->GetAudioClipItemInfo(-1) : nullptr;
}

float RuntimeUtils::GetTheLimitValue(float value, float min, float max) {
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

float RuntimeUtils::GetNewClipLengthByPitch(float clipLength, float pitch) {
  return pitch <= 0.0f ? clipLength : clipLength / pitch;
}

bool RuntimeUtils::IsNullOrEmpty(std::string_view s) { return s.empty() || StringExtension::LowerIsEqual(s, "null"); }

}  // namespace QVLibraryUnitySound
