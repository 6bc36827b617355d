#pragma once
// The older keyed form of the scene record files, kept beside the current store: one FlatBuffers
// RootData per file whose keyed list (an entry of SandboxObjectDataList named by its Key) holds
// the records, and whose key "ForeignObjectList" names the file's foreign list instead. Files lie
// directly under the persistent data path. SaveSetting turns a relative path into a full one and
// copies a file from one place to another.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/ordered_dictionary.h"
#include "state/sandbox_records.h"

class SaveSetting {
 public:
  enum class Directory { PersistentDataPath = 0, DataPath = 1 };
  enum class Location { File = 0 };

  // The engine's persistent data path.
  static const std::string& persistentDataPath();

  std::string path;
  Directory directory = Directory::PersistentDataPath;
  Location location = Location::File;

  // An absolute path unchanged; otherwise the base folder, "/" and the path.
  std::string FullPath() const;
  // Not empty and beginning with "/" or "\", or with ":" as its second character.
  static bool IsAbsolute(std::string_view path);
  // When the old file exists, the new one is deleted and the old one copied to its place.
  static void CopyFile(const SaveSetting& oldSettings, const SaveSetting& newSettings);
};

class FlatBufferHelper {
 public:
  using RecordMap = OrderedDictionary<Sandbox::SandboxObjectDataPtr>;
  static constexpr std::string_view kForeignObjectListKey = "ForeignObjectList";

  // The keyed list as a map from object id to record, in file order; none without the file, the
  // key, with damaged data, or with a record without id or two records of one id.
  static std::optional<RecordMap> LoadRecords(const std::string& key, const std::string& path);
  // The foreign list in file order; none without a readable file.
  static std::optional<std::vector<std::string>> LoadForeignObjectList(const std::string& path);
  // Makes the keyed list the file's only one (the foreign list stays), or with the foreign key
  // replaces the foreign list. False (logged) when the file could not be written; a relative path
  // that leaves its folder is refused.
  static bool SaveRecords(const std::string& key, const RecordMap& content, const std::string& path);
  static bool SaveForeignObjectList(const std::vector<std::string>* content, const std::string& path);
  // Saving no content: the first entry of the key goes (a missing file gets one empty entry of it);
  // the foreign key empties the foreign list.
  static bool DeleteKey(const std::string& key, const std::string& path);
  // folder + prefix + scene id + ".bytes"; the content key plays no part.
  static std::string GetFilePath(const std::string& folder, const std::string& prefix, const std::string& sceneId,
                                 const std::string& contentKey);
};
