/*
 * Loads the settings resource on first demand through the installed asset loader and keeps it as a
 * shared singleton. A failed attempt stores nothing, so each later call tries again until one
 * succeeds.
 */
#include "sound/sound_global_setting.h"

#include "engine/core/log.h"
#include "foundation/setting_reader.h"
#include "sound/sound_environment.h"

namespace QVLibraryUnitySound {
namespace {

std::shared_ptr<SoundGlobalSetting>& TheInstance() {
  static std::shared_ptr<SoundGlobalSetting> instance;
  return instance;
}

}  // namespace

std::shared_ptr<SoundGlobalSetting> SoundGlobalSetting::Instance() {
  std::shared_ptr<SoundGlobalSetting>& instance = TheInstance();
  if (instance) return instance;
  ISoundAssetLoader* loader = SoundEnvironment::AssetLoader();
  if (!loader) return nullptr;
  std::optional<std::string> text = loader->LoadResourceText(kResourceName);
  if (!text) return nullptr;
  // The final false turns exceptions off: malformed text gives a discarded value, which the next
  // check catches along with documents that are not objects.
  engine::Json document = engine::Json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    engine::Log::Error(engine::Tagged("QVSound", std::string("damaged built-in resource ") + kResourceName));
    return nullptr;
  }
  auto setting = std::make_shared<SoundGlobalSetting>();
  setting->ReadJson(document);
  setting->name = kResourceName;
  // Stored only once fully read, so a cached instance is complete.
  instance = setting;
  return instance;
}

void SoundGlobalSetting::ResetInstance() { TheInstance().reset(); }

void SoundGlobalSetting::Reset() {
  engine::Log::Message("reset");
  const SettingAsset* game = SettingReader::ScriptableObject();
  // Without game settings, a default-constructed SettingAsset supplies the folder name.
  rootPath = "Assets/Game/" + (game ? game->GameName : SettingAsset().GameName) + "/Audio/";
  audioLog = true;
}

}  // namespace QVLibraryUnitySound
