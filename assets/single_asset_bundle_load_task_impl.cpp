/*
 * Carries one bundle through memory, local file, package and download. Each step either succeeds
 * or reports its failure by an event, which leaves the choice of the next step to the event's
 * receiver. Bundles read from localPath after a package copy or a download go through
 * LoadLocalPath, which also records them in memory for later requests. The end states themselves
 * are set through LoadSystem's static helpers.
 */
#include "assets/single_asset_bundle_load_task_impl.h"

#include "assets/addressable_settings.h"
#include "assets/asset_bundle_assets.h"
#include "assets/asset_bundle_utility.h"
#include "assets/constants.h"
#include "assets/load_system.h"
#include "engine/core/log.h"

namespace OSTREL::Addressable {

SingleAssetBundleLoadTask::SingleAssetBundleLoadTask(LoadSystem* owner, std::string name,
                                                     const MainManifest* main, const GroupManifest& bundle,
                                                     bool download)
    : ISingleAssetBundleLoadTask(owner, std::move(name), main, bundle, download) {
  _utility = owner ? owner->assetBundleUtility : nullptr;
  // Without a main manifest localPath stays empty, and LoadLocalPath then returns false.
  if (main) localPath = AssetBundleUtility::GetAssetBundleSavePath(*main, *manifest);
  packPath = Constants::PackFolderPath() + "/" + fileName;
  packUrl = Constants::PackDomain() + fileName;
  // ResourceVersion() works here because the base constructor has set mainManifest already.
  // fileName is used throughout, as name has been moved from.
  address = Constants::FolderAddress() + "/" + ResourceVersion() + "/" + fileName;
}

void SingleAssetBundleLoadTask::Start() {
  if (isStarted) return;
  isStarted = true;
  LoadFromMemory();
}

// Needs a non-null _utility; LoadFromMemory calls it only after checking that.
void SingleAssetBundleLoadTask::UnloadFromMemory(const std::string& name) {
  const AssetBundleInfo* info = nullptr;
  if (!_utility->TryGetAssetBundleInMemoryJustByName(name, info)) return;
  // The bundle is unloaded before its entry is removed, because it is reached through that entry.
  if (info->assetBundle) AssetBundleAssets::Unload(*info->assetBundle, false);
  _utility->RemoveAssetBundleFromMemory(name);
}

void SingleAssetBundleLoadTask::LoadFromMemory() {
  const AssetBundleInfo* info = nullptr;
  if (_utility && _utility->TryGetAssetBundleInMemoryJustByName(std::string(manifest->name), info)) {
    // The name alone is not enough: a bundle of the same name from another resource version, or
    // with another checksum, must not be handed out.
    if (info->crc == manifest->crc && info->resourceVersion == ResourceVersion()) {
      AddressableSettings* settings = Constants::Setting();
      if (settings && settings->logOnLoadAssetBundleFromMemory)
        system->Log("[Addressable]从内存中获取到AB包：" + std::string(manifest->name));
      result = info->assetBundle;
      OnProgress(totalByteCount);
      OnSucceed();
      return;
    }
    system->Log("[Addressable]内存中AB包不匹配，它自己和它的依赖都进行卸载：" + std::string(manifest->name));
    for (std::string_view dependency : manifest->dependencies) {
      const GroupManifest* known = nullptr;
      const AssetBundleInfo* loaded = nullptr;
      if (!mainManifest || !mainManifest->TryGetManifestByName(dependency, known)) continue;
      if (!_utility->TryGetAssetBundleInMemoryJustByName(std::string(dependency), loaded)) continue;
      if (loaded->crc != known->crc && loaded->resourceVersion != ResourceVersion())
        UnloadFromMemory(std::string(dependency));
    }
    UnloadFromMemory(std::string(manifest->name));
  }
  // Reached both when nothing was in memory and after a mismatched bundle was unloaded, so the
  // load goes on from the later steps in either case.
  OnLoadFromMemoryFailed();
}

void SingleAssetBundleLoadTask::LoadFromFile() {
  if (!_utility) {
    OnLoadFromFileFailed(EErrorCode::FileLost);
    return;
  }
  _utility->LoadFromFile(*this);
}

// The checksum goes into the load, so a file with other content counts as no bundle. An empty
// logPrefix means no message, which the download step uses.
bool SingleAssetBundleLoadTask::LoadLocalPath(const std::string& logPrefix) {
  std::shared_ptr<AssetBundle> bundle =
      localPath.empty() ? nullptr
                        : std::shared_ptr<AssetBundle>(AssetBundle::LoadFromFile(localPath, manifest->crc));
  if (!bundle) return false;
  if (!logPrefix.empty()) engine::Log::Message(logPrefix + std::string(manifest->name));
  if (_utility) _utility->AddAssetBundleToMemory(bundle, manifest->crc, ResourceVersion());
  // Set before OnSucceed, since a waiting multi-bundle load picks up result when it hears of the
  // success and skips a null one.
  result = std::move(bundle);
  OnProgress(totalByteCount);
  OnSucceed();
  return true;
}

engine::Routine SingleAssetBundleLoadTask::LoadFromApplication() {
  // Shared with the copy routine, which leaves its outcome here for this routine to read after the
  // wait.
  auto outcome = std::make_shared<LoadSystem::PackageCopy>();
  engine::Routine copy = LoadSystem::CopyFromPackage(shared_from_this(), outcome);
  co_await std::move(copy);
  // A refusal has ended the load already, so no failure is reported on top of it.
  if (*outcome == LoadSystem::PackageCopy::Refused) co_return;
  if (*outcome != LoadSystem::PackageCopy::Written) {
    OnLoadFromApplicationFailed(EErrorCode::FileLost);
    co_return;
  }
  if (LoadLocalPath("[Addressable]从安装包获取到AB包：")) co_return;
  // The package holds the bundle but not its bytes: only a download could replace it.
  if (allowDownload && !Constants::HasDownloadSource()) FailDamaged("package");
  // Also runs after FailDamaged. There allowDownload is true and the code is FileLost, so the
  // fault is not marked again and just the event goes out.
  OnLoadFromApplicationFailed(EErrorCode::FileLost);
}

void SingleAssetBundleLoadTask::FailDamaged(const std::string& source) {
  if (isCompleted) return;
  system->Log("[Addressable]AB包已损坏且无法下载替换：" + fileName + " (" + source + ")");
  LoadSystem::MarkFaulted(*this, EErrorCode::FileLost);
}

void SingleAssetBundleLoadTask::OnSucceed() { LoadSystem::EndSucceeded(*this); }

void SingleAssetBundleLoadTask::OnProgress(int64_t loadedBytes) {
  LoadSystem::ReportProgress(*this, loadedBytes);
}

void SingleAssetBundleLoadTask::OnLoadFromMemoryFailed() {
  system->SendEvent(SingleFileLoadEvents::FromMemoryFailedEvent{shared_from_this()});
}

// A refused move does not end the load: the package step asks the same space check before its
// copy, so the task ends once, refused there or loaded from the package.
void SingleAssetBundleLoadTask::OnLoadFromFileFailed(EErrorCode code) {
  (void)code;
  system->SendEvent(SingleFileLoadEvents::FromFileFailedEvent{shared_from_this()});
}

void SingleAssetBundleLoadTask::OnLoadFromApplicationFailed(EErrorCode code) {
  // A full disk ends the load even where a download is allowed. A FileLost ends it only without
  // that permission; otherwise the task stays open for the download. The event is sent in both
  // cases.
  if (!isCompleted && (code == EErrorCode::DiskFull || !allowDownload)) LoadSystem::MarkFaulted(*this, code);
  system->SendEvent(SingleFileLoadEvents::FromApplicationFailedEvent{shared_from_this()});
}

void SingleAssetBundleLoadTask::OnDownloadSucceed() {
  // The transfer may have ended well and still have brought the wrong bytes, so the file has to
  // pass the checksum before the load counts as a success.
  if (LoadLocalPath("")) return;
  system->Log("[Addressable]下载下来的AB包和CRC不匹配：" + fileName + " " + std::to_string(manifest->crc));
  // In local mode the "download" reads the build output on this device: a mismatch there is a
  // damaged file that a retry reads again, not a network fault.
  OnDownloadFailed(Constants::Mode() == EMode::Local ? EErrorCode::FileLost : EErrorCode::NetProblem);
}

void SingleAssetBundleLoadTask::OnDownloadFailed(EErrorCode code) { LoadSystem::EndFaulted(*this, code); }

void SingleAssetBundleLoadTask::Cancel(EErrorCode code) { LoadSystem::EndCanceled(*this, code); }

}  // namespace OSTREL::Addressable
