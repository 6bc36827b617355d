#pragma once
// A loaded content bundle: a zip archive of assets by content path whose archive comment holds
// the bundle's name. Loads check the CRC-32 of the archive's bytes against the expected value and
// refuse a mismatch, and refuse entries whose names would leave the bundle's own path space.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OSTREL::Addressable {

class AssetBundle {
 public:
  // None (logged) when the crc differs, the archive is malformed or an entry name is not a plain
  // relative path.
  static std::unique_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, uint32_t crc);
  static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, uint32_t crc);

  // The checksum of a bundle file: CRC-32 (the zip and PNG polynomial) of its bytes.
  static uint32_t Crc32(std::string_view bytes);

  // Builds the archive bytes of a bundle from (content path, bytes) entries, in the order given
  // and all with one fixed time stamp, so that the same entries give the same bytes; empty
  // (logged) when a path is not a plain relative path.
  static std::string Build(std::string_view name, const std::vector<std::pair<std::string, std::string>>& assets);

  const std::string& Name() const { return name_; }
  bool Contains(std::string_view contentPath) const;
  // The asset's bytes; none when the bundle does not hold it.
  const std::string* LoadAsset(std::string_view contentPath) const;
  std::vector<std::string> GetAllAssetNames() const;

 private:
  std::string name_;
  std::map<std::string, std::string, std::less<>> assets_;
};

}  // namespace OSTREL::Addressable
