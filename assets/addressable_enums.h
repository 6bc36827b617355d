#pragma once
// The enumerations of asset delivery: delivery modes, result codes and analytics actions.

#include <cstdint>

namespace OSTREL::Addressable {

enum class EMode : int32_t {
  Development = 0,  // content straight from the project; valid only in the editor
  Local = 1,        // bundles from the local build output folder
  PrivateServer = 2,
  PublicServer = 3,  // as PrivateServer; service requests also carry the device identifier
};

// The launcher shows a network message for NetProblem, a disk-full message for DiskFull and a
// file-damage message for every other non-zero code.
enum class EErrorCode : int32_t {
  None = 0,
  AOTMetaDataLoadFailed = 1,
  DHEPackedDataLoadFailed = 2,
  DHEUpdateDataLoadFailed = 3,
  DHEToAssemblyFailed = 4,
  HotUpdateAssemblyLoadFailed = 5,
  ManifestLost = 6,
  BeforeCodeAssetBundleLost = 7,
  BeforeGameAssetBundleLost = 8,
  NetProblem = 9,
  DiskFull = 10,
  FileLost = 11,
  Unknown = 12,
};

enum class EHotUpdateAction : int32_t {
  DownloadStart = 1,
  DownloadSucceed = 2,
  DownloadFailed = 3,
  UpdateResourceVersion = 4,
};

const char* ToString(EErrorCode code);

}  // namespace OSTREL::Addressable
