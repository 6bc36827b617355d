#include "assets/disk_lru_cache.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "foundation/invariant.h"
#include "foundation/setting_reader.h"

namespace QVLibraryLRUCache {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTag = "DiskLRUCache";
constexpr std::string_view kIndexFileName = "lru_disk_map.z";

// Local time as "yyyyMMddHHmmssffff": the date, the 24-hour time and ten-thousandths of a second.
std::string Now() {
  double wall = engine::Time::WallClockSeconds();
  std::time_t seconds = static_cast<std::time_t>(wall);
  int tenThousandths = static_cast<int>((wall - static_cast<double>(seconds)) * 10000.0);
  if (tenThousandths < 0) tenThousandths = 0;
  if (tenThousandths > 9999) tenThousandths = 9999;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[96];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%04d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, tenThousandths);
  return text;
}

// The build stamp of the running game.
std::string CurrentBuild() {
  SettingAsset* setting = SettingReader::ScriptableObject();
  return setting ? setting->BuildTime : std::string();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The file behind a key: a key below the persistent data folder is that path, any other is taken
// relative to the folder. None (logged) for a key that would leave the folder or break the index.
std::optional<fs::path> FileOf(const std::string& key) {
  if (key.find('|') != std::string::npos || key.find('\n') != std::string::npos) {
    engine::Log::Error(engine::Tagged(kTag, "a cache key must not hold '|' or a line feed: " + key));
    return std::nullopt;
  }
  const std::string& root = engine::Application::PersistentDataPath();
  std::string relative = key;
  if (!root.empty() && key.starts_with(root + "/")) relative = key.substr(root.size() + 1);
  if (!engine::IsContainedRelativePath(relative)) {
    engine::Log::Error(
        engine::Tagged(kTag, "a cache key must stay inside the persistent data folder: " + key));
    return std::nullopt;
  }
  return fs::path(root) / relative;
}

bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

}  // namespace

std::string DiskLRUCache::FileInfo::ToString() const {
  return fileName + "|" + accessTime + "|" + createTime + "|" + std::to_string(fileSize) + "|" + fileVersion;
}

DiskLRUCache::DiskLRUCache(int64_t budget) : maxSize(budget) { ReadMap(); }

std::string DiskLRUCache::FILE_NAME() {
  return engine::Application::PersistentDataPath() + "/" + std::string(kIndexFileName);
}

std::string DiskLRUCache::GetFilePath(std::string_view path) {
  std::string result(path);
  for (char& c : result)
    if (c == '\\') c = '/';
  // One left-to-right pass over non-overlapping pairs, so "///" becomes "//": stored keys were
  // formed this way.
  for (size_t at = result.find("//"); at != std::string::npos; at = result.find("//", at + 1))
    result.erase(at, 1);
  return result;
}

void DiskLRUCache::ReadMap() {
  _map.Clear();
  _map.AccessOrder = true;
  currentSize = 0;
  std::optional<std::string> text = ReadFileString(FILE_NAME(), true);
  if (!text || text->empty()) return;
  for (std::string_view line : Split(*text, '\n')) {
    if (line.empty()) continue;
    std::vector<std::string_view> fields = Split(line, '|');
    if (fields.size() < 4) continue;
    std::optional<int64_t> size = Invariant::TryParseInt64(fields[3]);
    if (!size || *size < 0) {
      engine::Log::Error(engine::Tagged(kTag, "skipped an index line with a bad size: " + std::string(line)));
      continue;
    }
    FileInfo info{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), *size,
                  fields.size() > 4 ? std::string(fields[4]) : std::string()};
    if (_map.ContainsKey(info.fileName)) continue;  // the first line of a key wins
    currentSize += info.fileSize;
    _map.Add(info.fileName, info);
  }
}

void DiskLRUCache::SaveMap() {
  std::string text;
  for (const FileInfo& info : _map.Values()) text += info.ToString() + "\n";
  lastSaveTime = engine::Time::WallClockSeconds();
  engine::Prefs::SetString(FILE_NAME(), text);
  engine::Prefs::Save();
}

std::optional<std::string> DiskLRUCache::ReadFile(const std::string& path, bool ignoreVersion) {
  std::string key = GetFilePath(path);
  std::optional<fs::path> file = FileOf(key);
  if (!file) return std::nullopt;
  if (!Exists(*file)) {
    if (_map.Remove(key)) SaveMap();
    return std::nullopt;
  }
  return ReadIndexed(key, *file, ignoreVersion);
}

std::optional<std::string> DiskLRUCache::ReadFileString(const std::string& path, bool ignoreVersion) {
  std::string key = GetFilePath(path);
  if (key == FILE_NAME() && engine::Prefs::HasKey(FILE_NAME())) {
    if (FileInfo info; _map.TryGetValue(key, info)) Touch(info);
    return engine::Prefs::GetString(FILE_NAME());
  }
  std::optional<fs::path> file = FileOf(key);
  if (!file || !Exists(*file)) return std::nullopt;
  return ReadIndexed(key, *file, ignoreVersion);
}

std::optional<std::string> DiskLRUCache::ReadIndexed(const std::string& key, const fs::path& file,
                                                     bool ignoreVersion) {
  if (FileInfo info; _map.TryGetValue(key, info)) {
    if (info.fileVersion != CurrentBuild() && !ignoreVersion) {
      DeleteFile(key);
      return std::nullopt;
    }
    Touch(info);
  }
  return engine::ReadFile(file);
}

void DiskLRUCache::Touch(FileInfo info) {
  info.accessTime = Now();
  _map.Set(info.fileName, info);
  SaveMap();
}

void DiskLRUCache::WriteFile(const std::string& path, std::string_view bytes) {
  Write(path, bytes, static_cast<int64_t>(bytes.size()), false);
}

void DiskLRUCache::WriteFileString(const std::string& path, std::string_view text) {
  Write(path, text, static_cast<int64_t>(engine::utf8::ToUtf16(text).size()), true);
}

void DiskLRUCache::Write(const std::string& path, std::string_view content, int64_t size, bool text) {
  std::string key = GetFilePath(path);
  std::optional<fs::path> file = FileOf(key);
  if (!file) return;
  FileInfo info = GetOrCreateFileInfo(key);
  info.accessTime = Now();
  info.fileSize = size;
  // Stamped on every write, not only at creation: a file rewritten after an update belongs to the
  // new build and must pass the next version check.
  info.fileVersion = CurrentBuild();
  TrimToSize(size);
  if (text) {
    CommitChanges(info);
    engine::WriteFileAtomic(*file, content);
  } else if (engine::WriteFileAtomic(*file, content)) {
    CommitChanges(info);
  }
}

void DiskLRUCache::DeleteFile(const std::string& path) {
  std::string key = GetFilePath(path);
  std::optional<fs::path> file = FileOf(key);
  if (!file || !Exists(*file)) return;
  if (_map.Remove(key)) SaveMap();
  std::error_code ec;
  fs::remove(*file, ec);
  if (ec) engine::Log::Error(engine::Tagged(kTag, "cannot delete " + file->string() + ": " + ec.message()));
}

bool DiskLRUCache::HasKey(const std::string& path) const { return _map.ContainsKey(GetFilePath(path)); }

DiskLRUCache::FileInfo DiskLRUCache::GetOrCreateFileInfo(const std::string& key) {
  FileInfo info;
  if (_map.TryGetValue(key, info)) return info;
  std::string now = Now();
  return FileInfo{key, now, now, 0, CurrentBuild()};
}

void DiskLRUCache::TrimToSize(int64_t length) {
  // No lookup may run during the walk: it would move a node and end the walk early.
  auto entries = _map.GetEnumerator();
  while (currentSize + length > maxSize) {
    if (_map.Count() == 0 || !entries.MoveNext()) break;
    auto [key, info] = entries.Current();
    if (key.find(FILE_NAME()) != std::string::npos) continue;
    _map.Remove(key);
    currentSize -= SafeSizeOf(info);
    _evictionCount += 1;
    EntryEvicted(key);
  }
}

void DiskLRUCache::CommitChanges(const FileInfo& info) {
  _map.Set(info.fileName, info);
  currentSize = 0;
  for (const FileInfo& entry : _map.Values()) currentSize += entry.fileSize;
  SaveMap();
}

int64_t DiskLRUCache::SafeSizeOf(const FileInfo& info) {
  if (info.fileSize < 0) throw std::logic_error("negative size in the disk cache index: " + info.fileName);
  return info.fileSize;
}

void DiskLRUCache::EntryEvicted(const std::string& key) {
  if (std::optional<fs::path> file = FileOf(key)) {
    std::error_code ec;
    fs::remove(*file, ec);
  }
  if (OnFileDeleted) OnFileDeleted(key);
}

}  // namespace QVLibraryLRUCache
