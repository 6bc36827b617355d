/*
 * Loads the main manifest from a local file, the package or a downloaded archive, and parses it
 * into result. Unlike a bundle load, each failed step marks the task as faulted before its event
 * goes out. A download needs one more stage than the other sources, since its archive is unpacked
 * before parsing. ReadManifest is the common point where result is set.
 */
#include "assets/single_main_manifest_load_task.h"

#include <filesystem>

#include "assets/constants.h"
#include "assets/load_system.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "foundation/zip_helper.h"

namespace OSTREL::Addressable {
namespace fs = std::filesystem;

// The three constructors differ in which sources they fill in: package paths, the local path
// alone, or a server address. The parameters are mostly plain strings, so swapped arguments still
// compile.
SingleMainManifestLoadTask::SingleMainManifestLoadTask(LoadSystem* owner, std::string name, std::string local,
                                                       std::string pack, std::string url)
    : SingleFileLoadTask(owner, std::move(name)) {
  localPath = std::move(local);
  packPath = std::move(pack);
  packUrl = std::move(url);
}

SingleMainManifestLoadTask::SingleMainManifestLoadTask(LoadSystem* owner, std::string name, std::string local)
    : SingleFileLoadTask(owner, std::move(name)) {
  localPath = std::move(local);
}

SingleMainManifestLoadTask::SingleMainManifestLoadTask(LoadSystem* owner, std::string name, std::string local,
                                                       std::string serverAddress)
    : SingleFileLoadTask(owner, std::move(name)) {
  localPath = std::move(local);
  address = std::move(serverAddress);
}

// On failure error is filled and result keeps its former value; on success result is replaced and
// error is left alone.
bool SingleMainManifestLoadTask::ReadManifest(const std::string& path, std::string& error) {
  std::optional<std::string> bytes = engine::ReadFile(path);
  if (!bytes) {
    error = "cannot read " + path;
    return false;
  }
  std::unique_ptr<MainManifest> manifest = MainManifest::FromBytes(std::move(*bytes));
  if (!manifest) {
    error = "the manifest is damaged";
    return false;
  }
  result = std::move(manifest);
  return true;
}

// There is no memory lookup for a manifest, so this step goes straight to its failure.
void SingleMainManifestLoadTask::LoadFromMemory() { OnLoadFromMemoryFailed(); }

void SingleMainManifestLoadTask::LoadFromFile() {
  std::error_code ec;
  // The error_code overload does not throw, so a path that cannot be examined counts as a lost
  // file.
  if (localPath.empty() || !fs::is_regular_file(localPath, ec)) {
    OnLoadFromFileFailed(EErrorCode::FileLost);
    return;
  }
  std::string error;
  if (!ReadManifest(localPath, error)) {
    system->LogError("[Addressable]从本地解析清单文件失败：" + localPath + "，错误为：" + error);
    OnLoadFromFileFailed(EErrorCode::FileLost);
    return;
  }
  OnSucceed();
}

engine::Routine SingleMainManifestLoadTask::LoadFromApplication() {
  auto outcome = std::make_shared<LoadSystem::PackageCopy>();
  engine::Routine copy = LoadSystem::CopyFromPackage(shared_from_this(), outcome);
  co_await std::move(copy);
  if (*outcome == LoadSystem::PackageCopy::Refused) co_return;
  std::string error;
  // Without a written copy there is nothing to parse, and the failure below is reported without a
  // log line. A copy that does not parse is logged first and ends in the same FileLost.
  if (*outcome == LoadSystem::PackageCopy::Written) {
    if (ReadManifest(localPath, error)) {
      OnSucceed();
      co_return;
    }
    system->LogError("[Addressable]从本地解析清单文件失败：" + localPath + "，错误为：" + error);
  }
  OnLoadFromApplicationFailed(EErrorCode::FileLost);
}

void SingleMainManifestLoadTask::OnSucceed() { LoadSystem::EndSucceeded(*this); }

void SingleMainManifestLoadTask::OnProgress(int64_t loadedBytes) {
  LoadSystem::ReportProgress(*this, loadedBytes);
}

// The memory step of a manifest fails at once and keeps the error code as it is.
void SingleMainManifestLoadTask::OnLoadFromMemoryFailed() {
  LoadSystem::MarkFaulted(*this, errorCode);
  system->SendEvent(SingleFileLoadEvents::FromMemoryFailedEvent{shared_from_this()});
}

void SingleMainManifestLoadTask::OnLoadFromFileFailed(EErrorCode code) {
  LoadSystem::MarkFaulted(*this, code);
  system->SendEvent(SingleFileLoadEvents::FromFileFailedEvent{shared_from_this()});
}

void SingleMainManifestLoadTask::OnLoadFromApplicationFailed(EErrorCode code) {
  LoadSystem::MarkFaulted(*this, code);
  system->SendEvent(SingleFileLoadEvents::FromApplicationFailedEvent{shared_from_this()});
}

void SingleMainManifestLoadTask::OnDownloadSucceed() {
  std::string manifestPath = localPath;
  // The manifest lies beside the archive under the same name, with the zip ending swapped for the
  // manifest one.
  if (manifestPath.ends_with(Constants::ZIP_EXTENSION))
    manifestPath = manifestPath.substr(0, manifestPath.size() - Constants::ZIP_EXTENSION.size()) +
                   std::string(Constants::MANIFEST_EXTENSION);
  std::error_code ec;
  // An older manifest has to go first: if the archive did not contain the file, the old one would
  // be parsed as the new download. A missing file is no error here.
  fs::remove(manifestPath, ec);
  std::string folder = fs::path(manifestPath).parent_path().string() + "/";
  std::string error;
  bool ok = ZipHelper::UnzipFile(localPath, folder);
  system->Log("[Addressable]解压二进制文件" + localPath + "到" + manifestPath);
  if (!ok) error = "cannot unpack " + localPath;
  // The parse is skipped after a failed unpack, which keeps the unpack message in error for the
  // log below.
  if (ok && ReadManifest(manifestPath, error)) {
    OnSucceed();
    return;
  }
  system->LogError("[Addressable]解析清单文件失败，错误为：" + error);
  // A failed unpack and a failed parse both end the load as a network problem.
  OnDownloadFailed(EErrorCode::NetProblem);
}

void SingleMainManifestLoadTask::OnDownloadFailed(EErrorCode code) { LoadSystem::EndFaulted(*this, code); }

void SingleMainManifestLoadTask::Cancel(EErrorCode code) { LoadSystem::EndCanceled(*this, code); }

}  // namespace OSTREL::Addressable
