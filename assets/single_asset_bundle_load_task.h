#pragma once
// What the local-file step of a bundle load needs of its load task: the bundle record, the
// resource version of its manifest, the expected size and the task's outcome calls.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/addressable_enums.h"
#include "assets/asset_bundle.h"
#include "assets/group_manifest.h"

namespace OSTREL::Addressable {

class ISingleAssetBundleLoadTask {
 public:
  virtual ~ISingleAssetBundleLoadTask() = default;
  virtual const GroupManifest& Manifest() const = 0;
  virtual const std::string& ResourceVersion() const = 0;
  virtual int64_t totalByteCount() const = 0;
  virtual void SetResult(std::shared_ptr<AssetBundle> bundle) = 0;
  virtual void OnProgress(int64_t bytes) = 0;
  virtual void OnSucceed() = 0;
  virtual void OnLoadFromFileFailed(EErrorCode code) = 0;
};

}  // namespace OSTREL::Addressable
