#pragma once
// A bundle load for tests: it records the calls the asset system, the download queue and the
// bundle files make on it and ends as the load scheduler's tasks do.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/main_manifest.h"
#include "assets/single_asset_bundle_load_task.h"

namespace OSTREL::Addressable::test {

class FakeLoadTask : public ISingleAssetBundleLoadTask {
 public:
  // The task keeps its own main manifest of that resource version.
  FakeLoadTask(const GroupManifest& m, std::string version)
      : ISingleAssetBundleLoadTask(nullptr, std::string(m.name) + "_" + std::to_string(m.crc), nullptr, m, true),
        ownManifest_(std::make_unique<MainManifest>()) {
    ownManifest_->resourceVersion = std::move(version);
    mainManifest = ownManifest_.get();
  }

  void LoadFromMemory() override { ++memoryLoads; }
  void LoadFromFile() override {}
  engine::Routine LoadFromApplication() override { co_return; }
  void OnSucceed() override {
    succeeded = true;
    isCompleted = isCompletedSuccessfully = true;
  }
  void OnProgress(int64_t bytes) override {
    loadedByteCount = bytes;
    progress.push_back(bytes);
  }
  void OnLoadFromMemoryFailed() override {}
  void OnLoadFromFileFailed(EErrorCode code) override { failed = code; }
  void OnLoadFromApplicationFailed(EErrorCode code) override { failed = code; }
  void OnDownloadSucceed() override { downloadSucceeded = true; }
  void OnDownloadFailed(EErrorCode code) override {
    if (isCompleted) return;
    failed = code;
    errorCode = code;
    isFaulted = isCompleted = true;
  }
  void Cancel(EErrorCode code) override { OnDownloadFailed(code); }

  std::vector<int64_t> progress;
  bool succeeded = false;
  bool downloadSucceeded = false;
  int memoryLoads = 0;
  std::optional<EErrorCode> failed;

 private:
  std::unique_ptr<MainManifest> ownManifest_;
};

}  // namespace OSTREL::Addressable::test
