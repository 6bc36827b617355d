/*
 * Holds the library's outside services in one static struct that the setters overwrite and the
 * getters read on each call. Replacing the loader also resets three singletons, so what they held
 * from the old loader is dropped. The random source and the language name have fallbacks when
 * nothing is installed, while the loader may stay null and callers must test for it.
 */
#include "sound/sound_environment.h"

#include "engine/core/application.h"
#include "foundation/setting_reader.h"
#include "sound/qv_sound_resources.h"
#include "sound/runtime_reference_container_manager.h"
#include "sound/sound_global_setting.h"

namespace QVLibraryUnitySound {
namespace {

struct Services {
  std::shared_ptr<ISoundAssetLoader> loader;
  std::shared_ptr<IRandomSource> random;
  std::function<std::string()> language;
  SoundSystemLanguage voiceLanguage = SoundSystemLanguage::English;
};

Services& TheServices() {
  static Services services;
  return services;
}

}  // namespace

void SoundEnvironment::SetAssetLoader(std::shared_ptr<ISoundAssetLoader> loader) {
  // The new loader is stored before the resets, so whatever reloads afterwards already reads
  // through it.
  TheServices().loader = std::move(loader);
  QVSoundResources::ResetInstance();
  SoundGlobalSetting::ResetInstance();
  RunTimeReferenceContainerManager::ResetInstance();
}

ISoundAssetLoader* SoundEnvironment::AssetLoader() { return TheServices().loader.get(); }

void SoundEnvironment::SetRandom(std::shared_ptr<IRandomSource> random) {
  TheServices().random = std::move(random);
}

IRandomSource& SoundEnvironment::Random() {
  Services& s = TheServices();
  // The fallback is created on first use and kept, so later calls share one source. SetRandom with
  // null only empties the slot; the next call here fills it again.
  if (!s.random) s.random = std::make_shared<EngineRandomSource>();
  return *s.random;
}

void SoundEnvironment::SetLanguageProvider(std::function<std::string()> provider) {
  TheServices().language = std::move(provider);
}

std::string SoundEnvironment::LanguageName() {
  const Services& s = TheServices();
  if (s.language) return s.language();
  const SettingAsset* setting = SettingReader::ScriptableObject();
  // Without a settings asset the name is that of English.
  return std::string(engine::SystemLanguageName(setting ? setting->Language : engine::SystemLanguage::English));
}

bool SoundEnvironment::IsPlaying() { return engine::Application::IsPlaying(); }

SoundSystemLanguage SoundEnvironment::VoiceLanguage() { return TheServices().voiceLanguage; }
void SoundEnvironment::SetVoiceLanguage(SoundSystemLanguage language) {
  TheServices().voiceLanguage = language;
}

}  // namespace QVLibraryUnitySound
