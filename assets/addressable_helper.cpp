/*
 * Answers asset queries and runs bundle and scene loads as coroutines on top of the main manifest,
 * the addressable system and its bundle utility. Paths and names are lowered before they are
 * looked up, and asset and scene lookups use the variant that is active at the time of the call.
 * Loads create one task for a bundle with its dependencies, and Poll then watches that task frame
 * by frame and hands its result to the callback. A scene load first waits for its bundle and
 * registers the scenes, then asks the scene manager. InstallUtilitiesAccess connects typed asset
 * loading to the rest of the program.
 */
#include "assets/addressable_helper.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "assets/addressable_hooks.h"
#include "assets/addressable_settings.h"
#include "assets/addressable_system.h"
#include "assets/asset_bundle_utility.h"
#include "assets/constants.h"
#include "assets/dynamic_texture.h"
#include "assets/multiple_asset_bundle_load_task.h"
#include "engine/core/application.h"
#include "engine/core/ref_json.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/utilities.h"

namespace OSTREL::Addressable {
namespace {

// Characters cut from the front of a path that begins with an ampersand, the ampersand included.
constexpr size_t kTagLength = 34;

// The parameter is an unsigned char because std::tolower is undefined for negative values, which
// the bytes of non-ASCII names have where char is signed.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Compares the text as given, against these two spellings only. A path in some other mix of case
// counts as relative, and FixAssetPath then puts the prefix in front of it.
bool StartsWithAssets(std::string_view path) {
  return path.starts_with(Constants::UPPER_ASSET_PATH_START) ||
         path.starts_with(Constants::LOWER_ASSET_PATH_START);
}

bool InEditor() {
  engine::RuntimePlatform p = engine::Application::Platform();
  return p == engine::RuntimePlatform::OSXEditor || p == engine::RuntimePlatform::WindowsEditor ||
         p == engine::RuntimePlatform::LinuxEditor;
}

// An error inside the editor, a warning elsewhere.
void Complain(const std::string& text) {
  if (InEditor())
    engine::Log::Error(text);
  else
    engine::Log::Warning(text);
}

// Null as long as there is no system. The need checks below read that as "everything is still
// needed", while ResolveLoadedAsset fails on it.
AssetBundleUtility* Utility() {
  AddressableSystem* system = AddressableSystem::Instance();
  return system ? system->assetBundleUtility : nullptr;
}

// A static inside the function is built on first use, so a loader can be registered even during
// the static initialisation of another source file. The two strings a loader takes are the asset
// path and the name of a sub-asset.
std::map<std::type_index, std::function<engine::Object*(std::string_view, std::string_view)>>& Loaders() {
  static std::map<std::type_index, std::function<engine::Object*(std::string_view, std::string_view)>>
      loaders;
  return loaders;
}

}  // namespace

// ---- hooks -----------------------------------------------------------------------------------

void AddressableHelper::SetRequireSpace(std::function<bool(int64_t)> requireSpace) {
  AddressableHooks::SetRequireSpace(std::move(requireSpace));
}

void AddressableHelper::SetTrack(TrackSink track) {
  // An empty sink is passed on as null. Wrapped in the lambda below it would look like a set hook,
  // and the first event would throw std::bad_function_call.
  if (!track) {
    AddressableHooks::SetTrack(nullptr);
    return;
  }
  AddressableHooks::SetTrack([track = std::move(track)](const std::string& eventName, EHotUpdateAction action,
                                                        const std::string& fileName,
                                                        const std::string& reason, int64_t byteCount) {
    // The sink gets the values by position: action, file name, reason, byte count. The action
    // travels as its number, so DownloadFailed arrives as 3.
    track(eventName, {TrackValue(static_cast<int32_t>(action)), TrackValue(fileName), TrackValue(reason),
                      TrackValue(byteCount)});
  });
}

bool AddressableHelper::RequireSpace(int64_t byteCount) { return AddressableHooks::RequireSpace(byteCount); }

void AddressableHelper::Track(EHotUpdateAction action, const std::string& fileName,
                              const std::string& failedReason, int64_t downloadedByteCount) {
  AddressableHooks::Track(std::string(Constants::EVENT_NAME), action, fileName, failedReason,
                          downloadedByteCount);
}

// ---- queries ---------------------------------------------------------------------------------

bool AddressableHelper::IsUsingAssetBundle() { return Constants::Mode() != EMode::Development; }

// Brings the accepted spellings of a path to one lower-case key for the manifest. A 60-character
// path starting with an ampersand is cut to its last 26 characters if those begin with the asset
// prefix, and is otherwise kept whole. A path that already has the prefix stays as it is, and any
// other gets the configured prefix and a slash in front.
std::string AddressableHelper::FixAssetPath(std::string_view assetPath) {
  std::string path;
  // At least one character must remain behind the cut, so the shortest path treated this way has
  // 35 characters. Shorter ones fall through to the two cases below.
  if (assetPath.size() >= kTagLength + 1 && assetPath.starts_with("&")) {
    std::string_view rest = assetPath.substr(kTagLength);
    path = std::string(StartsWithAssets(rest) ? rest : assetPath);
  } else if (StartsWithAssets(assetPath)) {
    path = std::string(assetPath);
  } else {
    path = Constants::PrefixPath() + "/" + std::string(assetPath);
  }
  return Lower(path);
}

bool AddressableHelper::ContainsAssetPath(std::string_view assetPath) {
  MainManifest* manifest = AddressableManager::GetMainManifest();
  return manifest &&
         manifest->ContainsAssetPath(AddressableManager::ActivatedVariant(), FixAssetPath(assetPath));
}

bool AddressableHelper::ContainsScene(std::string_view sceneName) {
  MainManifest* manifest = AddressableManager::GetMainManifest();
  return manifest && manifest->ContainsSceneName(AddressableManager::ActivatedVariant(), Lower(sceneName));
}

bool AddressableHelper::ContainsManifest(std::string_view name) {
  MainManifest* manifest = AddressableManager::GetMainManifest();
  if (!manifest) return false;
  std::string lower = Lower(name);
  // In Development mode any name counts as present once a main manifest exists, because no bundles
  // are used there.
  if (!IsUsingAssetBundle() || manifest->ContainsManifest(lower)) return true;
  // Callers may leave out the suffix: a bare name matches if either its asset bundle or its scene
  // bundle is listed.
  return manifest->ContainsManifest(lower + std::string(Constants::ASSET_ASSET_BUNDLE_NAME_SUFFIX)) ||
         manifest->ContainsManifest(lower + std::string(Constants::SCENE_ASSET_BUNDLE_NAME_SUFFIX));
}

bool AddressableHelper::TryGetManifestByName(std::string_view name, const GroupManifest*& assetManifest,
                                             const GroupManifest*& sceneManifest) {
  // Both results are cleared before the first return, so a caller never reads a pointer left from
  // an earlier lookup. Callers test each of them for null even after success.
  assetManifest = nullptr;
  sceneManifest = nullptr;
  MainManifest* manifest = AddressableManager::GetMainManifest();
  if (!manifest || !IsUsingAssetBundle()) return false;
  return manifest->TryGetManifestByName(Lower(name), assetManifest, sceneManifest);
}

bool AddressableHelper::TryGetManifestByAsset(std::string_view assetPath, const GroupManifest*& found) {
  found = nullptr;
  MainManifest* manifest = AddressableManager::GetMainManifest();
  if (!manifest || !IsUsingAssetBundle()) return false;
  return manifest->TryGetManifestByAssetPathAndVariant(FixAssetPath(assetPath),
                                                       AddressableManager::ActivatedVariant(), found);
}

bool AddressableHelper::TryGetManifestBySceneName(std::string_view sceneName, const GroupManifest*& found) {
  found = nullptr;
  MainManifest* manifest = AddressableManager::GetMainManifest();
  if (!manifest || !IsUsingAssetBundle()) return false;
  return manifest->TryGetManifestBySceneNameAndVariant(Lower(sceneName),
                                                       AddressableManager::ActivatedVariant(), found);
}

// Tells whether the predicate holds for the asset bundle or the scene bundle of this name, or for
// a bundle that either of them lists as a dependency. The answer is false without a manifest, in
// Development mode and for an unknown name, so false does not prove that the bundle exists.
bool AddressableHelper::AnyNeeds(std::string_view name,
                                 const std::function<bool(const GroupManifest&)>& needs) {
  MainManifest* manifest = AddressableManager::GetMainManifest();
  if (!manifest || !IsUsingAssetBundle()) return false;
  const GroupManifest* assets = nullptr;
  const GroupManifest* scenes = nullptr;
  if (!manifest->TryGetManifestByName(Lower(name), assets, scenes)) return false;
  auto walk = [&](const GroupManifest* bundle) {
    if (!bundle) return false;
    if (needs(*bundle)) return true;
    // Only the bundle's own list is walked, not the lists of its dependencies. An entry the
    // manifest does not know is skipped and does not count as a need.
    for (std::string_view dependency : bundle->dependencies) {
      const GroupManifest* known = nullptr;
      if (manifest->TryGetManifestByName(dependency, known) && needs(*known)) return true;
    }
    return false;
  };
  bool scenesNeed = walk(scenes);
  bool assetsNeed = walk(assets);
  return scenesNeed || assetsNeed;
}

bool AddressableHelper::IsAssetBundleOrItsDependenciesNeedLoad(std::string_view name) {
  AssetBundleUtility* utility = Utility();
  // Read once before the walk, so that all bundles of one query are compared with the same
  // version.
  std::string version = AddressableManager::ResourceVersion();
  return AnyNeeds(name, [&](const GroupManifest& m) {
    // A bundle counts as loaded only if name, checksum and version all fit. One held in memory
    // from another version still needs loading.
    return !utility || !utility->IsAssetBundleInMemory(std::string(m.name), m.crc, version);
  });
}

bool AddressableHelper::IsAssetBundleOrItsDependenciesNeedDownload(std::string_view name) {
  AssetBundleUtility* utility = Utility();
  std::string version = AddressableManager::ResourceVersion();
  return AnyNeeds(name, [&](const GroupManifest& m) {
    if (!utility) return true;
    // Memory is asked first: a bundle already loaded in this version needs no download, whatever
    // the download check would say about it.
    if (utility->IsAssetBundleInMemory(std::string(m.name), m.crc, version)) return false;
    return utility->IsAssetBundleNeedDownload(version, std::string(m.name), m.crc);
  });
}

std::string AddressableHelper::GetDownloadSpeed() {
  AddressableSystem* system = AddressableSystem::Instance();
  return system ? system->GetDownloadSpeedStr() : "";
}

std::string AddressableHelper::GetPackResourceVersion() {
  AddressableSettings* settings = Constants::Setting();
  return settings ? settings->lastEditorBuildVersion : "";
}

std::string AddressableHelper::GetLastResourceVersion() {
  std::string last = Constants::LastResourceVersion();
  // Until a resource version has been remembered, the version recorded in the settings stands in.
  // The result is empty if the settings are missing too.
  return last.empty() ? GetPackResourceVersion() : last;
}

// ---- assets ----------------------------------------------------------------------------------

bool AddressableHelper::ResolveLoadedAsset(MainManifest& manifest, const std::string& path,
                                           std::shared_ptr<AssetBundle>& bundle, std::string& storedPath) {
  // Finds the bundle that holds an asset, and the path to ask it for, among the bundles already in
  // memory. Nothing is loaded here, so the bundle's load must have finished before.
  MainManifest::VariantValue value;
  uint32_t variant = AddressableManager::ActivatedVariant();
  if (!manifest.TryGetValueByAssetPathAndVariant(path, variant, value) || !value.manifest) {
    engine::Log::Error("[Addressable]资源清单文件中找不到" + std::to_string(variant) + "变体组下的这个资源 " +
                       path + ", 请检查路径是否正确");
    return false;
  }
  const AssetBundleInfo* info = nullptr;
  AssetBundleUtility* utility = Utility();
  // The lookup goes by name alone, so unlike the need checks it takes the bundle in memory without
  // comparing checksum or version.
  if (!utility || !utility->TryGetAssetBundleInMemoryJustByName(std::string(value.manifest->name), info) ||
      !info->assetBundle) {
    engine::Log::Error("[Addressable]AB包" + std::string(value.manifest->name) + "还没有准备好，不能加载资源");
    return false;
  }
  // Sharing ownership keeps the bundle object alive while the caller reads from it. The path
  // handed back is the one stored in the manifest, which can differ from the one asked for.
  bundle = info->assetBundle;
  storedPath = value.assetPath;
  return true;
}

void AddressableHelper::RegisterLoader(
    std::type_index type, std::function<engine::Object*(std::string_view, std::string_view)> loader) {
  // A second registration for the same type replaces the first.
  Loaders()[type] = std::move(loader);
}

// Registers the loaders for the built-in asset types, then installs the access functions that use
// them. An asset type not listed here has to be registered separately before it can be asked for.
void AddressableHelper::InstallUtilitiesAccess() {
  RegisterAssetType<engine::TextAsset>();
  RegisterAssetType<engine::Texture2D>();
  RegisterAssetType<engine::Texture>();
  RegisterAssetType<engine::Sprite>();
  RegisterAssetType<engine::GameObject>();
  RegisterAssetType<engine::Mesh>();
  RegisterAssetType<engine::Material>();
  RegisterAssetType<QVLibraryUnityDynamicTexture::DynamicTexture>();
  RegisterAssetType<engine::SkeletonDataAsset>();
  RegisterAssetType<AnimationCurveAsset>();
  auto load = [](std::string_view path, std::string_view sub, std::type_index type) -> engine::Object* {
    // The type must match exactly, as a type_index knows nothing of base classes; that is why
    // Texture and Texture2D each have their own entry. The table is searched at the time of the
    // call, so types registered after the installation are found as well.
    auto it = Loaders().find(type);
    if (it == Loaders().end()) {
      engine::Log::Error("[Addressable]no loader for the asset type asked for " + std::string(path));
      return nullptr;
    }
    return it->second(path, sub);
  };
  Utilities::SetAssetAccess({load, [](std::string_view path) { return ContainsAssetPath(path); }});
  // Asset references in scenes and templates name their assets by content path too.
  engine::AssetPathResolver::Install(
      [load](std::string_view path, std::type_index type) { return load(path, "", type); });
}

// ---- routines --------------------------------------------------------------------------------

engine::Routine AddressableHelper::Poll(std::shared_ptr<MultipleAssetBundleLoadTask> task,
                                        OnBundlesFinished onFinished, OnBytesProgress onProgress) {
  // Runs once per frame until the task completes. The routine's own shared pointer keeps the task
  // alive for that time, even if nobody else holds it.
  while (true) {
    // Progress comes before the completion test, so even a task that is complete at once reports
    // its byte counts, and the last report precedes onFinished.
    if (onProgress) onProgress("", task->loadedByteCount, task->totalByteCount);
    if (task->isComplete) {
      if (onFinished) onFinished(task->errorCode, task->results);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// Loads one bundle with its dependencies. Name and callbacks are taken by value because the
// coroutine outlives the call expression, and references to temporaries would dangle after the
// first suspension.
engine::Routine AddressableHelper::LoadAssetBundle(bool allowDownload, std::string name,
                                                   OnBundlesFinished onFinished, OnBytesProgress onProgress) {
  MainManifest* manifest = AddressableManager::GetMainManifest();
  AddressableSystem* system = AddressableSystem::Instance();
  // These cases end the routine without calling either callback, so a caller must not rely on
  // onFinished alone to learn that it is over.
  if (!manifest || !IsUsingAssetBundle() || !system) co_return;
  std::string lower = Lower(name);
  // No task is created for an empty name. The branch below tells this apart from a name the system
  // could not make a task for: the first finishes with None, the second with FileLost.
  std::shared_ptr<MultipleAssetBundleLoadTask> task =
      lower.empty() ? nullptr : system->LoadAssetBundleWithDependencies(allowDownload, *manifest, lower);
  if (!task) {
    if (!lower.empty()) {
      Complain("[Addressable]创建加载AB包任务失败，请检查是否存在此AB包：" + lower);
      if (onFinished) onFinished(EErrorCode::FileLost, {});
    } else if (onFinished) {
      onFinished(EErrorCode::None, {});
    }
    co_return;
  }
  engine::Routine poll = Poll(std::move(task), std::move(onFinished), std::move(onProgress));
  co_await std::move(poll);
}

engine::Routine AddressableHelper::LoadAssetBundles(bool allowDownload, std::vector<std::string> names,
                                                    OnBundlesFinished onFinished,
                                                    OnBytesProgress onProgress) {
  // The shared pointer travels with the load, next to the raw GroupManifest pointers that the
  // lookups hand out.
  std::shared_ptr<MainManifest> manifest = AddressableManager::MainManifestShared();
  if (!AddressableManager::GetMainManifest() || !IsUsingAssetBundle()) co_return;
  std::vector<const GroupManifest*> found;
  for (const std::string& name : names) {
    const GroupManifest* assets = nullptr;
    const GroupManifest* scenes = nullptr;
    // An unknown name is dropped without a message as long as another one is found; only when none
    // is known does the load fail with FileLost.
    if (!TryGetManifestByName(name, assets, scenes)) continue;
    // A name can stand for an asset bundle and a scene bundle, and names can repeat. For a, a, b,
    // where a has both kinds and b only assets, three entries are collected.
    for (const GroupManifest* m : {assets, scenes})
      if (m && std::find(found.begin(), found.end(), m) == found.end()) found.push_back(m);
  }
  // Must come before the test of found, which is empty here too: asking for nothing is a success,
  // not a lost file.
  if (names.empty()) {
    if (onFinished) onFinished(EErrorCode::None, {});
    co_return;
  }
  if (found.empty()) {
    std::string list;
    for (const std::string& name : names) list += name + "，";
    Complain("[Addressable]创建加载多个AB包任务失败，请检查是否存在这些AB包：" + list);
    if (onFinished) onFinished(EErrorCode::FileLost, {});
    co_return;
  }
  engine::Routine load = LoadAssetBundles(allowDownload, manifest, std::move(found), std::move(onFinished),
                                          std::move(onProgress));
  co_await std::move(load);
}

// The overload for manifests already looked up. It does not check the mode itself, and reports
// Unknown when the system, the main manifest or the task is missing.
engine::Routine AddressableHelper::LoadAssetBundles(bool allowDownload,
                                                    std::shared_ptr<MainManifest> mainManifest,
                                                    std::vector<const GroupManifest*> manifests,
                                                    OnBundlesFinished onFinished,
                                                    OnBytesProgress onProgress) {
  AddressableSystem* system = AddressableSystem::Instance();
  std::shared_ptr<MultipleAssetBundleLoadTask> task =
      system && mainManifest
          ? system->LoadAssetBundlesWithDependencies(allowDownload, *mainManifest, manifests)
          : nullptr;
  if (!task) {
    if (onFinished) onFinished(EErrorCode::Unknown, {});
    co_return;
  }
  engine::Routine poll = Poll(std::move(task), std::move(onFinished), std::move(onProgress));
  co_await std::move(poll);
}

engine::Routine AddressableHelper::WaitUtilSceneIsReady(std::string sceneName,
                                                        std::function<void(EErrorCode)> onFinished,
                                                        OnBytesProgress onProgress) {
  MainManifest* manifest = AddressableManager::GetMainManifest();
  if (!manifest) co_return;
  EErrorCode code = EErrorCode::None;
  // Outside play and in Development mode there is no bundle to wait for, so onFinished gets None
  // straight away.
  if (engine::Application::IsPlaying() && Constants::Mode() != EMode::Development) {
    const GroupManifest* record = nullptr;
    if (manifest->TryGetManifestBySceneNameAndVariant(Lower(sceneName),
                                                      AddressableManager::ActivatedVariant(), record) &&
        record) {
      bool ready = false;
      std::string bundleName(record->name);
      // The callback refers to locals of this coroutine. They stay valid because this routine is
      // suspended in the co_await below until the load has ended.
      engine::Routine load = LoadAssetBundle(
          true, bundleName,
          [&](EErrorCode received, const Bundles& bundles) {
            if (received != EErrorCode::None) {
              engine::Log::Error("[Addressable]加载场景" + sceneName + "的AB包" + bundleName +
                                 "失败，错误为" + ToString(received));
              // The code is kept for onFinished at the end, and the early return leaves the scenes
              // unregistered and ready false.
              code = received;
              return;
            }
            // The scenes of the scene bundle become loadable by name.
            for (const std::shared_ptr<AssetBundle>& bundle : bundles)
              if (bundle && bundle->Name() == bundleName)
                AssetBundleAssets::RegisterScenes(bundle, sceneName);
            ready = true;
          },
          onProgress);
      co_await std::move(load);
      if (ready) engine::Log::Message("[Addressable]场景" + sceneName + "及其相关AB包准备就绪");
    } else {
      engine::Log::Error("[Addressable]没有在资源清单文件中找到场景资源" + sceneName);
    }
  }
  if (onFinished) onFinished(code);
}

// Gets the scene's bundle ready, then loads the scene by name. Without a main manifest it ends
// before any callback runs.
engine::Routine AddressableHelper::LoadSceneAsync(std::string sceneName,
                                                  std::function<void(EErrorCode)> onError,
                                                  engine::LoadSceneMode loadSceneMode,
                                                  OnBytesProgress onProgress) {
  if (!AddressableManager::GetMainManifest()) co_return;
  EErrorCode code = EErrorCode::None;
  if (engine::Application::IsPlaying() && Constants::Mode() != EMode::Development) {
    // The wait has to end first, since it registers the scene's name with the bundle and writes
    // code, which the next test reads.
    engine::Routine wait = WaitUtilSceneIsReady(
        sceneName, [&code](EErrorCode received) { code = received; }, onProgress);
    co_await std::move(wait);
    if (code == EErrorCode::None) {
      // The priority is a setting of the whole application, so the old value is remembered and put
      // back once the scene has loaded.
      engine::ThreadPriority remembered = engine::Application::BackgroundLoadingPriority();
      engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
      engine::Log::Message("[Addressable]开始加载场景" + sceneName);
      std::shared_ptr<engine::AsyncOperation> operation =
          engine::SceneManager::LoadSceneAsync(sceneName, loadSceneMode);
      if (operation) {
        // Held as the base type, the form in which the operation is awaited here; the routine
        // resumes when the operation is done.
        std::shared_ptr<engine::CustomYieldInstruction> instruction = operation;
        co_await instruction;
      }
      engine::Application::SetBackgroundLoadingPriority(remembered);
    }
  }
  // Called after a successful load as well, then with None, so the receiver has to look at the
  // code.
  if (onError) onError(code);
}

}  // namespace OSTREL::Addressable
