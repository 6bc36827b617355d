/*
 * Picks the resource manifest in use and gets the bundles it names into memory in three steps.
 * Preload gathers manifests from the local folder and the package, takes the newest and loads its
 * early bundles, falling back to older versions on failure. Verify may swap in the version the
 * server names, and Process loads what the game needs and deletes the other versions' folders. The
 * steps share _mainManifest and localOrPackManifests and belong in that order: Process fails
 * without a manifest and empties the candidate list that a fallback needs.
 */
#include "assets/addressable_manager.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "assets/addressable_helper.h"
#include "assets/addressable_hooks.h"
#include "assets/addressable_settings.h"
#include "assets/addressable_system.h"
#include "assets/asset_bundle_utility.h"
#include "assets/constants.h"
#include "assets/extensions.h"
#include "assets/load_system.h"
#include "assets/single_main_manifest_load_task.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"

namespace OSTREL::Addressable {
namespace fs = std::filesystem;
namespace {

constexpr const char* kDevelopmentSkip = "开发模式，直接跳过";
constexpr const char* kVerifyText = "与服务器校验资源清单文件";

// Reset leaves the provider installed. While it is empty, Query sends an empty device id.
AddressableManager::DeviceIdProvider& DeviceId() {
  static AddressableManager::DeviceIdProvider provider;
  return provider;
}

// A bundle set built once for one manifest; the weak owner tells a reused address apart.
struct BundleSetCache {
  std::weak_ptr<MainManifest> owner;
  std::vector<const GroupManifest*> set;
};
std::map<const MainManifest*, BundleSetCache>& BeforeCodeSets() {
  static std::map<const MainManifest*, BundleSetCache> sets;
  return sets;
}
std::map<const MainManifest*, BundleSetCache>& BeforeGameSets() {
  static std::map<const MainManifest*, BundleSetCache> sets;
  return sets;
}

// Matches by prefix, so a group name that continues after either constant is reserved too. Both
// early sets leave such groups out.
bool IsReservedGroup(std::string_view name) {
  return name.starts_with(Constants::DHE_ASSEMBLIES_GROUP_NAME) ||
         name.starts_with(Constants::HOTUPDATE_ASSEMBLIES_GROUP_NAME);
}

// Answers false while the system or its bundle utility is missing, so the early sets then do not
// drop a record as already loaded.
bool InMemory(const GroupManifest& m, const std::string& version) {
  AddressableSystem* system = AddressableSystem::Instance();
  return system && system->assetBundleUtility &&
         system->assetBundleUtility->IsAssetBundleInMemory(std::string(m.name), m.crc, version);
}

// Map order: records by name, so that a run repeats exactly.
std::vector<const GroupManifest*> SortedRecords(const MainManifest& manifest) {
  std::vector<const GroupManifest*> records;
  for (const auto& [name, record] : manifest.manifestMap)
    if (record) records.push_back(record);
  std::sort(records.begin(), records.end(),
            [](const GroupManifest* a, const GroupManifest* b) { return a->name < b->name; });
  return records;
}

// Percent-encodes each byte other than letters, digits and - _ . ~ in two hex digits. A space is
// 0x20, high half 2 and low half 0, so "a b" becomes "a%20b"; a UTF-8 character of three bytes
// becomes three such groups.
std::string EscapeQueryValue(std::string_view value) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: as plain char a byte from 0x80 up may be negative, which
  // std::isalnum does not accept and which would index kHex out of range.
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// Without a settings object the text is empty, so versions and request values taken from here are
// then blank.
std::string SettingText(std::string AddressableSettings::*field) {
  AddressableSettings* settings = Constants::Setting();
  return settings ? settings->*field : std::string();
}

}  // namespace

// ---- state -----------------------------------------------------------------------------------

MainManifest* AddressableManager::GetMainManifest() {
  // Development mode works without a manifest, so a null one is logged as an error only in the
  // other modes. The returned pointer does not own the manifest; code that waits between uses
  // should hold the shared pointer instead.
  if (!_mainManifest && Constants::Mode() != EMode::Development)
    engine::Log::Error("[Addressable]总资源清单文件为空，不会执行任何AB包逻辑");
  return _mainManifest.get();
}

// Until a manifest is chosen this answers with the version in the settings. It reads the member
// directly, so unlike GetMainManifest it logs nothing.
std::string AddressableManager::ResourceVersion() {
  if (_mainManifest) return _mainManifest->resourceVersion;
  return SettingText(&AddressableSettings::lastEditorBuildVersion);
}

// The value is kept in AddressableHooks as a double, and the cast drops the fraction: 30.9 reads
// as 30 and 0.5 as 0.
int32_t AddressableManager::Timeout() { return static_cast<int32_t>(AddressableHooks::Timeout()); }
void AddressableManager::SetTimeout(int32_t seconds) { AddressableHooks::SetTimeout(seconds); }
void AddressableManager::SetDeviceIdProvider(DeviceIdProvider provider) { DeviceId() = std::move(provider); }

void AddressableManager::Reset() {
  _mainManifest.reset();
  localOrPackManifests.clear();
  // The cached sets hold raw pointers to records of their manifests, so they go together with the
  // manifests released above.
  BeforeCodeSets().clear();
  BeforeGameSets().clear();
  SetTimeout(kDefaultTimeout);
}

// Empty pieces are dropped. With a comma as separator, "a,,b," gives "a" and "b": after the last
// comma start equals the text size, which substr still accepts, and the empty rest ends the loop.
std::vector<std::string> AddressableManager::SplitDomains(const std::string& text) {
  std::vector<std::string> domains;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(Constants::COMMA, start);
    std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!piece.empty()) domains.push_back(piece);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return domains;
}

// Null when there is no system or its load system is of another type; the three loaders below then
// end without a manifest.
LoadSystem* AddressableManager::Loader() {
  AddressableSystem* system = AddressableSystem::Instance();
  return system ? dynamic_cast<LoadSystem*>(system->loadSystem.get()) : nullptr;
}

// ---- manifests -------------------------------------------------------------------------------

std::shared_ptr<MainManifest> AddressableManager::LoadFromLocal(const std::string& version) {
  LoadSystem* loader = Loader();
  if (!loader) return nullptr;
  std::shared_ptr<SingleMainManifestLoadTask> task = loader->LoadMainManifestFromFile(version);
  // The task is read at once, without a wait, so one that has not finished when the call returns
  // counts as a failure.
  return task && task->isCompletedSuccessfully ? task->result : nullptr;
}

engine::Routine AddressableManager::LoadFromApplication(
    std::function<void(std::shared_ptr<MainManifest>)> onSucceed) {
  LoadSystem* loader = Loader();
  if (!loader) co_return;
  std::shared_ptr<SingleMainManifestLoadTask> task =
      loader->LoadMainManifestFromApplication(SettingText(&AddressableSettings::lastEditorBuildVersion));
  // The lambda holds its own reference to the task, which keeps it alive during the wait. A failed
  // load does not call onSucceed, so the caller notices it by its own variable staying unset.
  engine::WaitUntil done{[task] { return task->isCompleted; }};
  co_await done;
  if (task->isCompletedSuccessfully && onSucceed) onSucceed(task->result);
}

// A coroutine does not copy what a reference parameter refers to, so the string behind version
// must outlive the routine. VerifyInner keeps it in its own frame while it awaits.
engine::Routine AddressableManager::LoadFromRemote(
    const std::string& version, std::function<void(std::shared_ptr<MainManifest>)> onSucceed) {
  LoadSystem* loader = Loader();
  if (!loader) co_return;
  std::shared_ptr<SingleMainManifestLoadTask> task = loader->LoadMainManifestFromOutside(version);
  engine::WaitUntil done{[task] { return task->isCompleted; }};
  co_await done;
  if (task->isCompletedSuccessfully && onSucceed) onSucceed(task->result);
}

// Fills localOrPackManifests, but only when it is empty. A later call reuses the candidates until
// Process or Reset clears them, and just reports progress.
engine::Routine AddressableManager::TryLoadLocalAndPackMainManifests(OnFraction onProgress) {
  auto report = [&](float p) {
    if (onProgress) onProgress(p);
  };
  report(0.0f);
  if (localOrPackManifests.empty()) {
    const std::string& engineVersion = engine::Application::EngineVersion();
    std::string root = Constants::LocalFolderPath();
    std::error_code ec;
    if (fs::is_directory(root, ec)) {
      std::vector<std::string> versions;
      for (const fs::directory_entry& entry : fs::directory_iterator(root, ec))
        if (entry.is_directory(ec)) versions.push_back(entry.path().filename().string());
      // Directory iteration has no fixed order; sorting makes the loads and the log the same on
      // each run.
      std::sort(versions.begin(), versions.end());
      for (const std::string& version : versions) {
        if (!fs::is_regular_file(fs::path(root) / version / Constants::MAIN_MANIFEST_NAME, ec)) continue;
        std::shared_ptr<MainManifest> manifest = LoadFromLocal(version);
        // A candidate must match the running engine version and have a valid tree manifest. A
        // mismatch is passed over without a message, a bad tree is logged as an error.
        if (!manifest || !Extensions::IsSameAs(manifest->unityVersion, engineVersion)) continue;
        if (!manifest->IsTreeManifestValid()) {
          engine::Log::Error("[Addressable]版本为" + version +
                             "的旧子资源清单文件(Tree File)从本地获取失败，不能使用");
          continue;
        }
        localOrPackManifests.push_back(manifest);
        engine::Log::Message("[Addressable]从本地获取到旧资源清单文件，版本为：" + manifest->resourceVersion);
      }
    }
    report(0.2f);
    std::shared_ptr<MainManifest> packed;
    // The lambda writes to locals of this coroutine, which stay alive because the routine is
    // awaited before they are read. A failed load and an engine mismatch both leave packed null.
    engine::Routine fromPackage =
        LoadFromApplication([&packed, &engineVersion](std::shared_ptr<MainManifest> m) {
          if (m && Extensions::IsSameAs(m->unityVersion, engineVersion)) packed = std::move(m);
        });
    co_await std::move(fromPackage);
    report(0.3f);
    if (packed && packed->IsTreeManifestValid()) {
      engine::Log::Message("[Addressable]从安装包获取到旧资源清单文件，版本为：" + packed->resourceVersion);
      // The local copy wins: the packaged manifest joins only when no candidate has its version
      // yet.
      bool known = std::any_of(localOrPackManifests.begin(), localOrPackManifests.end(),
                               [&](const auto& m) { return m->resourceVersion == packed->resourceVersion; });
      if (!known) localOrPackManifests.push_back(packed);
    } else {
      engine::Log::Message("[Addressable]从安装包获取资源清单文件失败");
    }
    if (!localOrPackManifests.empty()) {
      // Newest first, by plain text comparison of the version strings. Preload takes the front
      // entry and TryFallbackMainManifest walks down the list, so both depend on this order.
      std::stable_sort(localOrPackManifests.begin(), localOrPackManifests.end(),
                       [](const auto& a, const auto& b) { return a->resourceVersion > b->resourceVersion; });
      std::string order = "[Addressable]排序后的资源清单文件：";
      for (size_t i = 0; i < localOrPackManifests.size(); ++i)
        order += std::to_string(i) + " " + localOrPackManifests[i]->resourceVersion + " | ";
      engine::Log::Message(order);
    }
  }
  report(1.0f);
}

// Makes each older candidate the manifest in use, runs retry and stops as soon as checkBreak
// answers true. If none succeeds, the last candidate tried stays in _mainManifest and the caller
// learns of the failure from its own error code.
engine::Routine AddressableManager::TryFallbackMainManifest(std::function<engine::Routine()> retry,
                                                            std::function<bool()> checkBreak) {
  // Iterates over a copy, so a change to localOrPackManifests while retry is suspended cannot
  // invalidate the loop.
  std::vector<std::shared_ptr<MainManifest>> candidates = localOrPackManifests;
  for (const std::shared_ptr<MainManifest>& candidate : candidates) {
    // Only a strictly older version than the one just tried is taken. With "3" in use and the list
    // "3", "2", "1", the first is skipped, "2" is tried, and after its failure "1". An ascending
    // list would end after its first older entry.
    if (_mainManifest && !(candidate->resourceVersion < _mainManifest->resourceVersion)) continue;
    engine::Log::Message("[Addressable]尝试回滚到旧版本：" + candidate->resourceVersion);
    _mainManifest = candidate;
    engine::Routine attempt = retry();
    co_await std::move(attempt);
    if (checkBreak()) co_return;
  }
}

// ---- the three steps -------------------------------------------------------------------------

engine::Routine AddressableManager::Preload(OnFinished onFinished, OnProgress onProgress) {
  if (Constants::Mode() == EMode::Development) {
    if (onFinished) onFinished(EErrorCode::None);
    if (onProgress) onProgress(kDevelopmentSkip, 1.0f);
    co_return;
  }
  // The manifests take the first fifth of the progress and the bundles the rest: a fraction of 0.5
  // shows as 0.1 here and as 0.6 in the pass lambda below.
  engine::Routine candidates = TryLoadLocalAndPackMainManifests([&onProgress](float p) {
    if (onProgress) onProgress("加载本地清单文件", 0.2f * p);
  });
  co_await std::move(candidates);
  // A manifest that is already chosen is kept; the newest candidate is only the default.
  if (!_mainManifest && !localOrPackManifests.empty()) _mainManifest = localOrPackManifests.front();
  if (!_mainManifest) {
    if (onFinished) onFinished(EErrorCode::ManifestLost);
    engine::Log::Error("[Addressable]资源清单文件加载失败");
    co_return;
  }
  engine::Log::Message("[Addressable]正在使用中的资源版本号：" + _mainManifest->resourceVersion);
  EErrorCode code = EErrorCode::None;
  auto store = [&code](EErrorCode received) { code = received; };
  auto pass = [&onProgress](const std::string& text, float p) {
    if (onProgress) onProgress(text, 0.2f + 0.8f * p);
  };
  engine::Routine early = LoadBeforeCodeAssetBundles(_mainManifest, store, pass);
  co_await std::move(early);
  if (code != EErrorCode::None) {
    engine::Log::Message("[Addressable]从版本" + _mainManifest->resourceVersion +
                         "获取超前加载资源失败，准备回滚");
    engine::Routine fallback = TryFallbackMainManifest(
        [&]() {
          code = EErrorCode::None;
          // _mainManifest is read when the retry is called. TryFallbackMainManifest has set it to
          // the candidate by then, so each retry loads that candidate's own early set.
          return LoadBeforeCodeAssetBundles(_mainManifest, store, pass);
        },
        [&code] { return code == EErrorCode::None; });
    co_await std::move(fallback);
  }
  // Whatever error is left after the fallback reaches the caller as this one code; the more exact
  // one appears only in the log.
  if (onFinished)
    onFinished(code == EErrorCode::None ? EErrorCode::None : EErrorCode::BeforeCodeAssetBundleLost);
}

// Has no result callback: if the server cannot be asked or its manifest cannot be used, the
// manifest in use simply stays. Modes other than the two server modes skip the check.
engine::Routine AddressableManager::Verify(bool remoteCheck, OnProgress onProgress) {
  EMode mode = Constants::Mode();
  if (mode == EMode::Development) {
    if (onProgress) onProgress(kDevelopmentSkip, 1.0f);
    co_return;
  }
  if (!remoteCheck || (mode != EMode::PrivateServer && mode != EMode::PublicServer)) co_return;
  if (onProgress) onProgress(kVerifyText, 0.0f);
  engine::Routine inner = VerifyInner([&onProgress](float p) {
    if (onProgress) onProgress(kVerifyText, p);
  });
  co_await std::move(inner);
}

engine::Routine AddressableManager::VerifyInner(OnFraction onProgress) {
  auto report = [&](float p) {
    if (onProgress) onProgress(p);
  };
  report(0.0f);
  std::string serverVersion;
  // The callback runs only for an answer that could be read, so serverVersion stays empty after a
  // failed request.
  engine::Routine ask = HotUpdateServerRequest(
      [&serverVersion](const std::string& version, const std::string& url, int32_t timeout) {
        serverVersion = version;
        // Domains and time-out are applied before the manifest fetch below starts. An empty url or
        // a time-out of -1 keeps the present setting.
        if (!url.empty()) Constants::SetRemoteDomains(SplitDomains(url));
        if (timeout != -1) SetTimeout(timeout);
      });
  co_await std::move(ask);
  report(0.1f);
  std::string current = _mainManifest ? _mainManifest->resourceVersion : std::string();
  if (serverVersion.empty()) {
    engine::Log::Message("[Addressable]从服务器获取资源版本失败，取消检验");
  } else if (Extensions::IsSameAs(serverVersion, current)) {
    engine::Log::Message("[Addressable]服务器版本与本地版本一致，使用本地版本");
  } else {
    // Only equality is tested above, so the server can also move the client back: with "5" in use
    // and "4" on the server, "4" is fetched.
    engine::Log::Message("[Addressable]服务器版本与本地版本不一致，使用服务器版本，开始拉取资源清单文件");
    std::shared_ptr<MainManifest> remote;
    const std::string& engineVersion = engine::Application::EngineVersion();
    engine::Routine fetch =
        LoadFromRemote(serverVersion, [&remote, &engineVersion](std::shared_ptr<MainManifest> m) {
          if (!m) return;
          if (Extensions::IsSameAs(m->unityVersion, engineVersion)) {
            remote = std::move(m);
          } else {
            engine::Log::Error("[Addressable]服务器资源清单文件的引擎版本" + m->unityVersion +
                               "与当前引擎版本" + engineVersion + "不一致，不能使用服务器版本");
          }
        });
    co_await std::move(fetch);
    report(0.2f);
    // A failed load and an engine mismatch both leave remote null, and the manifest in use is then
    // untouched.
    if (remote) {
      engine::Log::Message("[Addressable]从服务器获取到总资源清单文件，资源版本号为" +
                           remote->resourceVersion);
      _mainManifest = remote;
      localOrPackManifests.push_back(remote);
    } else {
      engine::Log::Message("[Addressable]从服务器获取总资源清单文件失败，继续使用本地版本");
    }
  }
  report(1.0f);
}

// Old folders are deleted only after the bundles of the manifest in use have loaded. On an error
// the routine returns earlier, so the older versions stay on disk.
engine::Routine AddressableManager::Process(OnFinished onFinished, OnProgress onProgress) {
  if (Constants::Mode() == EMode::Development) {
    if (onFinished) onFinished(EErrorCode::None);
    if (onProgress) onProgress(kDevelopmentSkip, 1.0f);
    co_return;
  }
  if (!_mainManifest) {
    if (onFinished) onFinished(EErrorCode::ManifestLost);
    co_return;
  }
  EErrorCode code = EErrorCode::None;
  engine::Routine load = LoadBeforeGameAssetBundles(
      _mainManifest, [&code](EErrorCode received) { code = received; }, onProgress);
  co_await std::move(load);
  if (code != EErrorCode::None) {
    if (onFinished) onFinished(code);
    co_return;
  }
  std::string inUse = _mainManifest->resourceVersion;
  // Recorded only after a successful load, so a failed run does not replace the stored version.
  Constants::SetLastResourceVersion(inUse);
  AddressableHelper::Track(EHotUpdateAction::UpdateResourceVersion, "", "", 0);
  std::string root = Constants::LocalFolderPath();
  for (const std::shared_ptr<MainManifest>& candidate : localOrPackManifests) {
    const std::string& version = candidate->resourceVersion;
    // The folder of the version in use must survive the clean-up, also when several candidates
    // carry that version.
    if (Extensions::IsSameAs(version, inUse)) continue;
    // Versions come from files and the server: only a plain folder name below the local folder.
    if (!engine::IsPlainName(version)) continue;
    std::error_code ec;
    fs::path folder = fs::path(root) / version;
    if (!fs::exists(folder, ec)) continue;
    engine::Log::Message("[Addressable]开始删除本地旧版本" + version + "资源");
    fs::remove_all(folder, ec);
  }
  // From here on TryFallbackMainManifest has no candidates, and the next
  // TryLoadLocalAndPackMainManifests scans the folder and the package again.
  localOrPackManifests.clear();
  if (onFinished) onFinished(EErrorCode::None);
}

// ---- early bundles ---------------------------------------------------------------------------

const std::vector<const GroupManifest*>& AddressableManager::GetBeforeCodeManifests(
    const std::shared_ptr<MainManifest>& manifest) {
  // References into a std::map stay valid when other entries are added, so the returned set lasts
  // until it is rebuilt or Reset clears the map.
  BundleSetCache& cache = BeforeCodeSets()[manifest.get()];
  // lock() gives null for a new entry and for an owner that is gone, so both cases build the set.
  // Otherwise the first result is reused, even if some of its bundles have entered memory since.
  if (cache.owner.lock() != manifest) {
    cache = {manifest, {}};
    for (const GroupManifest* m : SortedRecords(*manifest))
      if (!IsReservedGroup(m->name) && !InMemory(*m, manifest->resourceVersion) && m->beforeCode)
        cache.set.push_back(m);
  }
  return cache.set;
}

const std::vector<const GroupManifest*>& AddressableManager::GetBeforeGameManifests(
    const std::shared_ptr<MainManifest>& manifest) {
  BundleSetCache& cache = BeforeGameSets()[manifest.get()];
  if (cache.owner.lock() != manifest) {
    cache = {manifest, {}};
    for (const GroupManifest* m : SortedRecords(*manifest)) {
      if (IsReservedGroup(m->name) || InMemory(*m, manifest->resourceVersion)) continue;
      // Besides the marked bundles this takes those that need no download, so content already on
      // the device is loaded before the game starts, while unmarked bundles that would need a
      // download are left out.
      if (m->beforeGame || !AddressableHelper::IsAssetBundleOrItsDependenciesNeedDownload(m->name))
        cache.set.push_back(m);
    }
  }
  return cache.set;
}

// Shared loader for both early sets. The arguments are taken by value because the routine outlives
// the call: the shared manifest keeps the records alive that the raw pointers in set refer to. The
// judge function turns a load error into the code handed to onFinished.
engine::Routine AddressableManager::LoadEarlyBundles(std::shared_ptr<MainManifest> manifest,
                                                     std::vector<const GroupManifest*> set,
                                                     bool allowDownload, const char* emptyText,
                                                     std::function<EErrorCode(EErrorCode)> judge,
                                                     OnFinished onFinished, OnProgress onProgress) {
  if (set.empty()) {
    if (onProgress) onProgress(emptyText, 1.0f);
    if (onFinished) onFinished(EErrorCode::None);
    co_return;
  }
  EErrorCode code = EErrorCode::None;
  AddressableHelper::OnBytesProgress progress;
  if (onProgress)
    progress = [onProgress](const std::string& name, int64_t loaded, int64_t total) {
      // A total of zero counts as complete, which also avoids a division by zero.
      onProgress("加载资源 " + name,
                 total > 0 ? static_cast<float>(loaded) / static_cast<float>(total) : 1.0f);
    };
  // The callback refers to code and judge in this frame, so the load has to be awaited before the
  // routine ends.
  engine::Routine load = AddressableHelper::LoadAssetBundles(
      allowDownload, manifest, set,
      [&code, &judge](EErrorCode received, const AddressableHelper::Bundles&) {
        if (received != EErrorCode::None) code = judge(received);
      },
      progress);
  co_await std::move(load);
  if (onFinished) onFinished(code);
}

engine::Routine AddressableManager::LoadBeforeCodeAssetBundles(std::shared_ptr<MainManifest> manifest,
                                                               OnFinished onFinished, OnProgress onProgress) {
  // This is a plain function, not a coroutine: the set is chosen at the call, and LoadEarlyBundles
  // receives its own copy of it.
  const std::vector<const GroupManifest*>& set = GetBeforeCodeManifests(manifest);
  return LoadEarlyBundles(
      manifest, set, false, "没有超前资源需要加载",
      [](EErrorCode received) {
        // Downloads are switched off for this set, so a network error is unexpected and gets its
        // own log text.
        if (received == EErrorCode::NetProblem) {
          engine::Log::Error("[Addressable]超前加载的资源不应该触发下载");
          return EErrorCode::BeforeCodeAssetBundleLost;
        }
        engine::Log::Error(std::string("[Addressable]加载超前加载资源时发生错误，错误为：") +
                           ToString(received));
        return received == EErrorCode::DiskFull ? EErrorCode::DiskFull
                                                : EErrorCode::BeforeCodeAssetBundleLost;
      },
      std::move(onFinished), std::move(onProgress));
}

engine::Routine AddressableManager::LoadBeforeGameAssetBundles(std::shared_ptr<MainManifest> manifest,
                                                               OnFinished onFinished, OnProgress onProgress) {
  const std::vector<const GroupManifest*>& set = GetBeforeGameManifests(manifest);
  return LoadEarlyBundles(
      manifest, set, true, "没有必要资源需要加载",
      [](EErrorCode received) {
        engine::Log::Error(std::string("[Addressable]加载游戏前资源时发生错误，错误为：") +
                           ToString(received));
        // Network and disk errors pass through unchanged so that the caller can tell them apart;
        // the others become one general code.
        return received == EErrorCode::NetProblem || received == EErrorCode::DiskFull
                   ? received
                   : EErrorCode::BeforeGameAssetBundleLost;
      },
      std::move(onFinished), std::move(onProgress));
}

// ---- the update service ----------------------------------------------------------------------

std::string AddressableManager::Query(const std::vector<std::pair<std::string, std::string>>& values,
                                      bool withDeviceId, std::string& shown) {
  // Builds two texts: the returned query for the request and shown for the log, which differ only
  // in the device id. Values are escaped, keys are written as they are. A value "a b" under the
  // key platform gives "?platform=a%20b".
  std::string query;
  for (const auto& [key, value] : values)
    query += (query.empty() ? "?" : "&") + key + "=" + EscapeQueryValue(value);
  shown = query;
  // The id is appended with "&", so values must hold at least one pair; BuildValues supplies four.
  // The log text gets a placeholder in place of the id.
  if (withDeviceId) {
    std::string id = DeviceId() ? DeviceId()() : std::string();
    query += "&deviceId=" + EscapeQueryValue(id);
    shown += "&deviceId=(hidden)";
  }
  return query;
}

// Writes to body only on success, so an empty body means either a failed request or an empty
// answer. The handlers share ownership of the flag and buffers, which therefore stay valid for as
// long as the client keeps the handlers.
engine::Routine AddressableManager::Get(std::string url, std::shared_ptr<std::string> body) {
  auto done = std::make_shared<bool>(false);
  auto received = std::make_shared<std::string>();
  engine::HttpRequest request;
  request.url = url;
  // Timeout() can be 0 after its cast, or negative; the request then still gets one second.
  request.totalTimeoutSeconds = std::max(1, Timeout());
  engine::HttpHandlers handlers;
  handlers.onData = [received](std::string_view piece) {
    received->append(piece);
    return true;
  };
  handlers.onComplete = [done, received, body](const engine::HttpResult& result) {
    if (result.Ok() && result.response.IsSuccess()) *body = std::move(*received);
    *done = true;
  };
  engine::HttpClient::Default().Start(std::move(request), std::move(handlers));
  // Each check of the wait also polls the client, so the request advances without relying on
  // another caller to poll.
  engine::WaitUntil finished{[done] {
    engine::HttpClient::Default().Poll();
    return *done;
  }};
  co_await finished;
}

// Callers recognise a failure by an empty body. The link written to logged is the one without the
// device id, and callers reuse it in their own error messages. The id itself is sent only in
// PublicServer mode.
engine::Routine AddressableManager::Ask(std::string endpoint,
                                        std::vector<std::pair<std::string, std::string>> values,
                                        std::string what, bool emptyIsError,
                                        std::shared_ptr<std::string> body,
                                        std::shared_ptr<std::string> logged) {
  std::string shown;
  std::string query = Query(values, Constants::Mode() == EMode::PublicServer, shown);
  *logged = endpoint + shown;
  engine::Log::Message("[Addressable]向服务器请求" + what + "，请求链接为：" + *logged);
  engine::Routine get = Get(endpoint + query, body);
  co_await std::move(get);
  if (body->empty()) {
    std::string text = "[Addressable]从" + *logged + "获取的内容为空";
    if (emptyIsError)
      engine::Log::Error(text);
    else
      engine::Log::Message(text);
    co_return;
  }
  engine::Log::Message("[Addressable]获取到服务器信息：" + *body);
}

// The values common to both requests. Without settings they are still sent, with empty text.
std::vector<std::pair<std::string, std::string>> AddressableManager::BuildValues() {
  return {{"bundleId", SettingText(&AddressableSettings::bundleId)},
          {"platform", SettingText(&AddressableSettings::platform)},
          {"channel", SettingText(&AddressableSettings::channel)},
          {"customId", Constants::Setting() ? Constants::Setting()->customId() : ""}};
}

engine::Routine AddressableManager::HotUpdateServerRequest(ResourceAnswer onFinished) {
  std::vector<std::pair<std::string, std::string>> values = BuildValues();
  values.emplace_back("unityVersion", engine::Application::EngineVersion());
  values.emplace_back("appVersionNum", Constants::GetAppVersionNumber());
  // Sends the build version from the settings, not the version of the manifest in use.
  values.emplace_back("resourceVersion", SettingText(&AddressableSettings::lastEditorBuildVersion));
  auto body = std::make_shared<std::string>();
  auto loggedPtr = std::make_shared<std::string>();
  engine::Routine ask = Ask(Constants::HotUpdateUrl(), std::move(values), "资源配置", false, body, loggedPtr);
  co_await std::move(ask);
  // Ending here without calling onFinished is how the caller learns that there is no answer; the
  // same holds for a parse error below.
  if (body->empty()) co_return;
  ResourceAnswerData answer;
  std::string error = ReadResourceAnswer(*body, answer);
  if (!error.empty()) {
    engine::Log::Error("[Addressable]解析" + *loggedPtr + "的内容失败，错误为" + error);
    co_return;
  }
  if (onFinished) onFinished(answer.version, answer.serverUrl, answer.timeout);
}

// Returns an empty text on success, otherwise the reason. All types are checked before the first
// assignment, so a rejected body leaves answer unchanged, and a missing field keeps the value
// answer came with.
std::string AddressableManager::ReadResourceAnswer(std::string_view body, ResourceAnswerData& answer) {
  // With exceptions turned off, malformed text yields a discarded value, which fails the is_object
  // test.
  engine::Json document = engine::Json::parse(body, nullptr, false);
  if (!document.is_object() || !document.contains("data") || !document["data"].is_object()) return "no data object";
  const engine::Json& data = document["data"];
  auto version_it = data.find(Constants::RESPONSE_RESOURCE_VERSION_KEY);
  auto url_it = data.find(Constants::RESPONSE_SERVER_URL_KEY);
  auto timeout_it = data.find(Constants::RESPONSE_TIME_OUT_KEY);
  std::string error;
  if (version_it != data.end() && !version_it->is_string()) error = "resourcesVersion is not a text";
  // Null counts as missing for the url and the time-out, but not for the version, which must be a
  // text if present. A time-out of 15 is accepted, 15.5 is rejected.
  if (url_it != data.end() && !url_it->is_null() && !url_it->is_string()) error = "serverUrl is not a text";
  if (timeout_it != data.end() && !timeout_it->is_null() && !timeout_it->is_number_integer())
    error = "timeout is not an integer";
  if (!error.empty()) return error;
  if (version_it != data.end()) answer.version = version_it->get<std::string>();
  if (url_it != data.end() && url_it->is_string()) answer.serverUrl = url_it->get<std::string>();
  if (timeout_it != data.end() && timeout_it->is_number_integer()) answer.timeout = timeout_it->get<int32_t>();
  return "";
}

engine::Routine AddressableManager::ForceUpdateServerRequest(UpdateAnswer onFinished) {
  std::vector<std::pair<std::string, std::string>> values = BuildValues();
  values.emplace_back("appVersionStr", engine::Application::Version());
  auto body = std::make_shared<std::string>();
  auto loggedPtr = std::make_shared<std::string>();
  // The true argument makes Ask log an empty answer as an error; the resource request passes false
  // and gets an ordinary message.
  engine::Routine ask =
      Ask(Constants::ForceUpdateUrl(), std::move(values), "强更配置", true, body, loggedPtr);
  co_await std::move(ask);
  if (body->empty()) co_return;
  bool optionalUpdate = false;
  bool forceUpdate = false;
  if (!ReadUpdateAnswer(*body, optionalUpdate, forceUpdate)) {
    engine::Log::Error("[Addressable]解析" + *loggedPtr + "的内容失败，错误为not a JSON object");
    co_return;
  }
  if (onFinished) onFinished(optionalUpdate, forceUpdate);
}

// Returns false only when the body is not a JSON object. An object without a data object is a
// valid answer that asks for no update.
bool AddressableManager::ReadUpdateAnswer(std::string_view body, bool& optionalUpdate, bool& forceUpdate) {
  optionalUpdate = forceUpdate = false;
  engine::Json document = engine::Json::parse(body, nullptr, false);
  if (!document.is_object()) return false;
  auto data = document.find(Constants::RESPONSE_DATA_KEY);
  if (data != document.end() && data->is_object()) {
    auto isOne = [&](std::string_view key) {
      auto it = data->find(key);
      // Only the integer 1 sets a flag: true, "1" and 1.0 all count as not set.
      return it != data->end() && it->is_number_integer() && it->get<int64_t>() == 1;
    };
    optionalUpdate = isOne(Constants::RESPONSE_OPTIONAL_UPDATE_KEY);
    forceUpdate = isOne(Constants::RESPONSE_FORCE_UPDATE_KEY);
  }
  return true;
}

}  // namespace OSTREL::Addressable
