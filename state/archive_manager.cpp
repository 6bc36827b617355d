#include "state/archive_manager.h"

#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "state/archive_data_setting.h"
#include "state/persistent_data_path.h"

namespace {

constexpr const char* kTag = "ArchiveManager";
constexpr const char* kDefaultRoot = "game";

std::string& StoredRootPath() {
  static std::string path;
  return path;
}

}  // namespace

const std::string& ArchiveManager::RootPath() {
  std::string& root = StoredRootPath();
  if (root.empty()) {
    std::string name = ArchiveDataSetting::Get().archiveRoot;
    // The name becomes a folder: it must stay inside the persistent data path.
    if (!engine::IsPlainName(name)) {
      engine::Log::Error(
          kTag, "archiveRoot '" + name + "' is not a plain folder name; using '" + kDefaultRoot + "'");
      name = kDefaultRoot;
    }
    root = PersistentDataPath::Get() + "/" + name + "/";
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    std::filesystem::create_directories(root, ec);
    if (ec) engine::Log::Error(kTag, "cannot create " + root + ": " + ec.message());
  }
  return root;
}

void ArchiveManager::ResetRootPath() { StoredRootPath().clear(); }
