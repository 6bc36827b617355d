#pragma once
// The one entry to delivered content for the game, the launcher and the sound library: whether an
// asset, scene or bundle is in the manifest in use, loading an asset by its content path, loading
// scenes and bundles with their dependencies (downloading when allowed), download speed, resource
// versions, and the two hooks the application sets (free-space check, analytics sink).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "assets/addressable_enums.h"
#include "assets/addressable_manager.h"
#include "assets/asset_bundle.h"
#include "assets/asset_bundle_assets.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"

namespace OSTREL::Addressable {

class MultipleAssetBundleLoadTask;

class AddressableHelper {
 public:
  using Bundles = std::vector<std::shared_ptr<AssetBundle>>;
  using OnBundlesFinished = std::function<void(EErrorCode, const Bundles&)>;
  using OnBytesProgress = std::function<void(const std::string& name, int64_t loaded, int64_t total)>;
  using TrackValue = std::variant<int32_t, int64_t, std::string>;
  using TrackSink = std::function<void(const std::string& eventName, const std::vector<TrackValue>& values)>;

  // The hooks; RequireSpace answers true and Track does nothing while they are unset.
  static void SetRequireSpace(std::function<bool(int64_t byteCount)> requireSpace);
  static void SetTrack(TrackSink track);
  static bool RequireSpace(int64_t byteCount);
  static void Track(EHotUpdateAction action, const std::string& fileName, const std::string& failedReason,
                    int64_t downloadedByteCount);

  static bool IsUsingAssetBundle();
  template <class T>
  static bool ContainsAsset(std::string_view assetPath) {
    return ContainsAssetPath(assetPath);
  }
  static bool ContainsScene(std::string_view sceneName);
  static bool ContainsManifest(std::string_view name);
  static bool TryGetManifestByName(std::string_view name, const GroupManifest*& assetManifest,
                                   const GroupManifest*& sceneManifest);
  static bool TryGetManifestByAsset(std::string_view assetPath, const GroupManifest*& manifest);
  static bool TryGetManifestBySceneName(std::string_view sceneName, const GroupManifest*& manifest);
  static bool IsAssetBundleOrItsDependenciesNeedLoad(std::string_view name);
  static bool IsAssetBundleOrItsDependenciesNeedDownload(std::string_view name);
  static std::string GetDownloadSpeed();
  static std::string GetPackResourceVersion();
  static std::string GetLastResourceVersion();
  // The content path completed (prefix path, "Assets/" paths kept, tag removed) and lower-cased.
  static std::string FixAssetPath(std::string_view assetPath);

  // The asset stored at the content path, or its sub-asset of that name; none when no manifest is
  // in use, the path is unknown, its bundle is not in memory or no sub-asset has the name.
  template <class T>
  static T* LoadAssetAtPath(std::string_view assetPath, std::string_view subAssetName) {
    MainManifest* manifest = AddressableManager::GetMainManifest();
    if (!manifest) return nullptr;
    std::shared_ptr<AssetBundle> bundle;
    std::string storedPath;
    if (!ResolveLoadedAsset(*manifest, FixAssetPath(assetPath), bundle, storedPath)) return nullptr;
    if (subAssetName.empty()) return AssetBundleAssets::LoadAsset<T>(bundle, storedPath);
    for (T* sub : AssetBundleAssets::LoadAssetWithSubAssets<T>(bundle, storedPath))
      if (sub->Name() == subAssetName) return sub;
    return nullptr;
  }
  template <class T>
  static T* LoadFromResources(std::string_view relativeResourcePath) {
    T* asset = engine::Resources::Load<T>(relativeResourcePath);
    if (!asset)
      engine::Log::Error("[Addressable]从Resources加载资源" + std::string(relativeResourcePath) + "失败");
    return asset;
  }

  static engine::Routine LoadSceneAsync(std::string sceneName, std::function<void(EErrorCode)> onError,
                                        engine::LoadSceneMode loadSceneMode, OnBytesProgress onProgress);
  static engine::Routine WaitUtilSceneIsReady(std::string sceneName,
                                              std::function<void(EErrorCode)> onFinished,
                                              OnBytesProgress onProgress);
  static engine::Routine LoadAssetBundle(bool allowDownload, std::string name, OnBundlesFinished onFinished,
                                         OnBytesProgress onProgress);
  static engine::Routine LoadAssetBundles(bool allowDownload, std::vector<std::string> names,
                                          OnBundlesFinished onFinished, OnBytesProgress onProgress);
  static engine::Routine LoadAssetBundles(bool allowDownload, std::shared_ptr<MainManifest> mainManifest,
                                          std::vector<const GroupManifest*> manifests,
                                          OnBundlesFinished onFinished, OnBytesProgress onProgress);

  // Serves Utilities.LoadByRelativePath and its kin, and the asset references of content files
  // (engine::AssetPathResolver), from the manifest in use, for the engine's asset kinds (skeleton
  // data among them), the bounce curve asset and the settings asset types registered below.
  static void InstallUtilitiesAccess();
  template <class T>
  static void RegisterAssetType() {
    RegisterLoader(typeid(T), [](std::string_view path, std::string_view sub) -> engine::Object* {
      return LoadAssetAtPath<T>(path, sub);
    });
  }

 private:
  static bool ContainsAssetPath(std::string_view assetPath);
  // The loaded bundle and stored path of a completed content path (errors logged).
  static bool ResolveLoadedAsset(MainManifest& manifest, const std::string& path,
                                 std::shared_ptr<AssetBundle>& bundle, std::string& storedPath);
  static void RegisterLoader(std::type_index type,
                             std::function<engine::Object*(std::string_view, std::string_view)> loader);
  // The bundle walk behind the two need queries.
  static bool AnyNeeds(std::string_view name, const std::function<bool(const GroupManifest&)>& needs);
  static engine::Routine Poll(std::shared_ptr<MultipleAssetBundleLoadTask> task, OnBundlesFinished onFinished,
                              OnBytesProgress onProgress);
};

}  // namespace OSTREL::Addressable
