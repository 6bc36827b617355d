#pragma once
// The application's packed streaming-assets folder and persistent data folder, taken once on
// first use from the platform information the launcher gave asset delivery.

#include <string>

namespace AssetBundleBrowser {

class Platform {
 public:
  static const std::string& STREAMING_ASSETS_PATH();
  static const std::string& PERSISTENT_DATA_PATH();
};

}  // namespace AssetBundleBrowser
