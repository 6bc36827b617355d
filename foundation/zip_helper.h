#pragma once
// Packs in-memory files into a zip archive and unpacks an archive into a folder or into memory.
// Archives are handled as byte strings; entries that would land outside the destination folder
// are skipped.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZipHelper {
 public:
  // One file of an archive: its name (a path) and its bytes.
  struct MemoryFile {
    std::string name;
    std::string data;
  };

  // The text removed from every item name while packing; CreateZip sets it.
  static std::string rootPath;

  // Deflate at level 9, one entry per item in list order, named after the item with every
  // occurrence of `path` removed and backslashes turned into "/", stamped with the current local
  // time. An empty list gives an empty archive. None (logged) when the archive cannot be made.
  static std::optional<std::string> CreateZip(std::string_view path, const std::vector<MemoryFile>& memoryFiles);

  // Unpacks the archive file below `destDirPath`. False (logged) for an unreadable or damaged
  // archive, which writes nothing; a failed write leaves the files written before it.
  static bool UnzipFile(const std::filesystem::path& srcDirPath, const std::filesystem::path& destDirPath);
  // Each entry goes to `destDirPath` followed by the entry name; folders are created as needed and
  // every file is written atomically. An entry whose name climbs out of the folder (".." steps) is
  // skipped with a warning.
  static bool UnzipStream(std::string_view archive, const std::filesystem::path& destDirPath);
  // Every entry that is not a folder, in stored order; none (logged) for a damaged archive.
  static std::optional<std::vector<MemoryFile>> UnzipStream(std::string_view archive);
};
