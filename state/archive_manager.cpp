#include "state/archive_manager.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "state/archive_data_setting.h"
#include "state/archive_path_provider.h"
#include "state/i_prefs.h"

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
    root = engine::Application::PersistentDataPath() + "/" + name + "/";
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    std::filesystem::create_directories(root, ec);
    if (ec) engine::Log::Error(kTag, "cannot create " + root + ": " + ec.message());
  }
  return root;
}

void ArchiveManager::ResetRootPath() { StoredRootPath().clear(); }

void ArchiveManager::OnInit() {
  _instance = this;
  auto* prefs = GetUtility<IPrefs>();
  if (prefs == nullptr) throw std::logic_error("[ArchiveManager]注册需在[IPrefs]之后");
  _persistentFileTool = GetUtility<IPersistentFile>();
  if (_persistentFileTool == nullptr) throw std::logic_error("[ArchiveManager]注册需在[IPersistentFile]之后");
  auto provider = std::make_shared<ArchivePathProvider>();
  prefs->SetPathProvider(provider);
  _persistentFileTool->SetPathProvider(provider);
}

void ArchiveManager::OnDeinit() {
  if (_instance == this) _instance = nullptr;
}

std::pair<std::vector<IManagedModel*>, std::vector<IManagedCollectionDataModel*>>
ArchiveManager::GetAllModels() {
  if (!modelsListed_) {
    modelsListed_ = true;
    for (engine::arch::IModel* model : GetArchitecture()->GetAllModels()) {
      if (auto* managed = dynamic_cast<IManagedModel*>(model))
        _managedModels.push_back(managed);
      else if (auto* collection = dynamic_cast<IManagedCollectionDataModel*>(model))
        _managedCollectionModels.push_back(collection);
    }
  }
  return {_managedModels, _managedCollectionModels};
}
