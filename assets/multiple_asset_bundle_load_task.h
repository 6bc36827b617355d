#pragma once
// The load of a set of bundles with their dependencies: it starts the bundle loads not yet
// started and gathers the loaded bundles.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/asset_bundle.h"
#include "assets/multiple_files_load_task.h"

namespace OSTREL::Addressable {

class MultipleAssetBundleLoadTask : public MultipleFilesLoadTask {
 public:
  MultipleAssetBundleLoadTask(AddressableSystem* system, int64_t totalByteCount);

  std::vector<std::shared_ptr<AssetBundle>> results;

  // Starts, in order, each bundle sub-task that no other request has started; a chain of steps
  // may complete within this call.
  void Start();
  void OnSubTaskSucceed(SingleFileLoadTask& subTask) override;
};

}  // namespace OSTREL::Addressable
