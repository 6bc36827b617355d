#pragma once
// The one entry point of the disk file cache: a lazy singleton owning a cache with a budget of
// 250 MiB.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/disk_lru_cache.h"
#include "foundation/singleton.h"

namespace QVLibraryLRUCache {

class LRUManager : public Singleton<LRUManager> {
 public:
  static constexpr int64_t kDefaultMaxSize = 262'144'000;  // 250 * 1048576

  LRUManager();

  const DiskLRUCache& diskLRU() const { return *mDiskLRU; }

  std::optional<std::string> ReadFile(const std::string& path, bool ignoreVersion);
  std::optional<std::string> ReadFileString(const std::string& path, bool ignoreVersion);
  void WriteFile(const std::string& path, std::string_view bytes);
  void WriteFileString(const std::string& path, std::string_view text);
  bool HasKey(const std::string& path) const;
  void DeleteFile(const std::string& path);
  // A new cache of mb * 1048576 bytes over the saved index; nothing is trimmed before the next
  // write. mb lies in 1 to 2047.
  void ResizeMaxCache(int mb);

  // Touches (or drops) the entry "AssetBundles/<name>.ab" with the version check on; always none.
  std::optional<std::string> OnMainTryLoadAssetBundleCallback(const std::string& bundleName, uint32_t crc);
  std::optional<std::string> OnSubGameTryLoadAssetBundleCallback(const std::string& bundleName, uint32_t crc);
  void OnDownLoadedAssetBundleCallback(std::string_view bytes, const std::string& path,
                                       const std::string& bundleName);
  void Dispose() override {}

 private:
  std::unique_ptr<DiskLRUCache> mDiskLRU;
};

}  // namespace QVLibraryLRUCache
