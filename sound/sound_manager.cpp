#include "sound/sound_manager.h"

#include "engine/core/log.h"
#include "sound/container_base.h"
#include "sound/qv_sound_resources.h"

namespace QVLibraryUnitySound {

std::shared_ptr<ContainerBase> SoundAssetFactory<ContainerBase>::Create(const engine::Json& document) {
  auto it = document.find("mContainerType");
  if (it == document.end() || !it->is_number_integer()) return nullptr;
  return ContainerBase::Create(static_cast<ContainerType>(it->get<int32_t>()));
}

std::optional<engine::Json> SoundManager::LoadDocument(const std::string& path) {
  ISoundAssetLoader* loader = SoundEnvironment::AssetLoader();
  if (!loader || path.empty()) return std::nullopt;
  std::optional<std::string> text = loader->LoadAssetText(path);
  if (!text) return std::nullopt;
  engine::Json document = engine::Json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    engine::Log::Error("QVSound", "sound asset " + path + " is not a JSON object");
    return std::nullopt;
  }
  return document;
}

void SoundManager::ReportUnknownKind(const std::string& path) {
  engine::Log::Error("QVSound", "sound asset " + path + " has an unknown kind");
}

std::shared_ptr<IAudioClip> SoundManager::LoadAudioClip(const std::string& path) {
  ISoundAssetLoader* loader = SoundEnvironment::AssetLoader();
  if (!loader || path.empty()) return nullptr;
  return loader->LoadAudioClip(path);
}

std::shared_ptr<IAudioMixerGroup> SoundManager::GetAssetBundleSubAssetByPathAndName(
    const std::string& path, const std::string& subAssetName) {
  ISoundAssetLoader* loader = SoundEnvironment::AssetLoader();
  if (!loader) return nullptr;
  return loader->LoadMixerGroup(path, subAssetName);
}

void SoundManager::PreloadQVSoundResources() { QVSoundResources::instance(); }

}  // namespace QVLibraryUnitySound
