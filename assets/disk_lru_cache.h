#pragma once
// Keeps files under the persistent data folder within a byte budget, evicting the least recently
// used ones. Each file is an entry of an index (path, access and creation time, size, the build it
// was written under) saved whole in the preference store on every change. A read with the version
// check on drops a file written under another build.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "assets/linked_ordered_dictionary.h"

namespace QVLibraryLRUCache {

class DiskLRUCache {
 public:
  struct FileInfo {
    std::string fileName;
    std::string accessTime;  // local time, "yyyyMMddHHmmssffff"
    std::string createTime;
    int64_t fileSize = 0;
    std::string fileVersion;

    // "fileName|accessTime|createTime|fileSize|fileVersion"
    std::string ToString() const;
  };

  // Sets the budget, then loads the saved index.
  explicit DiskLRUCache(int64_t maxSize);

  // Called with the key after an evicted entry's file was deleted.
  std::function<void(const std::string&)> OnFileDeleted;

  // The bytes, or none when the file is missing (its entry is dropped) or was written under
  // another build and ignoreVersion is false (the file and its entry are deleted).
  std::optional<std::string> ReadFile(const std::string& path, bool ignoreVersion);
  // As ReadFile, but a missing file keeps its entry; the index's own key reads the saved index.
  std::optional<std::string> ReadFileString(const std::string& path, bool ignoreVersion);
  // Always stores the file; older entries are evicted first to stay within the budget where
  // possible. The entry is stamped with the current build.
  void WriteFile(const std::string& path, std::string_view bytes);
  // As WriteFile; the recorded size is the text's length in UTF-16 code units.
  void WriteFileString(const std::string& path, std::string_view text);
  // Deletes the file when it exists, dropping its entry; nothing when it does not.
  void DeleteFile(const std::string& path);
  bool HasKey(const std::string& path) const;

  int EvictionCount() const { return _evictionCount; }
  int64_t MaxSize() const { return maxSize; }
  int64_t CurrentSize() const { return currentSize; }
  // The preference key of the index: "<persistent data folder>/lru_disk_map.z".
  static std::string FILE_NAME();
  // Backslashes become slashes, then "//" becomes "/".
  static std::string GetFilePath(std::string_view path);

 private:
  void ReadMap();
  void SaveMap();
  FileInfo GetOrCreateFileInfo(const std::string& key);
  void TrimToSize(int64_t length);
  void CommitChanges(const FileInfo& info);
  static int64_t SafeSizeOf(const FileInfo& info);
  void EntryEvicted(const std::string& key);
  void Write(const std::string& path, std::string_view content, int64_t size, bool text);
  // The file's bytes; an indexed file is touched, or deleted when it fails the version check.
  std::optional<std::string> ReadIndexed(const std::string& key, const std::filesystem::path& file,
                                         bool ignoreVersion);
  // Stamps the access time and stores the entry at the tail.
  void Touch(FileInfo info);

  LinkedOrderedDictionary<std::string, FileInfo> _map;
  int64_t maxSize = 0;
  int64_t currentSize = 0;
  int _evictionCount = 0;
  double lastSaveTime = 0;
};

}  // namespace QVLibraryLRUCache
