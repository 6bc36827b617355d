#include "assets/asset_bundle.h"

#include <zip.h>

#include <cstdio>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "foundation/crypt_utils.h"

namespace OSTREL::Addressable {
namespace {

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};

// The time stamp of every bundle entry: 1980-01-01 00:00, the first time a zip entry can hold.
constexpr zip_uint16_t kEntryDosTime = 0;
constexpr zip_uint16_t kEntryDosDate = (1 << 5) | 1;

}  // namespace

uint32_t AssetBundle::Crc32(std::string_view bytes) {
  return static_cast<uint32_t>(CryptUtils::CRC32(bytes));
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, uint32_t crc) {
  std::optional<std::string> bytes = engine::ReadFile(path);
  if (!bytes) {
    engine::Log::Error("[Addressable]cannot read bundle file " + path.string());
    return nullptr;
  }
  return LoadFromMemory(*bytes, crc);
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, uint32_t crc) {
  uint32_t actual = Crc32(bytes);
  if (actual != crc) {
    engine::Log::Error("[Addressable]bundle crc " + std::to_string(actual) + " differs from the expected " +
                       std::to_string(crc));
    return nullptr;
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    engine::Log::Error("[Addressable]" + std::string("cannot open bundle: ") + zip_error_strerror(&error));
    zip_error_fini(&error);
    return nullptr;
  }
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    engine::Log::Error("[Addressable]" + std::string("malformed bundle: ") + zip_error_strerror(&error));
    zip_source_free(source);
    zip_error_fini(&error);
    return nullptr;
  }
  zip_error_fini(&error);

  auto bundle = std::make_unique<AssetBundle>();
  int commentLength = 0;
  const char* comment = zip_get_archive_comment(archive.get(), &commentLength, ZIP_FL_ENC_RAW);
  if (comment && commentLength > 0) bundle->name_.assign(comment, static_cast<size_t>(commentLength));

  zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
      engine::Log::Error("[Addressable]unreadable entry in bundle " + bundle->name_);
      return nullptr;
    }
    std::string name = st.name;
    if (name.ends_with("/")) name.pop_back();  // a folder entry
    if (!engine::IsContainedRelativePath(name)) {
      engine::Log::Error("[Addressable]bundle " + bundle->name_ +
                         " holds an entry outside its paths: " + std::string(st.name));
      return nullptr;
    }
    if (std::string_view(st.name).ends_with("/")) continue;
    zip_file_t* file = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (!file) {
      engine::Log::Error("[Addressable]cannot open entry " + name + " of bundle " + bundle->name_);
      return nullptr;
    }
    std::string data(static_cast<size_t>(st.size), '\0');
    zip_int64_t read = data.empty() ? 0 : zip_fread(file, data.data(), data.size());
    char extra;
    zip_int64_t more = zip_fread(file, &extra, 1);
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(data.size()) || more != 0) {
      engine::Log::Error("[Addressable]entry " + name + " of bundle " + bundle->name_ +
                         " does not match its size");
      return nullptr;
    }
    bundle->assets_[name] = std::move(data);
  }
  return bundle;
}

std::string AssetBundle::Build(std::string_view name,
                               const std::vector<std::pair<std::string, std::string>>& assets) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
  zip_error_fini(&error);
  if (!archive) {
    if (buffer) zip_source_free(buffer);
    engine::Log::Error("[Addressable]cannot create a bundle archive");
    return "";
  }
  zip_source_keep(buffer);
  bool ok = true;
  for (const auto& [path, data] : assets) {
    if (!engine::IsContainedRelativePath(path)) {
      engine::Log::Error("[Addressable]not a plain content path: " + path);
      ok = false;
      break;
    }
    zip_source_t* entry = zip_source_buffer(archive, data.data(), data.size(), 0);
    zip_int64_t index =
        entry ? zip_file_add(archive, path.c_str(), entry, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      if (entry) zip_source_free(entry);
      ok = false;
      break;
    }
    // Every entry carries the same stamp, so the same assets always give the same bytes.
    if (zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), kEntryDosTime, kEntryDosDate, 0) !=
        0) {
      ok = false;
      break;
    }
  }
  if (ok) ok = zip_set_archive_comment(archive, name.data(), static_cast<zip_uint16_t>(name.size())) == 0;
  if (!ok) {
    zip_discard(archive);
    zip_source_free(buffer);
    return "";
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    zip_source_free(buffer);
    engine::Log::Error("[Addressable]cannot write the bundle archive");
    return "";
  }
  std::string bytes;
  if (zip_source_open(buffer) == 0) {
    zip_source_seek(buffer, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    if (size > 0) {
      bytes.resize(static_cast<size_t>(size));
      if (zip_source_read(buffer, bytes.data(), bytes.size()) != size) bytes.clear();
    }
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  return bytes;
}

bool AssetBundle::Contains(std::string_view contentPath) const {
  return assets_.find(contentPath) != assets_.end();
}

const std::string* AssetBundle::LoadAsset(std::string_view contentPath) const {
  auto it = assets_.find(contentPath);
  return it == assets_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, data] : assets_) names.push_back(name);
  return names;
}

}  // namespace OSTREL::Addressable
