/*
 * Passes file reads, writes and deletions to one DiskLRUCache, which it owns and replaces when the
 * size limit changes. The asset bundle callbacks hand no bytes back.
 */
#include "assets/lru_manager.h"

#include "engine/core/log.h"

namespace QVLibraryLRUCache {

LRUManager::LRUManager() : mDiskLRU(std::make_unique<DiskLRUCache>(kDefaultMaxSize)) {}

std::optional<std::string> LRUManager::ReadFile(const std::string& path, bool ignoreVersion) {
  return mDiskLRU->ReadFile(path, ignoreVersion);
}

std::optional<std::string> LRUManager::ReadFileString(const std::string& path, bool ignoreVersion) {
  return mDiskLRU->ReadFileString(path, ignoreVersion);
}

void LRUManager::WriteFile(const std::string& path, std::string_view bytes) {
  mDiskLRU->WriteFile(path, bytes);
}

void LRUManager::WriteFileString(const std::string& path, std::string_view text) {
  mDiskLRU->WriteFileString(path, text);
}

bool LRUManager::HasKey(const std::string& path) const { return mDiskLRU->HasKey(path); }

void LRUManager::DeleteFile(const std::string& path) { mDiskLRU->DeleteFile(path); }

// Replaces the cache object, so a reference taken earlier from diskLRU() must not be used
// afterwards. The top value, 2047 * 1048576 = 2146435072, still fits a signed 32-bit integer; 2048
// would not.
void LRUManager::ResizeMaxCache(int mb) {
  ENGINE_FAIL_COND_MSG(mb < 1 || mb > 2047,
                       engine::Tagged("LRUManager", "the cache size must lie in 1 to 2047 MiB"));
  mDiskLRU = std::make_unique<DiskLRUCache>(static_cast<int64_t>(mb) * 1048576);
}

std::optional<std::string> LRUManager::OnMainTryLoadAssetBundleCallback(const std::string& bundleName,
                                                                        uint32_t) {
  // The bytes are dropped; the read is made for its effect on the entry.
  mDiskLRU->ReadFile("AssetBundles/" + bundleName + ".ab", false);
  return std::nullopt;
}

std::optional<std::string> LRUManager::OnSubGameTryLoadAssetBundleCallback(const std::string&, uint32_t) {
  return std::nullopt;
}

void LRUManager::OnDownLoadedAssetBundleCallback(std::string_view, const std::string&, const std::string&) {}

}  // namespace QVLibraryLRUCache
