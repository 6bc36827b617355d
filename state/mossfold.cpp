#include "state/mossfold.h"

#include "state/archive_manager.h"
#include "state/archive_path_provider.h"
#include "state/disk_utility.h"
#include "state/file_prefs.h"
#include "state/persistent_file.h"

void Mossfold::Init() {
  auto provider = std::make_shared<ArchivePathProvider>();
  RegisterUtility<IPrefs>(std::make_unique<FilePrefs>(provider));
  RegisterUtility<IPersistentFile>(std::make_unique<PersistentFile>(provider));
  RegisterUtility<IDiskUtility>(std::make_unique<DiskUtility>());
  RegisterSystem(std::make_unique<ArchiveManager>());
}
