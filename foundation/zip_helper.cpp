/*
 * Turns named byte strings into a zip archive and back, leaving the zip format itself to
 * ZipArchive. Packing rewrites the item names, then hands views of them to ZipArchive::Write.
 * Unpacking goes through ZipArchive::Read, which inflates the whole archive in memory before
 * anything reaches the disk. Names pass through ContainedTarget before they become paths on disk.
 */
#include "foundation/zip_helper.h"

#include <ctime>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "foundation/zip_archive.h"

namespace fs = std::filesystem;

std::string ZipHelper::rootPath;

namespace {

constexpr std::string_view kLogPrefix = "[ZipHelper] ";
constexpr int kCompressionLevel = 9;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty text is found at every position, so without this return the loop would never end.
  if (from.empty()) return;
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

// The entry name as a path below the destination: the destination already ends with a separator,
// so leading slashes only repeat it; backslashes count as separators. None when the name leaves
// the folder or names the folder itself.
std::optional<std::string> ContainedTarget(std::string name) {
  ReplaceAll(name, "\\", "/");
  size_t start = name.find_first_not_of('/');
  if (start == std::string::npos) return std::nullopt;
  name.erase(0, start);
  while (!name.empty() && name.back() == '/') name.pop_back();
  if (!engine::IsContainedRelativePath(name)) return std::nullopt;
  return name;
}

}  // namespace

std::optional<std::string> ZipHelper::CreateZip(std::string_view path, const std::vector<MemoryFile>& memoryFiles) {
  rootPath = std::string(path);
  std::vector<std::string> names;
  names.reserve(memoryFiles.size());
  for (const MemoryFile& file : memoryFiles) {
    std::string name = file.name;
    ReplaceAll(name, rootPath, "");
    ReplaceAll(name, "\\", "/");
    names.push_back(std::move(name));
  }
  std::vector<ZipArchive::NewEntry> entries;
  entries.reserve(memoryFiles.size());
  // The entries only view the names and data, so `names` is complete before the first view is
  // taken and outlives Write.
  for (size_t i = 0; i < memoryFiles.size(); ++i) entries.push_back({names[i], memoryFiles[i].data});
  return ZipArchive::Write(entries, {.deflateLevel = kCompressionLevel, .modified = std::time(nullptr)}, kLogPrefix);
}

bool ZipHelper::UnzipFile(const fs::path& srcDirPath, const fs::path& destDirPath) {
  std::optional<std::string> archive = engine::ReadFile(srcDirPath);
  if (!archive) {
    engine::Log::Error(std::string(kLogPrefix) + "cannot read " + srcDirPath.string());
    return false;
  }
  return UnzipStream(*archive, destDirPath);
}

bool ZipHelper::UnzipStream(std::string_view archive, const fs::path& destDirPath) {
  std::optional<ZipArchive::Contents> contents = ZipArchive::Read(archive, kLogPrefix);
  if (!contents) return false;
  std::error_code ec;
  fs::create_directories(destDirPath, ec);
  for (const ZipArchive::Entry& entry : contents->entries) {
    std::optional<std::string> relative = ContainedTarget(entry.name);
    if (!relative) {
      if (entry.name.find_first_not_of('/') != std::string::npos)
        engine::Log::Warning(std::string(kLogPrefix) + "skipped an entry outside the destination: " + entry.name);
      continue;
    }
    fs::path target = destDirPath / *relative;
    std::error_code dirError;
    // An archive need not list its folders, so a file's parent is created too: "ui/icons/a.png"
    // makes "ui/icons".
    fs::create_directories(entry.IsFolder() ? target : target.parent_path(), dirError);
    if (!entry.IsFolder() && !engine::WriteFileAtomic(target, entry.data)) return false;
  }
  return true;
}

std::optional<std::vector<ZipHelper::MemoryFile>> ZipHelper::UnzipStream(std::string_view archive) {
  std::optional<ZipArchive::Contents> contents = ZipArchive::Read(archive, kLogPrefix);
  if (!contents) return std::nullopt;
  std::vector<MemoryFile> files;
  // Names stay as stored here, without the ContainedTarget step, so they can still hold ".." or
  // backslashes.
  for (ZipArchive::Entry& entry : contents->entries)
    if (!entry.IsFolder()) files.push_back({std::move(entry.name), std::move(entry.data)});
  return files;
}
