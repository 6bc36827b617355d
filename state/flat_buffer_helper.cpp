/*
 * Reads and changes whole record files: every change loads the file's root, edits it in memory and
 * writes it all back, so the part not touched (records or foreign list) survives. Paths are first
 * checked, then resolved by SaveSetting against the persistent data folder. Nothing is cached
 * between calls, and each load parses the file again.
 */
#include "state/flat_buffer_helper.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;
using Sandbox::RootDataPtr;
using Sandbox::RootDataT;

namespace {

constexpr const char* kTag = "FlatBufferHelper";

std::string FullPathOf(const std::string& path) {
  SaveSetting setting;
  setting.path = path;
  return setting.FullPath();
}

// A relative path must stay inside the persistent data folder.
bool Allowed(const std::string& path) {
  // An absolute path passes as it stands; only relative ones are tested for leaving the folder.
  if (SaveSetting::IsAbsolute(path) || engine::IsContainedRelativePath(path)) return true;
  engine::Log::Error(engine::Tagged(kTag, "refused path '" + path + "'"));
  return false;
}

RootDataPtr Read(const std::string& path) {
  std::string full = FullPathOf(path);
  engine::Log::Message("Load: " + full);
  std::optional<std::string> bytes = engine::ReadFile(full);
  // Null stands for a file that could not be read; callers turn it into "none" or, through
  // Existing, into a new root.
  if (!bytes) return nullptr;
  return RootDataT::DeserializeFromBinary(*bytes);
}

bool Write(const std::string& path, RootDataPtr root) {
  std::optional<std::string> bytes = RootDataT::SerializeToBinary(*root);
  // When serializing fails, the file is not touched and the result is false.
  return bytes && engine::WriteFileAtomic(FullPathOf(path), *bytes);
}

// The file's content to change: what it holds, or a new empty one.
RootDataPtr Existing(const std::string& path) {
  // A file that cannot be loaded starts as an empty root too. The keyed list is always present in
  // the result, so callers use it without a null check.
  RootDataPtr root = Read(path);
  if (!root) root = std::make_shared<RootDataT>();
  if (!root->SandboxObjectDataList) root->SandboxObjectDataList = Sandbox::MakeList<Sandbox::SandboxObjectDataListPtr>();
  return root;
}

}  // namespace

// ---- SaveSetting ----

const std::string& SaveSetting::persistentDataPath() { return engine::Application::PersistentDataPath(); }

// "/a", "\a" and "C:/a" are absolute; "a/b" and "" are not. The drive form is recognised on every
// platform.
bool SaveSetting::IsAbsolute(std::string_view p) {
  return !p.empty() && (p[0] == '/' || p[0] == '\\' || (p.size() > 1 && p[1] == ':'));
}

// With the base "/data" and the path "s/1.bytes" the result is "/data/s/1.bytes". DataPath picks
// the engine's data folder as the base instead.
std::string SaveSetting::FullPath() const {
  if (IsAbsolute(path)) return path;
  const std::string& base =
      directory == Directory::DataPath ? engine::Application::DataPath() : persistentDataPath();
  return base + "/" + path;
}

void SaveSetting::CopyFile(const SaveSetting& oldSettings, const SaveSetting& newSettings) {
  std::string from = oldSettings.FullPath(), to = newSettings.FullPath();
  std::error_code ec;
  // A source that is missing, not a regular file or unreadable ends the copy quietly, with the
  // target left as it was.
  if (!fs::is_regular_file(from, ec)) return;
  std::optional<std::string> bytes = engine::ReadFile(from);
  if (!bytes) return;
  // Written whole in one step: the old target is replaced, never left half-copied.
  if (!engine::WriteFileAtomic(to, *bytes)) engine::Log::Error(engine::Tagged(kTag, "cannot copy to " + to));
}

// ---- FlatBufferHelper ----

std::optional<FlatBufferHelper::RecordMap> FlatBufferHelper::LoadRecords(const std::string& key,
                                                                        const std::string& path) {
  if (!Allowed(path)) return std::nullopt;
  RootDataPtr root = Read(path);
  if (!root || !root->SandboxObjectDataList) return std::nullopt;
  for (const Sandbox::SandboxObjectDataListPtr& list : *root->SandboxObjectDataList) {
    // Only the first entry with the key counts; a later one of the same name is not looked at.
    if (list->Key != key) continue;
    RecordMap map;
    // An entry without a record list still yields a map, an empty one, which differs from the
    // "none" of a missing key.
    if (list->SandboxObjects)
      for (const Sandbox::SandboxObjectDataPtr& record : *list->SandboxObjects) {
        // One record without an id, or with an id already seen, rejects the whole list: the map
        // could not hold it without losing data.
        if (!record->ObjectId || map.Contains(*record->ObjectId)) return std::nullopt;
        map.Set(*record->ObjectId, record);
      }
    return map;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> FlatBufferHelper::LoadForeignObjectList(const std::string& path) {
  if (!Allowed(path)) return std::nullopt;
  RootDataPtr root = Read(path);
  if (!root) return std::nullopt;
  // An absent list in a readable file reads as empty, so "none" always means the path was refused
  // or the file could not be loaded.
  return root->ForeignObjectList ? *root->ForeignObjectList : std::vector<std::string>();
}

bool FlatBufferHelper::SaveRecords(const std::string& key, const RecordMap& content, const std::string& path) {
  if (key == kForeignObjectListKey) return SaveForeignObjectList(nullptr, path);
  if (!Allowed(path)) return false;
  // Loaded before it is changed so that the foreign list is carried over into the new file.
  RootDataPtr root = Existing(path);
  auto entry = std::make_shared<Sandbox::SandboxObjectDataListT>();
  entry->Key = key;
  entry->SandboxObjects = Sandbox::MakeList<Sandbox::SandboxObjectDataPtr>();
  // The records are shared with the caller's map, not copied, and keep the map's order in the
  // file.
  for (const auto& [id, record] : content) entry->SandboxObjects->push_back(record);
  // Entries under other keys are dropped as well, leaving one entry in the file.
  root->SandboxObjectDataList->clear();
  root->SandboxObjectDataList->push_back(entry);
  return Write(path, root);
}

// A null content removes the list from the root; an empty vector stores an empty one. Both load
// back as an empty list.
bool FlatBufferHelper::SaveForeignObjectList(const std::vector<std::string>* content, const std::string& path) {
  if (!Allowed(path)) return false;
  RootDataPtr root = Existing(path);
  root->ForeignObjectList = content ? Sandbox::MakeList<std::string>(*content) : nullptr;
  return Write(path, root);
}

bool FlatBufferHelper::DeleteKey(const std::string& key, const std::string& path) {
  if (key == kForeignObjectListKey) return SaveForeignObjectList(nullptr, path);
  if (!Allowed(path)) return false;
  std::error_code ec;
  // SaveRecords creates the file here, so that a later load of the key finds an empty map rather
  // than none.
  if (!fs::exists(FullPathOf(path), ec)) return SaveRecords(key, RecordMap(), path);
  RootDataPtr root = Existing(path);
  auto& lists = *root->SandboxObjectDataList;
  for (auto it = lists.begin(); it != lists.end(); ++it)
    if ((*it)->Key == key) {
      // Erasing invalidates the iterator, so the loop must end here. A second entry of the same
      // key would remain and be the one found next.
      lists.erase(it);
      break;
    }
  // The file is written again even when no entry had the key.
  return Write(path, root);
}

// The parts are joined without separators: "rec/", "s_" and "7" give "rec/s_7.bytes", so the
// folder must bring its own slash.
std::string FlatBufferHelper::GetFilePath(const std::string& folder, const std::string& prefix,
                                          const std::string& sceneId, const std::string&) {
  return folder + prefix + sceneId + ".bytes";
}
