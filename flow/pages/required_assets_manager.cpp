/*
 * Works out which asset bundles a page needs and runs their downloads. For a page it gathers paths
 * from the configs and, on sandbox pages, from the saved object records, expands templates into
 * what they require, and maps the paths to bundle names cached by page. A scene save drops the
 * cached pages it touched. Download commands sit in a list while they run, and observers
 * registered under a command's name hear of its start and end.
 */
#include "flow/pages/required_assets_manager.h"

#include <algorithm>
#include <cstdio>

#include "assets/addressable_helper.h"
#include "assets/dynamic_texture.h"
#include "assets/group_manifest.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "flow/pages/page_number_scene_name_dict.h"
#include "foundation/utilities.h"
#include "state/game_events.h"
#include "state/mossfold_dhe.h"
#include "state/required_assets_config.h"
#include "state/sandbox_object_system.h"

namespace {

using OSTREL::Addressable::AddressableHelper;
using OSTREL::Addressable::GroupManifest;

constexpr const char* kNotExistAsset = "Not exist asset\xEF\xBC\x9A";
constexpr std::string_view kPrefabEnding = ".prefab";

engine::Ref<RequiredAssetsManager> s_instance;
engine::Ref<SceneRequiredAssetsConfig> s_sceneConfig;
engine::Ref<PrefabRequiredAssetsConfig> s_prefabConfig;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void AppendUnique(std::vector<std::string>& list, const std::string& value) {
  if (!Contains(list, value)) list.push_back(value);
}

bool EndsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// The first non-empty part of the text split at the separator.
std::string FirstPart(const std::string& text, const std::string& separator) {
  // "Shoes12" split at "Shoes" gives an empty part and then "12", which is returned; "Shoes" alone
  // gives an empty text. The separator must not be empty, or `from` would never advance.
  size_t from = 0;
  while (from <= text.size()) {
    size_t at = text.find(separator, from);
    std::string part = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (!part.empty()) return part;
    if (at == std::string::npos) break;
    from = at + separator.size();
  }
  return {};
}

std::string Pad3(const std::string& number) {
  // "7" becomes "007" and "1234" stays as it is; an empty text becomes "000".
  return number.size() >= 3 ? number : std::string(3 - number.size(), '0') + number;
}

// The template's name: the last non-empty "/"-part of the path, cut before the first ".prefab".
std::string TemplateName(const std::string& path) {
  // "A/B/Shoes12.prefab" gives "Shoes12". Empty parts are passed over, so a trailing slash does
  // not lose the name.
  std::string last;
  size_t from = 0;
  while (from <= path.size()) {
    size_t at = path.find('/', from);
    std::string part = path.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (!part.empty()) last = part;
    if (at == std::string::npos) break;
    from = at + 1;
  }
  if (size_t at = last.find(kPrefabEnding); at != std::string::npos) last.erase(at);
  return last;
}

// Loads the config on first need. OnAfterDeserialize has to run before the config is published, as
// the load is followed by lookups through Find. A failed load leaves the reference empty, so the
// next call tries again and callers must accept null.
SceneRequiredAssetsConfig* SceneConfig() {
  if (!s_sceneConfig)
    if (auto* loaded = Utilities::LoadByRelativePath<SceneRequiredAssetsConfig>(RequiredAssetsManager::kSceneConfigPath, "")) {
      loaded->OnAfterDeserialize();
      s_sceneConfig = loaded;
    }
  return s_sceneConfig.Get();
}

PrefabRequiredAssetsConfig* PrefabConfig() {
  if (!s_prefabConfig)
    if (auto* loaded = Utilities::LoadByRelativePath<PrefabRequiredAssetsConfig>(RequiredAssetsManager::kPrefabConfigPath, "")) {
      loaded->OnAfterDeserialize();
      s_prefabConfig = loaded;
    }
  return s_prefabConfig.Get();
}

SandboxObjectSystem* ObjectSystem() { return MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>(); }

}  // namespace

// Creates the manager on first use, on an object that survives scene changes. If that object has
// been destroyed, the next call makes a new one with an empty cache and no commands.
RequiredAssetsManager* RequiredAssetsManager::instance() {
  if (RequiredAssetsManager* live = s_instance.Get()) return live;
  engine::GameObject* holder = engine::GameObject::Create(kObjectName);
  engine::Object::DontDestroyOnLoad(holder);
  s_instance = holder->AddComponent<RequiredAssetsManager>();
  return s_instance.Get();
}

// The given configs are used as they are, without the OnAfterDeserialize call of the loading path,
// so they must be ready for Find. A null makes the next lookup load from the fixed path.
void RequiredAssetsManager::SetConfigs(SceneRequiredAssetsConfig* scene, PrefabRequiredAssetsConfig* prefab) {
  s_sceneConfig = scene;
  s_prefabConfig = prefab;
}

// Puts the asset and record lookups behind replaceable functions, so the gathering code never
// calls AddressableHelper for them directly. The last one holds a reference to the manager, so the
// sources must not outlive it.
RequiredAssetsManager::Sources RequiredAssetsManager::DefaultSources(RequiredAssetsManager& self) {
  Sources sources;
  sources.bundleOfAsset = [](const std::string& path) -> std::optional<std::string> {
    const GroupManifest* manifest = nullptr;
    // A failed lookup and a null manifest both count as no bundle, which callers log and pass
    // over.
    if (!AddressableHelper::TryGetManifestByAsset(path, manifest) || !manifest) return std::nullopt;
    return std::string(manifest->name);
  };
  sources.bundleOfScene = [](const std::string& sceneName) -> std::optional<std::string> {
    const GroupManifest* manifest = nullptr;
    if (!AddressableHelper::TryGetManifestBySceneName(sceneName, manifest) || !manifest) return std::nullopt;
    return std::string(manifest->name);
  };
  sources.containsDynamicTexture = [](const std::string& path) {
    return AddressableHelper::ContainsAsset<QVLibraryUnityDynamicTexture::DynamicTexture>(path);
  };
  sources.needsLoad = [](const std::string& bundle) {
    return AddressableHelper::IsAssetBundleOrItsDependenciesNeedLoad(bundle);
  };
  sources.sceneObjectInfos = [&self](PageNumber page) {
    std::vector<RecordPtr> records;
    self.GetSceneSandboxObjectInfos(page, records);
    return records;
  };
  return sources;
}

void RequiredAssetsManager::Awake() {
  _sources = DefaultSources(*this);
  engine::Object::DontDestroyOnLoad(gameObject());
  if (engine::arch::IArchitecture* architecture = MossfoldDHE::Interface())
    _saveListener = architecture->RegisterEvent<DirtySceneSaveEvent>(
        std::function<void(const DirtySceneSaveEvent&)>([this](const DirtySceneSaveEvent& e) {
          OnSceneSaveFilesChanged(e.scenes);
        }));
  // The first manager takes the shared slot, and a later one leaves it alone.
  if (!RequiredAssets::manager) RequiredAssets::manager = this;
}

void RequiredAssetsManager::OnDestroy() {
  if (_saveListener) _saveListener->UnRegister();
  // Each slot is cleared only when it holds this manager, so destroying a second one does not
  // unhook the first.
  if (RequiredAssets::manager == this) RequiredAssets::manager = nullptr;
  if (RequiredAssets::downloader == this) RequiredAssets::downloader = nullptr;
}

// A save can change which objects stand on a page, and with them its bundles. Erasing the entry
// makes the next request read the records again; ids that are not page names have no entry and are
// skipped.
void RequiredAssetsManager::OnSceneSaveFilesChanged(const std::vector<std::string>& sceneIds) {
  for (const std::string& id : sceneIds)
    if (std::optional<PageNumber> page = ParsePageNumber(id)) _cache.erase(*page);
}

void RequiredAssetsManager::AppendBundleOfAsset(const std::string& path, std::vector<std::string>& names) {
  std::optional<std::string> bundle = _sources.bundleOfAsset(path);
  // One unknown asset is logged and left out, so the rest of the page's bundles are still listed.
  if (!bundle) {
    engine::Log::Warning(kNotExistAsset + path);
    return;
  }
  AppendUnique(names, *bundle);
}

// Adds the page's bundle names to the caller's list without repeats. A null list skips the cache
// both ways: the whole gathering runs, with its warnings, and nothing is stored. Callers should
// pass pages that have a scene, since the scene name is empty for others.
void RequiredAssetsManager::GetSceneAssetsRequiredAssetBundleNames(PageNumber page, std::vector<std::string>* names) {
  if (names) {
    if (auto cached = _cache.find(page); cached != _cache.end()) {
      for (const std::string& name : cached->second) AppendUnique(*names, name);
      return;
    }
  }
  bool sandbox = PageNumberSceneNameDict::IsSandboxScene(page);
  std::string sceneName = PageNumberSceneNameDict::GetSceneName(page);
  std::vector<std::string> paths;
  // Sandbox pages share one config entry under a common key, while other pages are looked up by
  // their own scene name.
  GetSceneRequiredAssets(sandbox ? kSandboxSceneKey : sceneName, paths);
  if (sandbox) {
    std::vector<std::string> scratch;
    for (const RecordPtr& record : _sources.sceneObjectInfos(page)) {
      if (!record) continue;
      // Each record is expanded in its own list, so the listed test in AppendExpanded starts
      // afresh for it. Paths may then repeat between records, which does no harm because the
      // bundle names below are made unique.
      scratch.clear();
      GetSandboxObjectStaticAssets(*record, scratch);
      GetSandboxObjectDynamicAssets(*record, scratch);
      paths.insert(paths.end(), scratch.begin(), scratch.end());
    }
  }
  // The page's own bundles are gathered apart from the caller's list, so that the cache holds
  // only this page's names.
  std::vector<std::string> own;
  for (const std::string& path : paths) AppendBundleOfAsset(path, own);
  if (std::optional<std::string> sceneBundle = _sources.bundleOfScene(sceneName))
    AppendUnique(own, *sceneBundle);
  else
    engine::Log::Warning(kNotExistAsset + sceneName);
  if (!names) return;
  for (const std::string& name : own) AppendUnique(*names, name);
  // The names must be copied to the caller before this move empties the list.
  _cache[page] = std::move(own);
}

// Appends each path not yet listed, expanding templates depth first; the listed test ends cycles.
void RequiredAssetsManager::AppendExpanded(const std::vector<std::string>& paths, std::vector<std::string>& assets) {
  for (const std::string& path : paths) {
    if (Contains(assets, path)) continue;
    // Listed before it is expanded, which is what stops cycles. If A.prefab requires B.prefab and
    // t.dyn, and B.prefab requires A.prefab, then starting with A listed gives A, B, t: the way
    // back from B finds A and stops.
    assets.push_back(path);
    if (EndsWith(path, kPrefabEnding)) GetPrefabRequiredAssets(path, assets);
  }
}

void RequiredAssetsManager::GetSceneRequiredAssets(const std::string& sceneName, std::vector<std::string>& assets) {
  SceneRequiredAssetsConfig* config = SceneConfig();
  const SceneRequiredAssetsConfig::AssetsInfo* info = config ? config->Find(sceneName) : nullptr;
  if (info) AppendExpanded(info->assets, assets);
}

// A template without a config entry adds nothing. The function and AppendExpanded call each other,
// so the depth follows the nesting of templates. The template's own path is left to the caller.
void RequiredAssetsManager::GetPrefabRequiredAssets(const std::string& prefabPath, std::vector<std::string>& assets) {
  PrefabRequiredAssetsConfig* config = PrefabConfig();
  const PrefabRequiredAssetsConfig::AssetsInfo* info = config ? config->Find(prefabPath) : nullptr;
  if (info) AppendExpanded(info->assets, assets);
}

// Collects the records of the objects that stand on a page: first the ids of the page's own
// records, then foreign objects whose root is now on this page, with the ids reported as their
// holders. Only at the end are the ids turned into records. Without an object system the list is
// left as it was.
void RequiredAssetsManager::GetSceneSandboxObjectInfos(PageNumber page, std::vector<RecordPtr>& records) {
  SandboxObjectSystem* objects = ObjectSystem();
  if (!objects) return;
  std::string sceneId = PageNumberName(page);
  std::vector<std::string> ids;
  for (const RecordPtr& record : objects->LoadSceneObjectSerializeDatas(sceneId, false))
    if (record && record->ObjectId) AppendUnique(ids, *record->ObjectId);
  Sandbox::TextList foreign = objects->GetForeignObjectList(sceneId);
  // The conditional yields a copy of the list, or an empty one for null, so the loop does not
  // depend on the system's list staying unchanged during the calls below.
  for (const std::string& foreignId : foreign ? *foreign : std::vector<std::string>{}) {
    std::vector<std::string> holders;
    RecordPtr root = objects->GetRootObjectSerializeData(foreignId, &holders);
    // The object's root decides: a foreign object whose root is now on another page is not needed
    // here. An id already taken, perhaps as the holder of an earlier one, is not handled again.
    if (!root || root->CurrentPlace != sceneId || Contains(ids, foreignId)) continue;
    ids.push_back(foreignId);
    for (const std::string& holder : holders) AppendUnique(ids, holder);
  }
  for (const std::string& id : ids) {
    RecordPtr record = objects->DownloadData(id, false);
    // Records are compared by pointer, so two ids that lead to the same record add it once.
    if (record && std::find(records.begin(), records.end(), record) == records.end()) records.push_back(record);
  }
}

void RequiredAssetsManager::GetSandboxObjectStaticAssets(const Sandbox::SandboxObjectDataT& record,
                                                         std::vector<std::string>& assets) {
  std::string path = record.Path.value_or("");
  // The path goes in before its expansion, so a template that leads back to it finds it listed.
  assets.push_back(path);
  GetPrefabRequiredAssets(path, assets);
}

// Derives texture paths from the record's variety and template name, following the folder and file
// naming of the doll textures. Renaming a template or a texture therefore breaks the match without
// an error. Other varieties add nothing.
void RequiredAssetsManager::GetSandboxObjectDynamicAssets(const Sandbox::SandboxObjectDataT& record,
                                                          std::vector<std::string>& assets) {
  const std::string name = TemplateName(record.Path.value_or(""));
  const std::string variety = record.Variety.value_or("");
  auto add = [&](const std::string& path) {
    // Not every derived path has a texture, so only those the source knows are kept; this also
    // avoids a warning for each absent one.
    if (_sources.containsDynamicTexture(path)) assets.push_back(path);
  };
  if (variety == "Wings" || variety == "FaceWear" || variety == "FacePainting" || variety == "HeadWear") {
    add("Contents/DressUp/" + variety + "/" + name + ".dyn");
    if (variety == "HeadWear") add("Contents/DressUp/HeadWear/" + name + "_s.dyn");
  } else if (variety == "Shoes") {
    // A template Shoes7 gives "007", and so files such as "cloth007_" followed by the slot and
    // ".dyn", one for each shoe slot.
    std::string n = Pad3(FirstPart(name, "Shoes"));
    for (const std::string& slot : DollTextureSlots::shoesSlots)
      add("Spines/Npc/images/shoes/" + slot + "/cloth" + n + "_" + slot + ".dyn");
  } else if (variety == "Suit") {
    // The bare name carries no number and would be padded to "000", so it is left out before any
    // path is built.
    if (name == "Suit") return;
    std::string n = Pad3(FirstPart(name, "Suit"));
    // Suit12 asks for two textures in each slot, "cloth012_" and "cloth012_sit_" before the slot's
    // name, and then the two Suit012 pictures below.
    for (const std::string& slot : DollTextureSlots::requiredDressSlots) {
      add("Spines/Npc/images/dress/" + slot + "/cloth" + n + "_" + slot + ".dyn");
      add("Spines/Npc/images/dress/" + slot + "/cloth" + n + "_sit_" + slot + ".dyn");
    }
    add("Contents/DressUp/Suit/Suit" + n + ".dyn");
    add("Contents/DressUp/Suit/Suit" + n + "_s.dyn");
  }
}

// Appends a fixed list without looking for repeats. The numbered bundles run from audio_0 to
// audio_21, so adding one means raising the loop's limit.
void RequiredAssetsManager::GetCommonAssetsRequiredAssetBundleNames(std::vector<std::string>& names) {
  for (const char* bundle : {"folder_spinedata", "folder_qvsound", "folder_common", "folder_particles",
                             "folder_configtables", "folder_requiredassetsconfigs"})
    names.push_back(bundle);
  for (int i = 0; i < 22; ++i) names.push_back("audio_" + std::to_string(i));
}

void RequiredAssetsManager::GetSandboxObjectInfosRequiredAssetBundleNames(std::vector<std::string>& names) {
  for (PageNumber page : PageNumberValues()) {
    if (!PageNumberSceneNameDict::IsSandboxScene(page)) continue;
    // Each sandbox page has its own record file. Files that share a bundle add its name once,
    // because AppendBundleOfAsset tests the caller's list.
    AppendBundleOfAsset("ObjectSerializeDatas/ProjectObjectSerializeDatas_" + PageNumberName(page) + ".bytes", names);
  }
}

void RequiredAssetsManager::GetPrimaryAssetsRequiredAssetBundleNames(std::vector<std::string>& names) {
  GetCommonAssetsRequiredAssetBundleNames(names);
  GetSandboxObjectInfosRequiredAssetBundleNames(names);
}

void RequiredAssetsManager::GetNeedDownloadPrimaryAssetBundleNames(std::vector<std::string>& names) {
  std::vector<std::string> primary;
  GetPrimaryAssetsRequiredAssetBundleNames(primary);
  // Only bundles that still need loading, themselves or through a dependency, are passed on; an
  // empty result means nothing to download.
  for (const std::string& bundle : primary)
    if (_sources.needsLoad(bundle)) names.push_back(bundle);
}

void RequiredAssetsManager::GetNeedDownloadAssetBundleNames(std::vector<std::string>& names,
                                                            const std::vector<PageNumber>& pages) {
  // The pages are gathered into one list first, so a bundle shared by two pages is tested and
  // returned once. What `names` held before is not compared.
  std::vector<std::string> all;
  for (PageNumber page : pages) GetSceneAssetsRequiredAssetBundleNames(page, &all);
  for (const std::string& bundle : all)
    if (_sources.needsLoad(bundle)) names.push_back(bundle);
}

// Starts the load as a coroutine on this manager and returns without waiting for the result.
// Either callback may be empty.
void RequiredAssetsManager::DownloadAssetBundles(std::vector<std::string> names,
                                                 std::function<void(EErrorCode)> onFinish,
                                                 std::function<void(float)> onProgress) {
  StartCoroutine(AddressableHelper::LoadAssetBundles(
      true, std::move(names),
      [onFinish = std::move(onFinish)](EErrorCode code, const auto&) {
        if (onFinish) onFinish(code);
      },
      [onProgress = std::move(onProgress)](const std::string&, int64_t loaded, int64_t total) {
        // Progress is a fraction, 50 of 200 giving 0.25. While the total is still zero no report
        // is made, which avoids a division by zero.
        if (onProgress && total > 0) onProgress(static_cast<float>(loaded) / static_cast<float>(total));
      }));
}

void RequiredAssetsManager::DownloadRequiredAssets(std::shared_ptr<DownloadRequiredAssetsCommand> command) {
  if (!command) return;
  // The command is listed and its end listener added before Execute, so that one which ends inside
  // Execute is still taken off the list.
  _downloadRequiredAssetsCommands.push_back(command);
  // The listener holds a plain pointer because the command holds the listener; a shared pointer
  // there would make the command keep itself alive.
  DownloadRequiredAssetsCommand* raw = command.get();
  command->onEnded.Add([this, raw](EErrorCode) { OnCommandEnded(raw); });
  command->Execute();
  Notify(command->name, raw, true);
}

void RequiredAssetsManager::OnCommandEnded(DownloadRequiredAssetsCommand* command) {
  auto it = std::find_if(_downloadRequiredAssetsCommands.begin(), _downloadRequiredAssetsCommands.end(),
                         [command](const auto& c) { return c.get() == command; });
  // A command that is no longer listed is ignored, so a repeated end does not notify twice.
  if (it == _downloadRequiredAssetsCommands.end()) return;
  // The list may hold the last reference, so this copy keeps the command alive through Notify. It
  // is erased first, so an observer that asks what is downloading no longer finds this command.
  std::shared_ptr<DownloadRequiredAssetsCommand> keep = *it;
  _downloadRequiredAssetsCommands.erase(it);
  Notify(keep->name, keep.get(), false);
}

void RequiredAssetsManager::Notify(const std::string& name, DownloadRequiredAssetsCommand* command, bool started) {
  auto it = _observers.find(name);
  if (it == _observers.end()) return;
  // An observer may register or unregister during its call, which would upset a loop over the live
  // list. With the copy, one removed meanwhile still gets this notice and one added meanwhile does
  // not.
  std::vector<Observer> snapshot = it->second;
  for (const Observer& o : snapshot) o.observer(command, started);
}

// When several commands share a name, the one started first is returned.
std::shared_ptr<DownloadRequiredAssetsCommand> RequiredAssetsManager::GetDownloadingRequiredAssets(
    const std::string& name) {
  for (const auto& command : _downloadRequiredAssetsCommands)
    if (command->name == name) return command;
  return nullptr;
}

// Background commands do not count, and neither do those with the given name.
bool RequiredAssetsManager::IsOtherRequiredAssetsDownloading(const std::string& name) {
  return std::any_of(_downloadRequiredAssetsCommands.begin(), _downloadRequiredAssetsCommands.end(),
                     [&](const auto& c) { return c->name != name && !c->isBackground; });
}

// Takes the page's name as text; anything else is logged and answered with false, the same answer
// as for a page that is complete. The check fills the page's cache entry on the way.
bool RequiredAssetsManager::IsRequiredAssetsNeedDownload(const std::string& name) {
  std::optional<PageNumber> page = ParsePageNumber(name);
  if (!page) {
    engine::Log::Error("IsRequiredAssetsNeedDownload: not a page name: " + name);
    return false;
  }
  std::vector<std::string> missing;
  GetNeedDownloadAssetBundleNames(missing, {*page});
  return !missing.empty();
}

int RequiredAssetsManager::RegisterRequiredAssetsCommandChangedObserver(const std::string& name,
                                                                       CommandObserver observer) {
  // Ids rise across all names, so no two observers of this manager share one.
  int id = ++_lastObserverId;
  _observers[name].push_back({id, observer});
  // A late observer is told at once about a running download, before the caller has received the
  // id. The call uses the parameter and not the stored copy, so the observer may change the list.
  if (auto command = GetDownloadingRequiredAssets(name)) observer(command.get(), true);
  return id;
}

// The name must be the one used at registration, since the id is looked up only in that name's
// list.
void RequiredAssetsManager::UnregisterRequiredAssetsCommandChangedObserver(const std::string& name, int observerId) {
  std::vector<Observer>& list = _observers[name];
  auto it = std::find_if(list.begin(), list.end(), [observerId](const Observer& o) { return o.id == observerId; });
  if (it == list.end()) {
    engine::Log::Error("Not contains this observer");
    return;
  }
  list.erase(it);
}
