#include "sound/sound_environment.h"

#include "engine/core/time.h"
#include "sound/qv_sound_resources.h"
#include "sound/runtime_reference_container_manager.h"
#include "sound/sound_global_setting.h"

namespace QVLibraryUnitySound {
namespace {

struct Services {
  std::shared_ptr<ISoundAssetLoader> loader;
  std::shared_ptr<IRandomSource> random;
  std::shared_ptr<IAudioClock> audioClock;
  std::function<std::string()> language;
  bool playing = true;
  SoundSystemLanguage voiceLanguage = SoundSystemLanguage::English;
};

Services& TheServices() {
  static Services services;
  return services;
}

}  // namespace

double RealTimeAudioClock::DspTime() const { return engine::Time::RealtimeSinceStartup(); }

void SoundEnvironment::SetAssetLoader(std::shared_ptr<ISoundAssetLoader> loader) {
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
  if (!s.random) s.random = std::make_shared<SeededRandomSource>(std::random_device{}());
  return *s.random;
}

void SoundEnvironment::SetAudioClock(std::shared_ptr<IAudioClock> clock) {
  TheServices().audioClock = std::move(clock);
}

const IAudioClock& SoundEnvironment::AudioClock() {
  Services& s = TheServices();
  if (!s.audioClock) s.audioClock = std::make_shared<RealTimeAudioClock>();
  return *s.audioClock;
}

void SoundEnvironment::SetLanguageProvider(std::function<std::string()> provider) {
  TheServices().language = std::move(provider);
}

std::string SoundEnvironment::LanguageName() {
  const Services& s = TheServices();
  return s.language ? s.language() : std::string("English");
}

void SoundEnvironment::SetPlaying(bool playing) { TheServices().playing = playing; }
bool SoundEnvironment::IsPlaying() { return TheServices().playing; }

SoundSystemLanguage SoundEnvironment::VoiceLanguage() { return TheServices().voiceLanguage; }
void SoundEnvironment::SetVoiceLanguage(SoundSystemLanguage language) {
  TheServices().voiceLanguage = language;
}

}  // namespace QVLibraryUnitySound
