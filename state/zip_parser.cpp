/*
 * Packs the game's models and preference dictionaries into one zip held in memory, and applies
 * such a zip back to them. Packing gathers bytes from the models, the keyed collections and the
 * preference store. Unpacking first checks and filters the entry names, then feeds each remaining
 * entry to whatever takes it and stops at the first refusal. Both directions go through the
 * ArchiveManager instance, whose root path links full save paths to the shorter entry names.
 */
#include "state/zip_parser.h"

#include "engine/core/file_io.h"
#include "state/archive_manager.h"
#include "state/archive_utils.h"
#include "state/i_prefs.h"
#include "state/i_prefs_raw.h"
#include "state/i_prefs_value.h"
#include "state/page_number.h"

namespace {

// CollectModelData writes these names and HandleZipBytes matches them, so after a change the
// dictionary in an existing archive would be skipped as unknown.
constexpr std::string_view kIntPrefs = "filePrefs_int.dat";
constexpr std::string_view kFloatPrefs = "filePrefs_float.dat";
constexpr std::string_view kStringPrefs = "filePrefs_string.dat";
constexpr std::string_view kSceneFolder = "ObjectSerializeDatas/";
constexpr std::string_view kScenePrefixes[] = {"ObjectSerializeDatas_", "ProjectObjectSerializeDatas_"};
constexpr std::string_view kSceneSuffix = ".bytes";

// Null when there is no archive manager or when the registered store does not implement IPrefsRaw;
// both callers check before they use it.
IPrefsRaw* RawPrefs() {
  ArchiveManager* archive = ArchiveManager::Instance();
  return archive != nullptr ? dynamic_cast<IPrefsRaw*>(archive->GetArchitecture()->GetUtility<IPrefs>())
                            : nullptr;
}

// The three preference dictionaries as they were, to put back.
struct PrefsSnapshot {
  IPrefsValue* values = nullptr;
  OrderedDictionary<int32_t> intValues;
  OrderedDictionary<float> floatValues;
  OrderedDictionary<std::string> stringValues;

  // Relies on the manager existing, which HandleZipBytes has established through RawPrefs. A store
  // without IPrefsValue leaves values null, and Restore then does nothing.
  static PrefsSnapshot Take() {
    PrefsSnapshot snapshot;
    snapshot.values =
        dynamic_cast<IPrefsValue*>(ArchiveManager::Instance()->GetArchitecture()->GetUtility<IPrefs>());
    if (snapshot.values != nullptr) {
      snapshot.intValues = snapshot.values->intValues();
      snapshot.floatValues = snapshot.values->floatValues();
      snapshot.stringValues = snapshot.values->stringValues();
    }
    return snapshot;
  }

  void Restore() {
    if (values == nullptr) return;
    values->intValues(std::move(intValues));
    values->floatValues(std::move(floatValues));
    values->stringValues(std::move(stringValues));
  }
};

// The key whose save path names the entry: the file name itself, or the file name without the
// collection's own extension.
std::string KeyForEntry(IManagedCollectionDataModel& model, std::string_view entry, size_t fileNameStart) {
  std::string fileName(entry.substr(fileNameStart));
  const std::string path = ArchiveManager::RootPath() + std::string(entry);
  if (model.GetSavePath(fileName) == path) return fileName;
  // For a collection whose save path adds .bytes, the entry
  // ObjectSerializeDatas/ObjectSerializeDatas_P100.bytes with start 21 fails the first comparison,
  // and the key becomes ObjectSerializeDatas_P100.
  const size_t dot = fileName.rfind('.');
  if (dot != std::string::npos && model.GetSavePath(fileName.substr(0, dot)) == path)
    return fileName.substr(0, dot);
  return fileName;
}

std::string RelativeToRoot(const std::string& path) {
  const std::string& root = ArchiveManager::RootPath();
  return path.starts_with(root) ? path.substr(root.size()) : path;
}

}  // namespace

// For example, ObjectSerializeDatas/ProjectObjectSerializeDatas_Pet.bytes is cut to
// ProjectObjectSerializeDatas_Pet and then to Pet, which must parse as a page other than None.
bool ZipParser::IsAcceptedEntryName(std::string_view name) {
  if (name == kIntPrefs || name == kFloatPrefs || name == kStringPrefs) return true;
  if (!name.starts_with(kSceneFolder) || !name.ends_with(kSceneSuffix)) return false;
  std::string_view file = name.substr(kSceneFolder.size());
  // Folder and suffix cannot overlap, as the folder has no dot, so the suffix is still whole after
  // the folder is cut.
  file.remove_suffix(kSceneSuffix.size());
  for (std::string_view prefix : kScenePrefixes) {
    if (!file.starts_with(prefix)) continue;
    // The scene ids: the pages' names, "Human" and "Pet".
    std::optional<PageNumber> scene = ParsePageNumber(file.substr(prefix.size()));
    return scene.has_value() && *scene != PageNumber::None;
  }
  return false;
}

void ZipParser::FillZipList(std::vector<ZipHelper::MemoryFile>& list, std::string bytes, std::string name) {
  list.push_back({std::move(name), std::move(bytes)});
}

// All or nothing: one model that cannot encode itself yields no list, so a partial archive is not
// produced.
std::optional<std::vector<ZipHelper::MemoryFile>> ZipParser::CollectModelData() {
  ArchiveManager* archive = ArchiveManager::Instance();
  IPrefsRaw* prefs = RawPrefs();
  if (prefs == nullptr) {
    Utils::LogError("no preference store to pack");
    return std::nullopt;
  }
  std::vector<ZipHelper::MemoryFile> items;
  auto [managed, collections] = archive->GetAllModels();
  for (IManagedModel* model : managed) {
    std::optional<std::string> bytes = model->ToBytes();
    if (!bytes) {
      Utils::LogError("a model cannot encode itself: " + model->GetSavePath());
      return std::nullopt;
    }
    items.push_back({model->GetSavePath(), std::move(*bytes)});
  }
  for (IManagedCollectionDataModel* model : collections) {
    std::optional<std::vector<KeyBytes>> pairs = model->ToBytes();
    if (!pairs) {
      Utils::LogError("a collection cannot encode itself: " + model->GetSaveFolder());
      return std::nullopt;
    }
    for (auto& [key, bytes] : *pairs) items.push_back({model->GetSavePath(key), std::move(bytes)});
  }
  const std::string& root = ArchiveManager::RootPath();
  // Names still carry the root here; the reading side compares names without it, which is why
  // CompactZip hands the root to CreateZip as well.
  FillZipList(items, prefs->SaveIntValue(false), root + std::string(kIntPrefs));
  FillZipList(items, prefs->SaveFloatValue(false), root + std::string(kFloatPrefs));
  FillZipList(items, prefs->SaveStringValue(false), root + std::string(kStringPrefs));
  return items;
}

std::optional<std::string> ZipParser::CompactZip() {
  std::optional<std::vector<ZipHelper::MemoryFile>> items = CollectModelData();
  if (!items) return std::nullopt;
  return ZipHelper::CreateZip(ArchiveManager::RootPath(), *items);
}

bool ZipParser::HandleZipBytes(std::string_view bytes) {
  IPrefsRaw* prefs = RawPrefs();
  if (prefs == nullptr) {
    Utils::LogError("no preference store to unpack into");
    return false;
  }
  std::optional<std::vector<ZipHelper::MemoryFile>> entries = ZipHelper::UnzipStream(bytes);
  if (!entries) {
    Utils::LogError("the progress archive is damaged");
    return false;
  }
  // A name that is not a plain path inside the save folder marks a hostile archive: nothing of it
  // is taken. A plain name this build has no model for (a newer server's page, say) is skipped.
  for (const ZipHelper::MemoryFile& entry : *entries) {
    // Runs over the whole list before the filter, which would otherwise drop such a name as
    // unknown and let the rest be applied.
    if (!engine::IsContainedRelativePath(entry.name)) {
      Utils::LogError("refused the progress archive: it holds the entry '" + entry.name + "'");
      return false;
    }
  }
  std::erase_if(*entries, [](const ZipHelper::MemoryFile& entry) {
    if (IsAcceptedEntryName(entry.name)) return false;
    Utils::Log("skipped the progress entry '" + entry.name + "': no model takes it");
    return true;
  });
  // A preference reader empties its dictionary before reading, so a damaged file would lose it:
  // the dictionaries go back to what they were when one fails. What models took before a failure
  // stays.
  PrefsSnapshot before = PrefsSnapshot::Take();
  auto [managed, collections] = ArchiveManager::Instance()->GetAllModels();
  for (ZipHelper::MemoryFile& entry : *entries) {
    bool taken = true;
    const bool isPrefs = entry.name == kIntPrefs || entry.name == kFloatPrefs || entry.name == kStringPrefs;
    if (entry.name == kIntPrefs) {
      taken = prefs->ReadIntValues(entry.data);
    } else if (entry.name == kFloatPrefs) {
      taken = prefs->ReadFloatValues(entry.data);
    } else if (entry.name == kStringPrefs) {
      taken = prefs->ReadStringValues(entry.data);
    } else {
      // Save paths include the root and entry names do not, hence the containment check. After a
      // refusal, taken keeps further models from being offered the entry.
      for (IManagedModel* model : managed)
        if (taken && model->GetSavePath().find(entry.name) != std::string::npos)
          taken = model->FromBytes(entry.data);
      for (IManagedCollectionDataModel* model : collections) {
        const std::string folder = RelativeToRoot(model->GetSaveFolder());
        // The file name starts right after the folder, at 0 + 21 for ObjectSerializeDatas/, so the
        // folder must include its slash.
        const size_t at = entry.name.find(folder);
        if (taken && at != std::string::npos)
          taken = model->FromBytes(KeyForEntry(*model, entry.name, at + folder.size()), entry.data);
      }
    }
    // Still true when no model matched, so such an entry counts as handled.
    if (!taken) {
      Utils::LogError("the progress entry " + entry.name + " was refused; unpacking stopped");
      // All three dictionaries go back, including one already read well from this archive. When a
      // model refuses, preferences read earlier keep their new values.
      if (isPrefs) before.Restore();
      return false;
    }
    // Swapping with an empty string gives up the buffer at once, which clear() need not do, so
    // memory shrinks as entries are applied.
    std::string().swap(entry.data);
  }
  return true;
}
