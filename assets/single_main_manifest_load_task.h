#pragma once
// The load of the main manifest "groups.manifest": from a local file, from the package, or as the
// server's archive "groups.zip" unpacked beside it.

#include <memory>
#include <string>

#include "assets/main_manifest.h"
#include "assets/single_file_load_task.h"

namespace OSTREL::Addressable {

class SingleMainManifestLoadTask : public SingleFileLoadTask {
 public:
  SingleMainManifestLoadTask(LoadSystem* system, std::string fileName, std::string localPath,
                             std::string packPath, std::string packUrl);
  SingleMainManifestLoadTask(LoadSystem* system, std::string fileName, std::string localPath);
  SingleMainManifestLoadTask(LoadSystem* system, std::string fileName, std::string localPath,
                             std::string address);

  // The manifest read; none until a read succeeded.
  std::shared_ptr<MainManifest> result;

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
  // Reads the manifest at the path into `result`; false (with the reason) when it cannot be used.
  bool ReadManifest(const std::string& path, std::string& error);
};

}  // namespace OSTREL::Addressable
