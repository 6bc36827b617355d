/*
 * Moves file loads along by events: a failed attempt is announced, and a handler here starts the
 * next attempt or ends the task. Tasks sit in _loadTaskMap under their file name until they end,
 * so later requests can join them. Package copies and server lookups wait in _waitCoroutines, and
 * OnUpdate starts the front one only when _runningCoroutine is empty. The static End functions set
 * the task's flags before they send the event, so handlers find a finished task. A main manifest
 * task has a shorter chain: a file or package failure removes it from the map without a further
 * attempt.
 */
#include "assets/load_system.h"

#include <algorithm>

#include "assets/addressable_hooks.h"
#include "assets/addressable_manager.h"
#include "assets/asset_bundle_utility.h"
#include "assets/constants.h"
#include "assets/downloader_system.h"
#include "assets/http_request_downloader.h"
#include "assets/main_manifest.h"
#include "assets/multiple_asset_bundle_load_task.h"
#include "assets/single_asset_bundle_load_task_impl.h"
#include "assets/single_main_manifest_load_task.h"
#include "assets/unity_web_request_downloader.h"
#include "assets/web_request_wait.h"
#include "engine/core/file_io.h"

namespace OSTREL::Addressable {
namespace {

// Decides which chain a task follows: the handlers pass a bundle on to its next source, while
// another kind of task stops at its own.
bool IsBundleTask(const SingleFileLoadTask& task) {
  return dynamic_cast<const SingleAssetBundleLoadTask*>(&task) != nullptr;
}

// Returns the text unchanged when it does not end in `from`. With "a.manifest", ".manifest" and
// ".zip", the first 10 - 9 = 1 characters are kept, giving "a.zip".
std::string ReplaceSuffix(const std::string& text, std::string_view from, std::string_view to) {
  if (!text.ends_with(from)) return text;
  return text.substr(0, text.size() - from.size()) + std::string(to);
}

}  // namespace

LoadSystem::LoadSystem(AddressableSystem& root) : SubSystem(root) {
  assetBundleUtility = root.assetBundleUtility;
  // Read once, so the download system must exist by now; with a null pointer
  // OnGetServerDomainsSucceed returns without starting a download.
  downloaderSystem = root.downloaderSystem.get();
  RegisterEvent<SingleFileLoadEvents::FromMemoryFailedEvent>(
      [this](const SingleFileLoadEvents::FromMemoryFailedEvent& e) { OnLoadFromMemoryFailed(e); });
  RegisterEvent<SingleFileLoadEvents::FromFileFailedEvent>(
      [this](const SingleFileLoadEvents::FromFileFailedEvent& e) { OnLoadFromFileFailed(e); });
  RegisterEvent<SingleFileLoadEvents::FromApplicationFailedEvent>(
      [this](const SingleFileLoadEvents::FromApplicationFailedEvent& e) { OnLoadFromApplicationFailed(e); });
  RegisterEvent<SingleFileLoadEvents::GetServerDomainsSucceedEvent>(
      [this](const SingleFileLoadEvents::GetServerDomainsSucceedEvent& e) { OnGetServerDomainsSucceed(e); });
  RegisterEvent<SingleFileLoadEvents::FailedEvent>(
      [this](const SingleFileLoadEvents::FailedEvent& e) { OnLoadFailed(e); });
  RegisterEvent<SingleFileLoadEvents::SucceedEvent>(
      [this](const SingleFileLoadEvents::SucceedEvent& e) { OnLoadSucceed(e); });
  RegisterEvent<DownloadEvents::FailedEvent>(
      [this](const DownloadEvents::FailedEvent& e) { OnDownloadFailed(e); });
  RegisterEvent<DownloadEvents::SucceedEvent>(
      [this](const DownloadEvents::SucceedEvent& e) { OnDownloadSucceed(e); });
  _updateId = root.onUpdate.Add([this] { OnUpdate(); });
}

// The update callback captures this, so it has to be removed before the object is gone.
LoadSystem::~LoadSystem() { system->onUpdate.Remove(_updateId); }

void LoadSystem::Install() {
  AddressableSystem::SetLoadSystemFactory([](AddressableSystem& root) -> std::unique_ptr<ILoadSystem> {
    return std::make_unique<LoadSystem>(root);
  });
}

// ---- tasks -----------------------------------------------------------------------------------

std::shared_ptr<SingleFileLoadTask> LoadSystem::GetLoadAssetBundleWithoutDependenciesTask(
    bool allowDownload, const MainManifest& mainManifest, const GroupManifest& manifest,
    const std::shared_ptr<MultipleAssetBundleLoadTask>& mainTask) {
  // The crc is part of the key, so two builds of one bundle get separate tasks: name "ui_assets"
  // with crc 42 gives "ui_assets_42".
  std::string fileName = std::string(manifest.name) + "_" + std::to_string(manifest.crc);
  // A reference into the map: operator[] adds an empty slot for a new name, and the assignment
  // below fills it in place. The new task also keeps the address of mainManifest, which therefore
  // has to outlive its use there.
  std::shared_ptr<SingleFileLoadTask>& slot = _loadTaskMap[fileName];
  if (!slot) {
    slot =
        std::make_shared<SingleAssetBundleLoadTask>(this, fileName, &mainManifest, manifest, allowDownload);
    Log("[Addressable]创建加载任务：" + fileName);
  }
  // Done for a joined task as well as a new one, so each multi-bundle load that shares the file is
  // attached to it.
  if (mainTask) slot->AddMainTask(mainTask);
  return slot;
}

// Null when the name has no task, or when its task is not a main manifest task.
std::shared_ptr<SingleMainManifestLoadTask> LoadSystem::FindMainManifestTask(const std::string& key) const {
  auto it = _loadTaskMap.find(key);
  return it == _loadTaskMap.end() ? nullptr
                                  : std::dynamic_pointer_cast<SingleMainManifestLoadTask>(it->second);
}

// The key holds no version: while a manifest task is in the map, a call gets that task whatever
// version it passes. The package load uses the same key and so shares it.
std::shared_ptr<SingleMainManifestLoadTask> LoadSystem::LoadMainManifestFromFile(const std::string& version) {
  if (auto existing = FindMainManifestTask(kMainManifestName)) return existing;
  auto task = std::make_shared<SingleMainManifestLoadTask>(this, kMainManifestName,
                                                           MainManifest::GetMainManifestSavePath(version));
  // Entered before the load starts, because the ending removes the entry by name. A task entered
  // afterwards would stay in the map and be handed to later callers as if it were still loading.
  _loadTaskMap[kMainManifestName] = task;
  task->LoadFromFile();
  return task;
}

std::shared_ptr<SingleMainManifestLoadTask> LoadSystem::LoadMainManifestFromApplication(
    const std::string& version) {
  if (auto existing = FindMainManifestTask(kMainManifestName)) return existing;
  auto task = std::make_shared<SingleMainManifestLoadTask>(
      this, kMainManifestName, MainManifest::GetMainManifestSavePath(version),
      Constants::PackFolderPath() + "/" + kMainManifestName, Constants::PackDomain() + kMainManifestName);
  _loadTaskMap[kMainManifestName] = task;
  Enqueue(task->LoadFromApplication(), ECoroutineStep::LoadFromApplication, task);
  return task;
}

// Uses the archive's name as its key, so it can run beside a file or package load of the manifest
// without being taken for the same task.
std::shared_ptr<SingleMainManifestLoadTask> LoadSystem::LoadMainManifestFromOutside(
    const std::string& version) {
  if (auto existing = FindMainManifestTask(kMainManifestArchiveName)) return existing;
  std::string localPath = MainManifest::GetMainManifestSavePath(version);
  // The path is empty when the version was refused, and it stays empty here.
  if (!localPath.empty())
    localPath = ReplaceSuffix(localPath, Constants::MANIFEST_EXTENSION, Constants::ZIP_EXTENSION);
  auto task = std::make_shared<SingleMainManifestLoadTask>(
      this, kMainManifestArchiveName, localPath,
      Constants::FolderAddress() + "/" + version + "/" + kMainManifestArchiveName);
  _loadTaskMap[kMainManifestArchiveName] = task;
  Enqueue(GetServerDomains(task), ECoroutineStep::GetServerDomains, task);
  return task;
}

// Compares the object as well as the name, since a newer task may have taken the same file name.
bool LoadSystem::IsLive(const SingleFileLoadTask& task) const {
  auto it = _loadTaskMap.find(task.fileName);
  return it != _loadTaskMap.end() && it->second.get() == &task;
}

// A late event of an old task leaves the entry of its successor alone.
void LoadSystem::Forget(const SingleFileLoadTask& task) {
  if (IsLive(task)) _loadTaskMap.erase(task.fileName);
}

// ---- the step queue --------------------------------------------------------------------------

void LoadSystem::Enqueue(engine::Routine routine, ECoroutineStep step,
                         std::shared_ptr<SingleFileLoadTask> task) {
  _waitCoroutines.push_back(std::make_shared<ObstructedCoroutine>(std::move(routine), step, std::move(task)));
}

// Starts at most one step per frame, and none while another is running. The step stays at the
// front of the queue while it runs; RunStep takes it out at the end.
void LoadSystem::OnUpdate() {
  if (_waitCoroutines.empty() || _runningCoroutine) return;
  std::shared_ptr<ObstructedCoroutine> step = _waitCoroutines.front();
  // Set before the start, so that a body that finishes at once finds itself as the running step
  // and can clear it.
  _runningCoroutine = step;
  engine::RoutineHandle handle = StartCoroutine(RunStep(step));
  // EndCanceled stops the routines found in this map. It has one place for each kind of step, so a
  // later step of the same kind replaces the handle.
  if (step->task) step->task->coroutineMap[step->step] = handle;
}

engine::Routine LoadSystem::RunStep(std::shared_ptr<ObstructedCoroutine> step) {
  engine::Routine body = std::move(step->enumerator);
  co_await std::move(body);
  // OnDownloadFailed may have emptied the queue during the wait; the erase then finds nothing, and
  // the comparison below keeps this step from clearing a newer one that has become the running
  // step.
  std::erase(_waitCoroutines, step);
  if (_runningCoroutine == step) _runningCoroutine.reset();
}

// The result goes through the shared `outcome`, which the caller reads after awaiting the routine.
// It starts as Missing, so each path that writes no file reports that unless the space check
// refuses.
engine::Routine LoadSystem::CopyFromPackage(std::shared_ptr<SingleFileLoadTask> task,
                                            std::shared_ptr<PackageCopy> outcome) {
  *outcome = PackageCopy::Missing;
  // A size of 0 means there is nothing to check against, so the space check is skipped and the
  // copy is tried.
  if (task->totalByteCount >= 1 && !AddressableHooks::RequireSpace(task->totalByteCount)) {
    *outcome = PackageCopy::Refused;
    task->OnLoadFromApplicationFailed(EErrorCode::DiskFull);
    co_return;
  }
  auto request = std::make_shared<engine::WebRequest>(task->packUrl);
  engine::Routine wait = WebRequestWait::SendAndWait(request);
  co_await std::move(wait);
  // A copy that cannot be written ends the step like a missing one.
  if (request->GetResult() == engine::WebRequest::Result::Success && !task->localPath.empty() &&
      engine::WriteFileAtomic(task->localPath, request->Body()))
    *outcome = PackageCopy::Written;
}

// ---- the server list -------------------------------------------------------------------------

engine::Routine LoadSystem::GetServerDomains(std::shared_ptr<SingleFileLoadTask> task) {
  EMode mode = Constants::Mode();
  if (mode != EMode::PrivateServer && mode != EMode::PublicServer) {
    task->serverDomains = Constants::LocalDomains();
    SendEvent(SingleFileLoadEvents::GetServerDomainsSucceedEvent{task});
    co_return;
  }
  const auto& known = Constants::RemoteDomains();
  // Domains found once are kept in Constants, so later lookups skip the request.
  if (!known || known->empty()) {
    engine::Routine request =
        AddressableManager::HotUpdateServerRequest([](const std::string&, const std::string& url, int32_t) {
          // An empty answer leaves the stored domains as they were, and the check after the wait
          // then decides.
          if (!url.empty()) Constants::SetRemoteDomains(AddressableManager::SplitDomains(url));
        });
    co_await std::move(request);
  }
  // Fetched again, because the callback may have set the domains during the wait.
  const auto& domains = Constants::RemoteDomains();
  if (domains && !domains->empty()) {
    task->serverDomains = *domains;
    SendEvent(SingleFileLoadEvents::GetServerDomainsSucceedEvent{task});
  } else {
    task->OnDownloadFailed(EErrorCode::NetProblem);
  }
}

// ---- reactions -------------------------------------------------------------------------------

void LoadSystem::OnLoadFromMemoryFailed(const SingleFileLoadEvents::FromMemoryFailedEvent& e) {
  if (e.task && IsBundleTask(*e.task)) e.task->LoadFromFile();
}

void LoadSystem::OnLoadFromFileFailed(const SingleFileLoadEvents::FromFileFailedEvent& e) {
  if (!e.task) return;
  if (IsBundleTask(*e.task)) {
    Enqueue(e.task->LoadFromApplication(), ECoroutineStep::LoadFromApplication, e.task);
  } else {
    // With the manifest task out of the map, the next call makes a new one and can try again.
    Forget(*e.task);
  }
}

void LoadSystem::OnLoadFromApplicationFailed(const SingleFileLoadEvents::FromApplicationFailedEvent& e) {
  if (!e.task) return;
  if (!IsBundleTask(*e.task)) {
    Forget(*e.task);
    return;
  }
  // A task already ended (no space, or damaged content no download can replace) downloads nothing.
  if (e.task->allowDownload && !e.task->isFaulted && e.task->errorCode != EErrorCode::DiskFull) {
    Enqueue(GetServerDomains(e.task), ECoroutineStep::GetServerDomains, e.task);
  } else {
    // Ends the chain: OnLoadFailed receives this event, logs the error code and drops the task.
    SendEvent(SingleFileLoadEvents::FailedEvent{e.task});
  }
}

// The mode picks the downloader: Local uses UnityWebRequestDownloader, and both server modes use
// HttpRequestDownloader.
void LoadSystem::OnGetServerDomainsSucceed(const SingleFileLoadEvents::GetServerDomainsSucceedEvent& e) {
  if (!e.task || !downloaderSystem) return;
  switch (Constants::Mode()) {
    case EMode::Local:
      downloaderSystem->CreateDownloader<UnityWebRequestDownloader>(e.task);
      break;
    case EMode::PrivateServer:
    case EMode::PublicServer:
      downloaderSystem->CreateDownloader<HttpRequestDownloader>(e.task);
      break;
    case EMode::Development:
      // Development content never downloads; the load ends rather than waiting for ever.
      e.task->OnDownloadFailed(EErrorCode::FileLost);
      break;
  }
}

void LoadSystem::OnLoadSucceed(const SingleFileLoadEvents::SucceedEvent& e) {
  if (!e.task) return;
  Log("[Addressable]加载任务成功：" + e.task->fileName);
  // The map gives up its reference here, so a later request for the same file starts a new task.
  Forget(*e.task);
}

void LoadSystem::OnLoadFailed(const SingleFileLoadEvents::FailedEvent& e) {
  if (!e.task) return;
  Log("[Addressable]加载任务失败：" + e.task->fileName + "，失败原因为：" + ToString(e.task->errorCode));
  Forget(*e.task);
}

void LoadSystem::OnDownloadSucceed(const DownloadEvents::SucceedEvent& e) {
  // A download whose file name has left the map is ignored, since its load has already ended.
  if (e.task && _loadTaskMap.count(e.task->fileName)) e.task->OnDownloadSucceed();
}

// One failed download ends more than its own task: the tasks of the running step and of all queued
// steps are canceled with the same error code.
void LoadSystem::OnDownloadFailed(const DownloadEvents::FailedEvent& e) {
  if (!e.task || !_loadTaskMap.count(e.task->fileName)) return;
  // A task without a downloader failed before one was made, and counts as a network problem.
  EErrorCode code = e.task->downloader ? e.task->downloader->errorCode : EErrorCode::NetProblem;
  e.task->OnDownloadFailed(code);
  // Both are moved out before the cancels, because a cancel sends events whose handlers may queue
  // new steps. Those land in the fresh queue and do not disturb the loop below.
  std::shared_ptr<ObstructedCoroutine> running = std::move(_runningCoroutine);
  std::vector<std::shared_ptr<ObstructedCoroutine>> waiting = std::move(_waitCoroutines);
  _runningCoroutine.reset();
  _waitCoroutines.clear();
  if (running && running->task) running->task->Cancel(code);
  for (const auto& step : waiting)
    if (step->task) step->task->Cancel(code);
}

// ---- endings ---------------------------------------------------------------------------------

void LoadSystem::EndSucceeded(SingleFileLoadTask& task) {
  if (task.isCompleted) return;
  task.isCompleted = true;
  task.isCompletedSuccessfully = true;
  task.system->SendEvent(SingleFileLoadEvents::SucceedEvent{task.shared_from_this()});
}

// Does not look at isCompleted, so it overwrites an earlier ending; EndFaulted and EndCanceled
// check that first.
void LoadSystem::MarkFaulted(SingleFileLoadTask& task, EErrorCode code) {
  task.errorCode = code;
  task.isFaulted = true;
  task.isCompleted = true;
  task.isCompletedSuccessfully = false;
}

void LoadSystem::ReportProgress(SingleFileLoadTask& task, int64_t loadedBytes) {
  task.loadedByteCount = loadedBytes;
  task.system->SendEvent(SingleFileProgressEvent{task.shared_from_this()});
}

void LoadSystem::EndFaulted(SingleFileLoadTask& task, EErrorCode code) {
  if (task.isCompleted) return;
  MarkFaulted(task, code);
  task.system->SendEvent(SingleFileLoadEvents::FailedEvent{task.shared_from_this()});
}

// Takes the flags of a fault and then turns isFaulted into isCanceled: the task ends completed,
// not successful, and with the code kept. Its routines are stopped before the event goes out, so
// none is left to work on a task that handlers already treat as ended.
void LoadSystem::EndCanceled(SingleFileLoadTask& task, EErrorCode code) {
  if (task.isCompleted) return;
  MarkFaulted(task, code);
  task.isFaulted = false;
  task.isCanceled = true;
  for (const auto& [step, handle] : task.coroutineMap) task.system->StopCoroutine(handle);
  task.system->SendEvent(SingleFileLoadEvents::FailedEvent{task.shared_from_this()});
}

}  // namespace OSTREL::Addressable
