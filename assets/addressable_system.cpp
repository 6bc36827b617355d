/*
 * Owns the download queue and the load scheduler, ties them to a persistent engine object for
 * per-frame updates, and turns bundle requests into load tasks. A request is expanded to the
 * bundles it needs, with one file task for each, gathered under a main task that the caller
 * receives. Results travel back as events: a file task's success, failure or progress is passed on
 * to the main tasks it lists. OnInit must run before bundles can be loaded, and Teardown undoes it
 * in an order that matters.
 */
#include "assets/addressable_system.h"

#include "assets/asset_bundle_utility.h"
#include "assets/downloader_system.h"
#include "assets/downloader_utility.h"
#include "assets/i_load_system.h"
#include "assets/main_manifest.h"
#include "assets/multiple_asset_bundle_load_task.h"
#include "assets/single_file_load_task.h"
#include "engine/core/game_object.h"
#include "foundation/invariant.h"

namespace OSTREL::Addressable {
namespace {

// Set by OnInit and cleared by Teardown, so Instance gives null outside that span; not an owning
// pointer.
AddressableSystem* _instance = nullptr;

// The factory outlives any one system. OnInit reads it once, so it has to be installed earlier; a
// later change leaves a running system as it is.
AddressableSystem::LoadSystemFactory& Factory() {
  static AddressableSystem::LoadSystemFactory factory;
  return factory;
}

}  // namespace

void AddressableSystem::AddressableSystemScript::Update() {
  if (onUpdate) onUpdate();
}

void AddressableSystem::AddressableSystemScript::OnDestroy() {
  if (onDestroy) onDestroy();
}

AddressableSystem::AddressableSystem() = default;

// Covers a system destroyed without OnDeinit. After OnDeinit the second pass finds the members
// already empty.
AddressableSystem::~AddressableSystem() { Teardown(); }

AddressableSystem* AddressableSystem::Instance() { return _instance; }

void AddressableSystem::SetLoadSystemFactory(LoadSystemFactory factory) { Factory() = std::move(factory); }

void AddressableSystem::OnInit() {
  _instance = this;

  engine::GameObject* host = engine::GameObject::Create(kHostName);
  behaviour = host->AddComponent<AddressableSystemScript>();
  engine::Object::DontDestroyOnLoad(host);

  RequireArchitecture(*this).RegisterUtility(std::make_unique<DownloaderUtility>());
  RequireArchitecture(*this).RegisterUtility(std::make_unique<AssetBundleUtility>());
  // Fetched only after the registration above, which is what makes the utility available.
  assetBundleUtility = GetUtility<AssetBundleUtility>();

  downloaderSystem = std::make_unique<DownloaderSystem>(*this);
  // Created after the queue it works with. With no factory installed the scheduler stays null, and
  // bundle requests are then refused with a logged error.
  if (Factory()) loadSystem = Factory()(*this);

  // The host's callbacks and the event handlers below capture this object by raw pointer, so
  // Teardown must detach them before it goes away.
  behaviour->onDestroy = [this] { OnDestroy(); };
  behaviour->onUpdate = [this] { OnUpdate(); };

  _registrations.push_back(RegisterEvent<SingleFileLoadEvents::FailedEvent>(
      [this](const SingleFileLoadEvents::FailedEvent& e) { OnSingleFileLoadFailed(e); }));
  _registrations.push_back(RegisterEvent<SingleFileLoadEvents::SucceedEvent>(
      [this](const SingleFileLoadEvents::SucceedEvent& e) { OnSingleFileLoadSucceed(e); }));
  _registrations.push_back(RegisterEvent<SingleFileProgressEvent>(
      [this](const SingleFileProgressEvent& e) { OnSingleFileProgress(e); }));
}

void AddressableSystem::OnDeinit() { Teardown(); }

void AddressableSystem::Teardown() {
  // Unregistering comes first, so no file event reaches this object while its parts are being
  // released.
  for (const engine::arch::IUnRegister& registration : _registrations) registration.UnRegister();
  _registrations.clear();
  if (AddressableSystemScript* host = behaviour.Get()) {
    // Both callbacks are emptied before the host is destroyed; otherwise its destruction would
    // call back into this half-dismantled system and raise onDestroy.
    host->onUpdate = nullptr;
    host->onDestroy = nullptr;
    engine::Object::DestroyImmediate(host->gameObject());
  }
  behaviour.Reset();
  onUpdate.Clear();
  onDestroy.Clear();
  // The scheduler subscribed to the queue's events, so it goes first.
  loadSystem.reset();
  downloaderSystem.reset();
  // Leaves the pointer alone if another system has since taken over as the instance.
  if (_instance == this) _instance = nullptr;
}

void AddressableSystem::OnUpdate() {
  if (!onUpdate.Empty()) onUpdate.Invoke();
}

void AddressableSystem::OnDestroy() {
  if (!onDestroy.Empty()) onDestroy.Invoke();
}

// One name can stand for a scene group, an asset group or both; those found are loaded under a
// single task, scenes listed first. Returns null for an unknown name.
std::shared_ptr<MultipleAssetBundleLoadTask> AddressableSystem::LoadAssetBundleWithDependencies(
    bool allowDownload, const MainManifest& mainManifest, const std::string& assetBundleName) {
  const GroupManifest* assets = nullptr;
  const GroupManifest* scenes = nullptr;
  if (!mainManifest.TryGetManifestByName(assetBundleName, assets, scenes)) return nullptr;
  std::vector<const GroupManifest*> manifests;
  if (scenes) manifests.push_back(scenes);
  if (assets) manifests.push_back(assets);
  if (manifests.empty()) return nullptr;
  return LoadAssetBundlesWithDependencies(allowDownload, mainManifest, manifests);
}

std::shared_ptr<MultipleAssetBundleLoadTask> AddressableSystem::LoadAssetBundlesWithDependencies(
    bool allowDownload, const MainManifest& mainManifest,
    const std::vector<const GroupManifest*>& manifests) {
  if (!loadSystem) {
    LogError("[Addressable]没有加载系统，无法加载AB包");
    return nullptr;
  }
  int64_t total = 0;
  // Also fills in total, which the main task is constructed with, so this has to come before the
  // task is made.
  auto map = AssetBundleUtility::GetNeedLoadManifestMap(mainManifest, manifests, total);
  auto task = std::make_shared<MultipleAssetBundleLoadTask>(this, total);
  for (const auto& [name, manifest] : map) {
    // The main task is handed over with each request so the file task can report back to it.
    std::shared_ptr<SingleFileLoadTask> sub =
        loadSystem->GetLoadAssetBundleWithoutDependenciesTask(allowDownload, mainManifest, *manifest, task);
    task->AddSubTask(std::move(sub));
  }
  // Started only once all subtasks are attached.
  task->Start();
  return task;
}

// Gives an empty string when nothing is downloading. Up to 1024 bytes the count is shown plain;
// 1536 gives "1.50kb/s" and 3145728 gives "3.00mb/s". Exactly 1048576 still reads "1024.00kb/s",
// because the step to megabytes needs more than 1024 kilobytes.
std::string AddressableSystem::GetDownloadSpeedStr() const {
  if (!downloaderSystem || downloaderSystem->DownloadingTaskCount() == 0) return "";
  int64_t b = downloaderSystem->downloadedByteCountPerSecond;
  if (b < 1025) return std::to_string(b) + "b/s";
  double k = static_cast<double>(b) / 1024.0;
  if (k > 1024.0) return Invariant::FormatFixed(k / 1024.0, 2) + "mb/s";
  return Invariant::FormatFixed(k, 2) + "kb/s";
}

void AddressableSystem::OnSingleFileLoadFailed(const SingleFileLoadEvents::FailedEvent& e) {
  if (!e.task) return;
  // One file task can serve several main tasks, so a single failure is reported to each of them.
  for (const auto& main : e.task->LiveMainTasks()) main->OnSubTaskFailed(*e.task);
}

void AddressableSystem::OnSingleFileLoadSucceed(const SingleFileLoadEvents::SucceedEvent& e) {
  if (!e.task) return;
  for (const auto& main : e.task->LiveMainTasks()) main->OnSubTaskSucceed(*e.task);
}

void AddressableSystem::OnSingleFileProgress(const SingleFileProgressEvent& e) {
  if (!e.task) return;
  // Passes no amount along; the main task is only told that something moved.
  for (const auto& main : e.task->LiveMainTasks()) main->OnProgress();
}

}  // namespace OSTREL::Addressable
