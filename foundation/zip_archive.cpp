#include "foundation/zip_archive.h"

#include <zip.h>

#include <cstdio>
#include <memory>

#include "engine/core/log.h"

namespace {

constexpr size_t kReadChunk = 64 * 1024;
// 1980-01-01 00:00 in the zip format's own date and time fields.
constexpr zip_uint16_t kFirstDosTime = 0;
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;

struct ArchiveCloser {
  void operator()(zip_t* za) const { zip_discard(za); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

void Fail(std::string_view prefix, std::string_view reason) {
  engine::Log::Error(std::string(prefix) + std::string(reason));
}

Archive OpenForReading(std::string_view bytes, std::string_view prefix) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  if (!za) {
    Fail(prefix, std::string("cannot read the archive: ") + zip_error_strerror(&error));
    if (src) zip_source_free(src);
  }
  zip_error_fini(&error);
  return Archive(za);
}

// Inflates one entry, never past its declared size; false when it does not give exactly that.
bool InflateEntry(zip_t* za, zip_uint64_t index, uint64_t declared, std::string& data) {
  zip_file_t* file = zip_fopen_index(za, index, 0);
  if (!file) return false;
  data.resize(static_cast<size_t>(declared));
  uint64_t got = 0;
  bool ok = true;
  while (got < declared) {
    uint64_t want = std::min<uint64_t>(kReadChunk, declared - got);
    zip_int64_t n = zip_fread(file, data.data() + got, want);
    if (n <= 0) {
      ok = false;
      break;
    }
    got += static_cast<uint64_t>(n);
  }
  // One byte more than declared means the entry lies about its size.
  char extra;
  if (ok && zip_fread(file, &extra, 1) != 0) ok = false;
  zip_fclose(file);
  return ok;
}

// The end-of-central-directory record alone: the archive of no entries.
std::string EmptyArchive(std::string_view comment) {
  std::string bytes("PK\x05\x06", 4);
  bytes.append(16, '\0');
  bytes.push_back(static_cast<char>(comment.size() & 0xFF));
  bytes.push_back(static_cast<char>((comment.size() >> 8) & 0xFF));
  bytes.append(comment);
  return bytes;
}

std::optional<std::string> ReadBack(zip_source_t* sink) {
  std::string bytes;
  if (zip_source_open(sink) != 0) return std::nullopt;
  bool ok = zip_source_seek(sink, 0, SEEK_END) == 0;
  zip_int64_t size = ok ? zip_source_tell(sink) : -1;
  ok = size >= 0 && zip_source_seek(sink, 0, SEEK_SET) == 0;
  if (ok && size > 0) {
    bytes.resize(static_cast<size_t>(size));
    ok = zip_source_read(sink, bytes.data(), bytes.size()) == size;
  }
  zip_source_close(sink);
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<ZipArchive::Contents> ZipArchive::Read(std::string_view archive, std::string_view logPrefix) {
  Archive za = OpenForReading(archive, logPrefix);
  if (!za) return std::nullopt;
  Contents contents;
  int commentLength = 0;
  const char* comment = zip_get_archive_comment(za.get(), &commentLength, ZIP_FL_ENC_RAW);
  if (comment && commentLength > 0) contents.comment.assign(comment, static_cast<size_t>(commentLength));

  // The declared sizes are checked, all of them, before a byte is allocated.
  zip_int64_t count = zip_get_num_entries(za.get(), 0);
  std::vector<zip_stat_t> stats(static_cast<size_t>(std::max<zip_int64_t>(count, 0)));
  uint64_t declared = 0;
  for (size_t i = 0; i < stats.size(); ++i) {
    zip_stat_t& st = stats[i];
    zip_stat_init(&st);
    if (zip_stat_index(za.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
      Fail(logPrefix, std::string("damaged entry: ") + zip_strerror(za.get()));
      return std::nullopt;
    }
    if (st.size > kMaxInflatedBytes - declared) {
      Fail(logPrefix, "the archive would inflate past " + std::to_string(kMaxInflatedBytes) + " bytes");
      return std::nullopt;
    }
    declared += st.size;
  }
  contents.entries.reserve(stats.size());
  for (size_t i = 0; i < stats.size(); ++i) {
    Entry entry{stats[i].name, {}};
    if (!entry.IsFolder() && !InflateEntry(za.get(), i, stats[i].size, entry.data)) {
      Fail(logPrefix, "damaged entry " + entry.name + ": it does not inflate to its declared " +
                          std::to_string(stats[i].size) + " bytes");
      return std::nullopt;
    }
    contents.entries.push_back(std::move(entry));
  }
  return contents;
}

std::optional<std::string> ZipArchive::Write(const std::vector<NewEntry>& entries, const WriteOptions& options,
                                             std::string_view logPrefix) {
  // libzip writes nothing at all for an archive without entries.
  if (entries.empty()) return EmptyArchive(options.comment);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* za = sink ? zip_open_from_source(sink, ZIP_TRUNCATE, &error) : nullptr;
  if (!za) {
    Fail(logPrefix, std::string("cannot create an archive: ") + zip_error_strerror(&error));
    zip_error_fini(&error);
    if (sink) zip_source_free(sink);
    return std::nullopt;
  }
  zip_error_fini(&error);
  zip_source_keep(sink);
  auto discard = [&] {
    zip_discard(za);
    zip_source_free(sink);
    return std::nullopt;
  };

  for (const NewEntry& entry : entries) {
    std::string name(entry.name);
    // libzip reads the entry's bytes only when the archive is closed below.
    zip_source_t* data = zip_source_buffer(za, entry.data.data(), entry.data.size(), 0);
    zip_int64_t index = data ? zip_file_add(za, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      Fail(logPrefix, "cannot add " + name + ": " + zip_strerror(za));
      if (data) zip_source_free(data);
      return discard();
    }
    auto at = static_cast<zip_uint64_t>(index);
    if (options.deflateLevel) zip_set_file_compression(za, at, ZIP_CM_DEFLATE, *options.deflateLevel);
    if (options.modified) zip_file_set_mtime(za, at, *options.modified, 0);
    if (options.fixedTimeStamp && zip_file_set_dostime(za, at, kFirstDosTime, kFirstDosDate, 0) != 0) {
      Fail(logPrefix, "cannot stamp " + name + ": " + zip_strerror(za));
      return discard();
    }
  }
  if (!options.comment.empty() &&
      zip_set_archive_comment(za, options.comment.data(), static_cast<zip_uint16_t>(options.comment.size())) != 0) {
    Fail(logPrefix, std::string("cannot set the archive comment: ") + zip_strerror(za));
    return discard();
  }
  if (zip_close(za) != 0) {
    Fail(logPrefix, std::string("cannot finish the archive: ") + zip_strerror(za));
    return discard();
  }
  std::optional<std::string> bytes = ReadBack(sink);
  zip_source_free(sink);
  if (!bytes) Fail(logPrefix, "cannot read back the finished archive");
  return bytes;
}
