#include "foundation/zip_helper.h"

#include <zip.h>

#include <ctime>
#include <functional>
#include <memory>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

std::string ZipHelper::rootPath;

namespace {

constexpr std::string_view kTag = "ZipHelper";
constexpr size_t kCopyBufferSize = 2048;
constexpr zip_uint32_t kCompressionLevel = 9;

std::string ErrorText(zip_error_t* error) { return zip_error_strerror(error); }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

struct ArchiveCloser {
  void operator()(zip_t* za) const { zip_discard(za); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive OpenForReading(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!src) {
    engine::Log::Error(engine::Tagged(kTag, "cannot read the archive: " + ErrorText(&error)));
    zip_error_fini(&error);
    return nullptr;
  }
  zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!za) {
    engine::Log::Error(engine::Tagged(kTag, "cannot read the archive: " + ErrorText(&error)));
    zip_source_free(src);
  }
  zip_error_fini(&error);
  return Archive(za);
}

// Calls `onEntry` with the name, the bytes and the folder flag of every entry in stored order.
// False (logged) on the first damaged entry.
bool ForEachEntry(zip_t* za, const std::function<void(const std::string&, const std::string&, bool)>& onEntry) {
  zip_int64_t count = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    auto index = static_cast<zip_uint64_t>(i);
    const char* rawName = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
    if (!rawName) {
      engine::Log::Error(engine::Tagged(kTag, std::string("damaged entry: ") + zip_strerror(za)));
      return false;
    }
    std::string name = rawName;
    bool isFolder = !name.empty() && name.back() == '/';
    std::string data;
    if (!isFolder) {
      zip_file_t* file = zip_fopen_index(za, index, 0);
      if (!file) {
        engine::Log::Error(engine::Tagged(kTag, "cannot open entry " + name + ": " + zip_strerror(za)));
        return false;
      }
      char buffer[kCopyBufferSize];
      zip_int64_t n;
      while ((n = zip_fread(file, buffer, sizeof(buffer))) > 0) data.append(buffer, static_cast<size_t>(n));
      bool failed = n < 0;
      std::string message = failed ? zip_file_strerror(file) : "";
      zip_fclose(file);
      if (failed) {
        engine::Log::Error(engine::Tagged(kTag, "damaged entry " + name + ": " + message));
        return false;
      }
    }
    onEntry(name, data, isFolder);
  }
  return true;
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
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!sink) {
    engine::Log::Error(engine::Tagged(kTag, "cannot create an archive: " + ErrorText(&error)));
    zip_error_fini(&error);
    return std::nullopt;
  }
  zip_source_keep(sink);
  zip_t* za = zip_open_from_source(sink, ZIP_TRUNCATE, &error);
  if (!za) {
    engine::Log::Error(engine::Tagged(kTag, "cannot create an archive: " + ErrorText(&error)));
    zip_error_fini(&error);
    zip_source_free(sink);
    return std::nullopt;
  }
  zip_error_fini(&error);

  time_t now = std::time(nullptr);
  for (const MemoryFile& file : memoryFiles) {
    std::string name = file.name;
    ReplaceAll(name, rootPath, "");
    ReplaceAll(name, "\\", "/");
    // libzip keeps pointing at the item's bytes until the archive is closed below.
    zip_source_t* data = zip_source_buffer(za, file.data.data(), file.data.size(), 0);
    zip_int64_t index = data ? zip_file_add(za, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      engine::Log::Error(engine::Tagged(kTag, "cannot add " + name + ": " + zip_strerror(za)));
      if (data) zip_source_free(data);
      zip_discard(za);
      zip_source_free(sink);
      return std::nullopt;
    }
    auto idx = static_cast<zip_uint64_t>(index);
    zip_set_file_compression(za, idx, ZIP_CM_DEFLATE, kCompressionLevel);
    zip_file_set_mtime(za, idx, now, 0);
  }
  if (zip_close(za) != 0) {
    engine::Log::Error(engine::Tagged(kTag, std::string("cannot finish the archive: ") + zip_strerror(za)));
    zip_discard(za);
    zip_source_free(sink);
    return std::nullopt;
  }

  std::string bytes;
  bool ok = zip_source_open(sink) == 0;
  if (ok) {
    char buffer[8192];
    zip_int64_t n;
    while ((n = zip_source_read(sink, buffer, sizeof(buffer))) > 0) bytes.append(buffer, static_cast<size_t>(n));
    ok = n == 0;
    zip_source_close(sink);
  }
  zip_source_free(sink);
  if (!ok) {
    engine::Log::Error(engine::Tagged(kTag, "cannot read back the finished archive"));
    return std::nullopt;
  }
  return bytes;
}

bool ZipHelper::UnzipFile(const fs::path& srcDirPath, const fs::path& destDirPath) {
  std::optional<std::string> archive = engine::ReadFile(srcDirPath);
  if (!archive) {
    engine::Log::Error(engine::Tagged(kTag, "cannot read " + srcDirPath.string()));
    return false;
  }
  return UnzipStream(*archive, destDirPath);
}

bool ZipHelper::UnzipStream(std::string_view archive, const fs::path& destDirPath) {
  std::error_code ec;
  fs::create_directories(destDirPath, ec);
  Archive za = OpenForReading(archive);
  if (!za) return false;
  bool written = true;
  bool read = ForEachEntry(za.get(), [&](const std::string& name, const std::string& data, bool isFolder) {
    if (!written) return;
    std::optional<std::string> relative = ContainedTarget(name);
    if (!relative) {
      if (name.find_first_not_of('/') != std::string::npos)
        engine::Log::Warning(engine::Tagged(kTag, "skipped an entry outside the destination: " + name));
      return;
    }
    fs::path target = destDirPath / *relative;
    std::error_code dirError;
    fs::create_directories(isFolder ? target : target.parent_path(), dirError);
    if (isFolder) return;
    if (!engine::WriteFileAtomic(target, data)) written = false;
  });
  return read && written;
}

std::optional<std::vector<ZipHelper::MemoryFile>> ZipHelper::UnzipStream(std::string_view archive) {
  Archive za = OpenForReading(archive);
  if (!za) return std::nullopt;
  std::vector<MemoryFile> files;
  bool read = ForEachEntry(za.get(), [&](const std::string& name, const std::string& data, bool isFolder) {
    if (!isFolder) files.push_back({name, data});
  });
  if (!read) return std::nullopt;
  return files;
}
