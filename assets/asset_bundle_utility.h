#pragma once
// The loaded bundles by name, and the bundle files on disk: one folder per resource version below
// the local folder, each bundle stored as "<name>_<crc>".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/asset_bundle.h"
#include "assets/main_manifest.h"
#include "assets/single_asset_bundle_load_task.h"
#include "engine/arch/interfaces.h"

namespace OSTREL::Addressable {

struct AssetBundleInfo {
  std::shared_ptr<AssetBundle> assetBundle;
  uint32_t crc = 0;
  std::string resourceVersion;
};

class AssetBundleUtility : public engine::arch::IUtility {
 public:
  // Bundle names with their records, in the order first met.
  using ManifestMap = std::vector<std::pair<std::string, const GroupManifest*>>;

  bool TryGetAssetBundleInMemoryJustByName(const std::string& name, const AssetBundleInfo*& info) const;
  bool IsAssetBundleInMemory(const std::string& name, uint32_t crc, const std::string& resourceVersion) const;
  // An entry of the same name stays; otherwise the bundle is stored and leaves the need-download list.
  void AddAssetBundleToMemory(std::shared_ptr<AssetBundle> bundle, uint32_t crc,
                              const std::string& resourceVersion);
  bool RemoveAssetBundleFromMemory(const std::string& assetBundleName);
  // The requested bundles and the bundles their own dependency lists name (known ones only), each
  // once, dependencies before the bundle; total is the sum of their sizes.
  static ManifestMap GetNeedLoadManifestMap(const MainManifest& mainManifest,
                                            const std::vector<const GroupManifest*>& manifests,
                                            int64_t& totalByteCount);

  // "<local folder>/<version>/<name>_<crc>", creating the folders. Empty (logged) when the version
  // or the bundle name is not a plain name: both come from the server.
  static std::string GetAssetBundleSavePath(const MainManifest& mainManifest, const GroupManifest& manifest);
  // True unless a file "<name>_<crc>" is in the current version folder, another version folder
  // or the application's package.
  bool IsAssetBundleNeedDownload(const std::string& currentVersion, const std::string& name, uint32_t crc);
  // The local-file step of a bundle load: loads the current version's file, else moves a good copy
  // in from an older version folder; bad copies are deleted on the way.
  void LoadFromFile(ISingleAssetBundleLoadTask& task);

  const std::vector<std::string>& NeedDownloadAssetBundles() const { return _needDownloadAssetBundles; }

 private:
  // Loads the file with the manifest's crc and reports success to the task; a bad file is deleted.
  bool TryLoad(const std::string& path, ISingleAssetBundleLoadTask& task, const std::string& logFormat,
               const std::string& version);

  std::unordered_map<std::string, AssetBundleInfo> _memoryAssetBundleInfoDic;
  std::vector<std::string> _needDownloadAssetBundles;
};

}  // namespace OSTREL::Addressable
