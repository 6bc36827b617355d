/*
 * Sets up what bundle loads have in common: their own record copy, the expected size and the
 * resource version.
 */
#include "assets/single_asset_bundle_load_task.h"

#include "assets/main_manifest.h"

namespace OSTREL::Addressable {

ISingleAssetBundleLoadTask::ISingleAssetBundleLoadTask(LoadSystem* owner, std::string name,
                                                       const MainManifest* main, const GroupManifest& bundle,
                                                       bool download)
    : SingleFileLoadTask(owner, std::move(name)), manifest(bundle) {
  mainManifest = main;
  allowDownload = download;
  totalByteCount = manifest->size;
}

const std::string& ISingleAssetBundleLoadTask::ResourceVersion() const {
  // The result is a reference, so the empty text needs storage that outlives the call.
  static const std::string kNone;
  return mainManifest ? mainManifest->resourceVersion : kNone;
}

}  // namespace OSTREL::Addressable
