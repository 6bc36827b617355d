// A sound asset document (JSON) of every kind, and the sound library's global settings, as read
// from the content.
#include <memory>
#include <optional>
#include <string>

#include "fuzz/fuzz_target.h"
#include "sound/container_base.h"
#include "sound/event_list_asset.h"
#include "sound/mixer_list_asset.h"
#include "sound/qv_sound_resources.h"
#include "sound/sound_environment.h"
#include "sound/sound_event.h"
#include "sound/sound_global_setting.h"
#include "sound/sound_manager.h"
#include "sound/tree_asset.h"

namespace {

using namespace QVLibraryUnitySound;

constexpr const char* kPath = "Audio/Fuzz.asset";

// Serves the fuzz input as the one asset and the one resource; every other path is absent, so an
// asset that names others cannot loop back to itself.
class InputLoader : public ISoundAssetLoader {
 public:
  explicit InputLoader(std::string text) : _text(std::move(text)) {}
  std::optional<std::string> LoadAssetText(const std::string& path) override {
    if (path == kPath) return _text;
    return std::nullopt;
  }
  std::optional<std::string> LoadResourceText(const std::string&) override { return _text; }
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string&) override { return nullptr; }
  std::shared_ptr<engine::AudioMixerGroup> LoadMixerGroup(const std::string&, const std::string&) override {
    return nullptr;
  }

 private:
  std::string _text;
};

}  // namespace

MOSSFOLD_FUZZ_TARGET(sound_asset) {
  SoundEnvironment::SetAssetLoader(std::make_shared<InputLoader>(std::string(input)));
  (void)SoundManager::LoadAsset<SoundEvent>(kPath);
  (void)SoundManager::LoadAsset<ContainerBase>(kPath);
  (void)SoundManager::LoadAsset<EventListAsset>(kPath);
  (void)SoundManager::LoadAsset<MixerListAsset>(kPath);
  (void)SoundManager::LoadAsset<TreeAsset>(kPath);
  (void)SoundManager::LoadAsset<QVSoundResources>(kPath);
  SoundGlobalSetting::ResetInstance();
  (void)SoundGlobalSetting::Instance();
  SoundGlobalSetting::ResetInstance();
  SoundEnvironment::SetAssetLoader(nullptr);
}
