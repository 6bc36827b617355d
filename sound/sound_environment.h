#pragma once
// The services the sound library takes from outside, installed at start-up and replaced by tests:
// the asset loader, the random source and the game's language. The audio clock is the engine's
// (engine::AudioSettings::dspTime), real time and play mode come from the engine too.

#include <functional>
#include <memory>
#include <string>

#include "sound/sound_asset_loader.h"
#include "sound/sound_enums.h"
#include "sound/sound_random.h"

namespace QVLibraryUnitySound {

class SoundEnvironment {
 public:
  // Installing a loader (or none) drops every asset the library cached from the previous one.
  static void SetAssetLoader(std::shared_ptr<ISoundAssetLoader> loader);
  static ISoundAssetLoader* AssetLoader();

  // None goes back to the engine's random source.
  static void SetRandom(std::shared_ptr<IRandomSource> random);
  static IRandomSource& Random();

  // The game's language as the engine's system-language name ("English", "Chinese", "Hindi" ...).
  // Without a provider it is the language of the game's settings asset.
  static void SetLanguageProvider(std::function<std::string()> provider);
  static std::string LanguageName();

  // False in an authoring preview (engine::Application::IsPlaying); the game always plays.
  static bool IsPlaying();

  // The language for which voice containers last chose their clip; the sound host keeps it current.
  static SoundSystemLanguage VoiceLanguage();
  static void SetVoiceLanguage(SoundSystemLanguage language);
};

}  // namespace QVLibraryUnitySound
