#pragma once
// The load of one bundle through its steps: memory, local file, package copy, download.

#include <memory>
#include <string>

#include "assets/single_asset_bundle_load_task.h"

namespace OSTREL::Addressable {

class AssetBundleUtility;

class SingleAssetBundleLoadTask : public ISingleAssetBundleLoadTask {
 public:
  SingleAssetBundleLoadTask(LoadSystem* system, std::string fileName, const MainManifest* mainManifest,
                            const GroupManifest& manifest, bool allowDownload);

  AssetBundleUtility* _utility = nullptr;

  void Start();

  void LoadFromMemory() override;
  void LoadFromFile() override;
  engine::Routine LoadFromApplication() override;
  void OnSucceed() override;
  void OnProgress(int64_t loadedBytes) override;
  void OnLoadFromMemoryFailed() override;
  void OnLoadFromFileFailed(EErrorCode code) override;
  void OnLoadFromApplicationFailed(EErrorCode code) override;
  void OnDownloadSucceed() override;
  void OnDownloadFailed(EErrorCode code) override;
  void Cancel(EErrorCode code) override;

 private:
  // Unloads a bundle held in memory (objects taken from it stay) and forgets it.
  void UnloadFromMemory(const std::string& name);
  // Loads localPath as the bundle and succeeds with it; false when it is not the bundle.
  bool LoadLocalPath(const std::string& logPrefix);
  // Ends the load as damaged content: the bundle failed its checksum where no download can
  // replace it, which no retry mends.
  void FailDamaged(const std::string& source);
};

}  // namespace OSTREL::Addressable
