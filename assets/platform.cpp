/*
 * Caches two folder paths in function-local statics, so the platform information must be set
 * before the first call; later changes go unnoticed.
 */
#include "assets/platform.h"

#include "assets/constants.h"

namespace AssetBundleBrowser {

const std::string& Platform::STREAMING_ASSETS_PATH() {
  static const std::string path = OSTREL::Addressable::Constants::Platform().streamingAssetsPath;
  return path;
}

const std::string& Platform::PERSISTENT_DATA_PATH() {
  static const std::string path = OSTREL::Addressable::Constants::Platform().persistentDataPath;
  return path;
}

}  // namespace AssetBundleBrowser
