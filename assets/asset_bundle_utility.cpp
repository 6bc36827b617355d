/*
 * Keeps track of which bundles are loaded and finds their files on disk, where each lies at
 * root/version/name_crc. IsAssetBundleNeedDownload decides whether a file must be fetched,
 * GetAssetBundleSavePath says where to put it, and LoadFromFile later loads it, first moving it
 * over from another version's folder if need be. A successful load enters the memory table and
 * takes the name off the list of needed downloads.
 */
#include "assets/asset_bundle_utility.h"

#include <algorithm>
#include <filesystem>

#include "assets/addressable_hooks.h"
#include "assets/constants.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace OSTREL::Addressable {
namespace fs = std::filesystem;
namespace {

// Name "ui" with crc 77 gives "ui_77". With the checksum in the name, changed content gets a new
// file name, and unchanged content can be recognised in another version's folder.
std::string FileName(std::string_view name, uint32_t crc) { return std::string(name) + "_" + std::to_string(crc); }

bool Exists(const std::string& path) {
  // These helpers use the error_code overloads so that a file system error does not throw; here an
  // error counts as not existing.
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void EnsureFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
}

void Remove(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

// The names of the version folders below the root, in listing order.
std::vector<std::string> VersionFolders(const std::string& root) {
  std::vector<std::string> names;
  std::error_code ec;
  // The names are gathered before anyone acts on them, so callers can move files while walking the
  // list. A root that cannot be opened gives an empty list.
  for (auto it = fs::directory_iterator(root, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_directory(ec)) names.push_back(it->path().filename().string());
  return names;
}

// A move that never leaves half a file under the destination's name: a rename where the folders
// share a file system, else a copy to a temporary name that is then renamed.
bool MoveFile(const std::string& src, const std::string& dest) {
  std::error_code ec;
  fs::rename(src, dest, ec);
  if (!ec) return true;
  // The temporary file lies next to the destination, so the second rename stays within one folder.
  // The source is removed only after that rename, so a failed move leaves it in place.
  std::string temp = dest + std::string(engine::kTempFileSuffix);
  fs::copy_file(src, temp, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temp, dest, ec);
  if (ec) {
    Remove(temp);
    engine::Log::Error("[Addressable]cannot move " + src + " to " + dest + ": " + ec.message());
    return false;
  }
  Remove(src);
  return true;
}

}  // namespace

// Matches by name alone, whatever the crc or version. The pointer leads into the table, so it must
// not be kept once the entry is removed.
bool AssetBundleUtility::TryGetAssetBundleInMemoryJustByName(const std::string& name,
                                                             const AssetBundleInfo*& info) const {
  auto it = _memoryAssetBundleInfoDic.find(name);
  info = it == _memoryAssetBundleInfoDic.end() ? nullptr : &it->second;
  return info != nullptr;
}

bool AssetBundleUtility::IsAssetBundleInMemory(const std::string& name, uint32_t crc,
                                               const std::string& resourceVersion) const {
  auto it = _memoryAssetBundleInfoDic.find(name);
  // All three must agree: a bundle of the same name from another version does not count as loaded.
  return it != _memoryAssetBundleInfoDic.end() && it->second.crc == crc &&
         it->second.resourceVersion == resourceVersion;
}

void AssetBundleUtility::AddAssetBundleToMemory(std::shared_ptr<AssetBundle> bundle, uint32_t crc,
                                                const std::string& resourceVersion) {
  ENGINE_FAIL_COND_MSG(!bundle, "[Addressable]no bundle to add");
  // The key is the name stored in the bundle itself, not one from a manifest, and it is read
  // before the pointer is moved away.
  std::string name = bundle->Name();
  // The first bundle under a name stays. To replace it, call RemoveAssetBundleFromMemory first.
  if (_memoryAssetBundleInfoDic.contains(name)) return;
  _memoryAssetBundleInfoDic.emplace(name, AssetBundleInfo{std::move(bundle), crc, resourceVersion});
  std::erase(_needDownloadAssetBundles, name);
}

bool AssetBundleUtility::RemoveAssetBundleFromMemory(const std::string& assetBundleName) {
  return _memoryAssetBundleInfoDic.erase(assetBundleName) > 0;
}

// Lists direct dependencies ahead of the bundle that needs them, each name once, with sizes summed
// once. If A (100 bytes) and B (50) both depend on C (30), the result is C, A, B and 180 bytes.
// Dependencies of dependencies are not followed unless that bundle is requested too. The entries
// point at the caller's manifests, which must outlive the map.
AssetBundleUtility::ManifestMap AssetBundleUtility::GetNeedLoadManifestMap(
    const MainManifest& mainManifest, const std::vector<const GroupManifest*>& manifests,
    int64_t& totalByteCount) {
  totalByteCount = 0;
  ManifestMap map;
  auto add = [&](const GroupManifest& m) {
    for (const auto& entry : map)
      if (entry.first == m.name) return;
    map.emplace_back(m.name, &m);
    totalByteCount += m.size;
  };
  for (const GroupManifest* requested : manifests) {
    if (!requested) continue;
    for (std::string_view name : requested->dependencies) {
      const GroupManifest* dependency = nullptr;
      // A dependency the main manifest does not know is skipped without a message.
      if (mainManifest.TryGetManifestByName(name, dependency) && dependency) add(*dependency);
    }
    add(*requested);
  }
  return map;
}

std::string AssetBundleUtility::GetAssetBundleSavePath(const MainManifest& mainManifest,
                                                       const GroupManifest& manifest) {
  // Both names become parts of a path, so they are checked before a folder is created or a path is
  // built. An empty result means refusal.
  ENGINE_FAIL_COND_V_MSG(
      !engine::IsPlainName(mainManifest.resourceVersion) || !engine::IsPlainName(manifest.name), "",
      "[Addressable]refused a resource version or bundle name that is not a plain name");
  std::string root = Constants::LocalFolderPath();
  std::string folder = root + "/" + mainManifest.resourceVersion;
  EnsureFolder(folder);
  return folder + "/" + FileName(manifest.name, manifest.crc);
}

// Looks only for the file's presence; its content is checked when it is loaded. Names that are
// refused answer true but are not put on the list.
bool AssetBundleUtility::IsAssetBundleNeedDownload(const std::string& currentVersion, const std::string& name,
                                                   uint32_t crc) {
  ENGINE_FAIL_COND_V_MSG(!engine::IsPlainName(currentVersion) || !engine::IsPlainName(name), true,
                         "[Addressable]refused a resource version or bundle name that is not a plain name");
  // The disk is asked every time: a name once answered true is on disk as soon as its download
  // has been saved, before the bundle is loaded.
  std::string root = Constants::LocalFolderPath();
  std::string file = FileName(name, crc);
  // A bundle packaged with the application loads from the package: it needs no download either.
  bool onDisk = Exists(root + "/" + currentVersion + "/" + file) || Exists(Constants::PackFolderPath() + "/" + file);
  if (!onDisk) {
    // A copy in another version's folder counts as present because LoadFromFile can move it over.
    for (const std::string& folder : VersionFolders(root)) {
      if (folder == currentVersion) continue;
      if (Exists(root + "/" + folder + "/" + file)) {
        onDisk = true;
        break;
      }
    }
  }
  if (onDisk) {
    std::erase(_needDownloadAssetBundles, name);
    return false;
  }
  if (std::find(_needDownloadAssetBundles.begin(), _needDownloadAssetBundles.end(), name) ==
      _needDownloadAssetBundles.end())
    _needDownloadAssetBundles.push_back(name);
  return true;
}

// Answers true once the task has been completed. On false the task has not been told anything, so
// the caller can try another copy.
bool AssetBundleUtility::TryLoad(const std::string& path, ISingleAssetBundleLoadTask& task,
                                 const std::string& logFormat, const std::string& version) {
  const GroupManifest& m = *task.manifest;
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(path, m.crc);
  if (!bundle) {
    // Deleting the file matters because the presence test would otherwise keep finding it and
    // never ask for a new download.
    Remove(path);
    engine::Log::Message("[Addressable]Crc【" + std::to_string(m.crc) +
                         "】不匹配, 这种情况不应该发生，以防万一把AB包删除了：" + std::string(m.name));
    return false;
  }
  engine::Log::Message("[Addressable]Crc【" + std::to_string(m.crc) + logFormat + version +
                       ", 从本地加载同名AB包：" + std::string(m.name));
  // The bundle is in the table and in the task's result before OnSucceed runs, so whatever that
  // call triggers can already use it.
  AddAssetBundleToMemory(bundle, m.crc, task.ResourceVersion());
  task.result = std::move(bundle);
  task.OnProgress(task.totalByteCount);
  task.OnSucceed();
  return true;
}

// Reports one outcome per call, either success through TryLoad or a single OnLoadFromFileFailed.
void AssetBundleUtility::LoadFromFile(ISingleAssetBundleLoadTask& task) {
  const GroupManifest& m = *task.manifest;
  const std::string& v = task.ResourceVersion();
  if (!engine::IsPlainName(v) || !engine::IsPlainName(m.name)) {
    engine::Log::Error("[Addressable]refused a resource version or bundle name that is not a plain name");
    task.OnLoadFromFileFailed(EErrorCode::FileLost);
    return;
  }
  std::string root = Constants::LocalFolderPath();
  std::string folder = root + "/" + v;
  std::string file = FileName(m.name, m.crc);
  std::string dest = folder + "/" + file;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    // A missing folder cannot hold the file, but it has to exist before a copy can be moved into
    // it.
    EnsureFolder(folder);
  } else if (Exists(dest) && TryLoad(dest, task, "】实际匹配且是使用中版本", v)) {
    return;
  }
  for (const std::string& name : VersionFolders(root)) {
    if (name == v) continue;
    std::string src = root + "/" + name + "/" + file;
    if (!Exists(src)) continue;
    engine::Log::Message("[Addressable]Crc【" + std::to_string(m.crc) + "】逻辑匹配但保存在旧版本" + name +
                         "中，需要转移到使用中版本" + v + "中：" + std::string(m.name));
    // Space is asked for before the move, since a move across file systems needs room for a second
    // copy. A refusal ends the search instead of trying the next folder.
    if (task.totalByteCount > 0 && !AddressableHooks::RequireSpace(task.totalByteCount)) {
      task.OnLoadFromFileFailed(EErrorCode::DiskFull);
      return;
    }
    // With version 3 in use and ui_77 found under version 1, the file moves to folder 3 and is
    // loaded there. If the move fails, or the moved file does not load and is deleted, the search
    // goes on with the next folder.
    if (!MoveFile(src, dest)) continue;
    if (TryLoad(dest, task, "】实际匹配且转移到使用中版本", v + "成功")) return;
  }
  task.OnLoadFromFileFailed(EErrorCode::FileLost);
}

}  // namespace OSTREL::Addressable
