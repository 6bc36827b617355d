#pragma once
// The bundles each page needs and their download: computes, per page, the bundles holding its
// scene, the assets its scene script needs, the templates of the objects saved in it and the dress
// textures those objects wear; caches the answer per page until the page's save file changes; and
// is the downloader that runs the download commands and tells observers when one starts and ends.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/arch/i_architecture.h"
#include "engine/core/behaviour.h"
#include "state/required_assets.h"
#include "state/sandbox_records.h"

class SceneRequiredAssetsConfig;
class PrefabRequiredAssetsConfig;

// The doll texture slots the dress lookups walk; the doll library fills the dress slots when it
// starts (until then suits add only their own two textures).
struct DollTextureSlots {
  static inline std::string partsRoot = "Spines/Npc/images/";
  static inline std::vector<std::string> faSlots = {"faD", "faDQL", "faDQR", "faDZ", "faHM", "faHZ",
                                                    "faH", "faL", "faMWL", "faMWR", "faR"};
  static inline std::vector<std::string> shoesSlots = {"shoeL", "shoeR", "shoeLH", "shoeRH", "shoeLC", "shoeRC"};
  static inline std::vector<std::string> requiredDressSlots;
};

class RequiredAssetsManager : public engine::Behaviour, public IRequiredAssetsManager {
 public:
  using RecordPtr = Sandbox::SandboxObjectDataPtr;

  // What the manager asks of the content catalogue and the save files; by default the asset
  // delivery's catalogue and the object system.
  struct Sources {
    std::function<std::optional<std::string>(const std::string& assetPath)> bundleOfAsset;
    std::function<std::optional<std::string>(const std::string& sceneName)> bundleOfScene;
    std::function<bool(const std::string& assetPath)> containsDynamicTexture;
    std::function<bool(const std::string& bundleName)> needsLoad;
    std::function<std::vector<RecordPtr>(PageNumber page)> sceneObjectInfos;
  };

  static constexpr const char* kObjectName = "[RequiredAssetsManager]";
  static constexpr const char* kSceneConfigPath = "RequiredAssetsConfigs/SceneRequiredAssetsConfig.asset";
  static constexpr const char* kPrefabConfigPath = "RequiredAssetsConfigs/PrefabRequiredAssetsConfig.asset";
  static constexpr const char* kSandboxSceneKey = "SandboxScene";

  // The one manager, created on first use on a persistent object.
  static RequiredAssetsManager* instance();
  // Replaces the configurations (none: loaded again on next use).
  static void SetConfigs(SceneRequiredAssetsConfig* scene, PrefabRequiredAssetsConfig* prefab);
  void SetSources(Sources sources) { _sources = std::move(sources); }

  void Awake() override;
  void OnDestroy() override;

  void GetSceneAssetsRequiredAssetBundleNames(PageNumber page, std::vector<std::string>* names) override;
  void GetSceneRequiredAssets(const std::string& sceneName, std::vector<std::string>& assets);
  void GetSceneSandboxObjectInfos(PageNumber page, std::vector<RecordPtr>& records);
  void GetSandboxObjectStaticAssets(const Sandbox::SandboxObjectDataT& record, std::vector<std::string>& assets);
  void GetSandboxObjectDynamicAssets(const Sandbox::SandboxObjectDataT& record, std::vector<std::string>& assets);
  void GetPrefabRequiredAssets(const std::string& prefabPath, std::vector<std::string>& assets);
  void GetCommonAssetsRequiredAssetBundleNames(std::vector<std::string>& names);
  void GetSandboxObjectInfosRequiredAssetBundleNames(std::vector<std::string>& names);
  void GetPrimaryAssetsRequiredAssetBundleNames(std::vector<std::string>& names);
  // Forgets the cached bundles of the pages whose save files were written.
  void OnSceneSaveFilesChanged(const std::vector<std::string>& sceneIds);

  void GetNeedDownloadPrimaryAssetBundleNames(std::vector<std::string>& names) override;
  void GetNeedDownloadAssetBundleNames(std::vector<std::string>& names, const std::vector<PageNumber>& pages) override;
  void DownloadAssetBundles(std::vector<std::string> names, std::function<void(EErrorCode)> onFinish,
                            std::function<void(float)> onProgress) override;
  void DownloadRequiredAssets(std::shared_ptr<DownloadRequiredAssetsCommand> command) override;
  std::shared_ptr<DownloadRequiredAssetsCommand> GetDownloadingRequiredAssets(const std::string& name) override;
  bool IsOtherRequiredAssetsDownloading(const std::string& name) override;
  bool IsRequiredAssetsNeedDownload(const std::string& name) override;
  int RegisterRequiredAssetsCommandChangedObserver(const std::string& name, CommandObserver observer) override;
  void UnregisterRequiredAssetsCommandChangedObserver(const std::string& name, int observerId) override;
  engine::Behaviour* routineHost() override { return this; }

  const std::map<PageNumber, std::vector<std::string>>& cachedBundleNames() const { return _cache; }

 private:
  struct Observer {
    int id;
    CommandObserver observer;
  };
  static Sources DefaultSources(RequiredAssetsManager& self);
  void AppendExpanded(const std::vector<std::string>& paths, std::vector<std::string>& assets);
  void AppendBundleOfAsset(const std::string& path, std::vector<std::string>& names);
  void Notify(const std::string& name, DownloadRequiredAssetsCommand* command, bool started);
  void OnCommandEnded(DownloadRequiredAssetsCommand* command);

  Sources _sources;
  std::map<PageNumber, std::vector<std::string>> _cache;
  std::vector<std::shared_ptr<DownloadRequiredAssetsCommand>> _downloadRequiredAssetsCommands;
  std::map<std::string, std::vector<Observer>> _observers;
  int _lastObserverId = 0;
  std::optional<engine::arch::IUnRegister> _saveListener;
};
