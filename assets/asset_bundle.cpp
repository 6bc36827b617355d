/*
 * Turns the bytes of a zip archive into an in-memory set of assets, and builds such archives.
 * Loading from a file only adds the read: both ways in meet in LoadFromMemory, which fills the
 * name and the asset table once. The lookups afterwards only read that table.
 */
#include "assets/asset_bundle.h"

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "foundation/crypt_utils.h"
#include "foundation/zip_archive.h"

namespace OSTREL::Addressable {
namespace {

constexpr std::string_view kLogPrefix = "[Addressable]";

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
  // The checksum covers the whole archive as stored, so it is compared before any of the archive
  // is parsed.
  uint32_t actual = Crc32(bytes);
  if (actual != crc) {
    engine::Log::Error("[Addressable]bundle crc " + std::to_string(actual) + " differs from the expected " +
                       std::to_string(crc));
    return nullptr;
  }
  std::optional<ZipArchive::Contents> contents = ZipArchive::Read(bytes, kLogPrefix);
  if (!contents) return nullptr;
  auto bundle = std::make_unique<AssetBundle>();
  bundle->name_ = std::move(contents->comment);
  for (ZipArchive::Entry& entry : contents->entries) {
    std::string name = entry.name;
    // A folder entry's name loses its last character, the trailing slash, so that "ui/" is checked
    // as "ui". Folders must pass the path check too, but are not stored.
    if (entry.IsFolder()) name.pop_back();
    if (!engine::IsContainedRelativePath(name)) {
      engine::Log::Error("[Addressable]bundle " + bundle->name_ + " holds an entry outside its paths: " + entry.name);
      // One bad entry refuses the whole bundle; the half-filled one is freed on return.
      return nullptr;
    }
    if (!entry.IsFolder()) bundle->assets_[name] = std::move(entry.data);
  }
  return bundle;
}

std::string AssetBundle::Build(std::string_view name,
                               const std::vector<std::pair<std::string, std::string>>& assets) {
  std::vector<ZipArchive::NewEntry> entries;
  entries.reserve(assets.size());
  for (const auto& [path, data] : assets) {
    if (!engine::IsContainedRelativePath(path)) {
      engine::Log::Error("[Addressable]not a plain content path: " + path);
      return "";
    }
    entries.push_back({path, data});
  }
  // Every entry carries the same stamp, so the same assets always give the same bytes.
  return ZipArchive::Write(entries, {.comment = name, .fixedTimeStamp = true}, kLogPrefix).value_or("");
}

bool AssetBundle::Contains(std::string_view contentPath) const {
  return assets_.find(contentPath) != assets_.end();
}

// The pointer leads into the bundle's own table, so it must not outlive the bundle.
const std::string* AssetBundle::LoadAsset(std::string_view contentPath) const {
  auto it = assets_.find(contentPath);
  return it == assets_.end() ? nullptr : &it->second;
}

// Names come out in the map's sorted order, not the archive's.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, data] : assets_) names.push_back(name);
  return names;
}

}  // namespace OSTREL::Addressable
