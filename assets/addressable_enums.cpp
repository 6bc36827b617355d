/*
 * Gives each asset delivery result code the text of its enumerator, for use in messages such as
 * the log line of a failed scene load.
 */
#include "assets/addressable_enums.h"

namespace OSTREL::Addressable {

// The returned pointers are string literals, so callers may keep them and must not free them.
const char* ToString(EErrorCode code) {
  switch (code) {
    case EErrorCode::None: return "None";
    case EErrorCode::AOTMetaDataLoadFailed: return "AOTMetaDataLoadFailed";
    case EErrorCode::DHEPackedDataLoadFailed: return "DHEPackedDataLoadFailed";
    case EErrorCode::DHEUpdateDataLoadFailed: return "DHEUpdateDataLoadFailed";
    case EErrorCode::DHEToAssemblyFailed: return "DHEToAssemblyFailed";
    case EErrorCode::HotUpdateAssemblyLoadFailed: return "HotUpdateAssemblyLoadFailed";
    case EErrorCode::ManifestLost: return "ManifestLost";
    case EErrorCode::BeforeCodeAssetBundleLost: return "BeforeCodeAssetBundleLost";
    case EErrorCode::BeforeGameAssetBundleLost: return "BeforeGameAssetBundleLost";
    case EErrorCode::NetProblem: return "NetProblem";
    case EErrorCode::DiskFull: return "DiskFull";
    case EErrorCode::FileLost: return "FileLost";
    case EErrorCode::Unknown: return "Unknown";
  }
  // Reached only by a number outside the enumerators, such as 13 cast to the type.
  return "Unknown";
}

}  // namespace OSTREL::Addressable
