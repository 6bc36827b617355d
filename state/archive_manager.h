#pragma once
// The archive system: owns the archive root, the one folder under which the game keeps its own
// files, hands the file utilities their path provider, and saves objects as persistent files.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/arch/abstract_system.h"
#include "state/i_managed_collection_data_model.h"
#include "state/i_managed_model.h"
#include "state/i_persistent_file.h"

class ArchiveManager : public engine::arch::AbstractSystem {
 public:
  // The persistent data path + "/" + the settings' archiveRoot + "/", fixed by its first use for
  // the whole run; the folder is created (with its parents) on every use when it is missing.
  static const std::string& RootPath();
  // Forgets the root so the next use computes it again from the settings (a new run, in tests).
  static void ResetRootPath();

  // The archive manager initialised last; none before.
  static ArchiveManager* Instance() { return _instance; }

  // Hands both to the persistent-file utility while saving is enabled.
  template <class T>
  void Save(std::string_view fileName, const T& object) {
    if (isSaveEnabled) _persistentFileTool->Save(fileName, object);
  }

  // The container's models split by kind, built on first need and then kept.
  std::pair<std::vector<IManagedModel*>, std::vector<IManagedCollectionDataModel*>> GetAllModels();

  bool isSaveEnabled = true;

 protected:
  // Needs the preference and persistent-file utilities registered first: registering it earlier
  // is a broken start-up order (std::logic_error).
  void OnInit() override;
  void OnDeinit() override;

 private:
  bool modelsListed_ = false;
  std::vector<IManagedModel*> _managedModels;
  std::vector<IManagedCollectionDataModel*> _managedCollectionModels;
  IPersistentFile* _persistentFileTool = nullptr;

  static inline ArchiveManager* _instance = nullptr;
};
