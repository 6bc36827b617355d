#pragma once
// The services the sound library takes from outside, installed at start-up and replaced by tests:
// the asset loader, the random source, the audio clock, the game's language and whether the
// application is playing. Real time comes from engine::Time's clock source.

#include <functional>
#include <memory>
#include <string>

#include "sound/audio_clock.h"
#include "sound/sound_asset_loader.h"
#include "sound/sound_enums.h"
#include "sound/sound_random.h"

namespace QVLibraryUnitySound {

class SoundEnvironment {
 public:
  // Installing a loader (or none) drops every asset the library cached from the previous one.
  static void SetAssetLoader(std::shared_ptr<ISoundAssetLoader> loader);
  static ISoundAssetLoader* AssetLoader();

  // None goes back to the default generator.
  static void SetRandom(std::shared_ptr<IRandomSource> random);
  static IRandomSource& Random();

  // None goes back to real time since start-up.
  static void SetAudioClock(std::shared_ptr<IAudioClock> clock);
  static const IAudioClock& AudioClock();

  // The game's language as the engine's system-language name ("English", "Chinese", "Hindi" ...),
  // read from the game settings. "English" while no provider is installed.
  static void SetLanguageProvider(std::function<std::string()> provider);
  static std::string LanguageName();

  // False in an authoring preview; the game always plays.
  static void SetPlaying(bool playing);
  static bool IsPlaying();

  // The language for which voice containers last chose their clip; the sound host keeps it current.
  static SoundSystemLanguage VoiceLanguage();
  static void SetVoiceLanguage(SoundSystemLanguage language);
};

}  // namespace QVLibraryUnitySound
