#pragma once
// The load of one bundle: the bundle record it loads, and the loaded bundle once it succeeded.
// The steps of the load (memory, local file, package, download) are its kind's to implement.

#include <memory>
#include <string>

#include "assets/asset_bundle.h"
#include "assets/group_manifest.h"
#include "assets/single_file_load_task.h"

namespace OSTREL::Addressable {

class ISingleAssetBundleLoadTask : public SingleFileLoadTask {
 public:
  ISingleAssetBundleLoadTask(LoadSystem* system, std::string fileName, const MainManifest* mainManifest,
                             const GroupManifest& manifest, bool allowDownload);

  // The task's own copy of the record, so that it may outlive the manifest.
  GroupManifestCopy manifest;
  std::shared_ptr<AssetBundle> result;

  // The resource version of the main manifest the bundle belongs to; empty without one.
  const std::string& ResourceVersion() const;
};

}  // namespace OSTREL::Addressable
