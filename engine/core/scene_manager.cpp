/*
 * Keeps the list of loaded scenes and carries out loads and unloads, at once or from a queue.
 * Async requests, and loads that cannot run yet, wait in pending until ProcessPendingLoads hands
 * them to ExecuteLoad or ExecuteUnload. A load makes an empty SceneData, lets the registered
 * builder fill it, wakes it and raises the loaded event. One ManagerState, which owns the scenes,
 * is shared by all of this. Builders, load hooks and event handlers are called through
 * RunGameCode, so a throw is logged and the bookkeeping goes on.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

using detail::SceneData;
using detail::World;

namespace {

constexpr const char* kUntitledScene = "Untitled";
constexpr const char* kKeptScene = "DontDestroyOnLoad";

class SceneOperation : public AsyncOperation {
 public:
  using AsyncOperation::Complete;
};

// A load is carried out from name and mode, an unload from handle, since several loaded scenes may
// share a name. The operation is null for a plain LoadScene that was deferred.
struct PendingRequest {
  bool unload = false;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  int handle = 0;
  std::shared_ptr<SceneOperation> operation;
};

struct ManagerState {
  std::vector<std::unique_ptr<SceneData>> scenes;  // the loaded scenes in load order
  // Active and building do not own what they point to. Building is set before the new scene joins
  // the list, so it may point to a scene that FindLoaded does not find yet.
  SceneData* active = nullptr;
  SceneData* building = nullptr;
  // Kept and templates stay outside the list, so they are not counted, cannot become active and
  // survive a Single load. Both are made on first use and may be null.
  std::unique_ptr<SceneData> kept;
  std::unique_ptr<SceneData> templates;
  std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders;
  std::vector<std::function<void()>> beforeFirstLoad;
  std::vector<std::function<void()>> afterFirstLoad;
  bool firstLoadStarted = false;
  bool loading = false;
  std::vector<PendingRequest> pending;
  // Starts at 1, so a default Scene, whose handle is 0, matches no scene.
  int nextHandle = 1;
  Event<Scene, LoadSceneMode> loaded;
  Event<Scene> unloaded;
};

ManagerState& State() {
  // Built on first call, so scenes and hooks can be registered even while other static objects are
  // being initialized.
  static ManagerState state;
  return state;
}

std::unique_ptr<SceneData> NewScene(std::string_view name, SceneData::Kind kind) {
  auto scene = std::make_unique<SceneData>();
  scene->handle = State().nextHandle++;
  scene->name = name;
  scene->kind = kind;
  return scene;
}

SceneData* EnsureActive() {
  ManagerState& s = State();
  // Creates the untitled scene only when nothing is loaded; otherwise the oldest loaded scene
  // becomes active.
  if (!s.active) {
    if (s.scenes.empty()) s.scenes.push_back(NewScene(kUntitledScene, SceneData::Kind::Normal));
    s.active = s.scenes.front().get();
  }
  return s.active;
}

SceneData* FindLoaded(int handle) {
  for (const std::unique_ptr<SceneData>& scene : State().scenes)
    if (scene->handle == handle) return scene.get();
  return nullptr;
}

// Swallows every exception after logging it. ExecuteLoad depends on this: a throw passing through
// would leave loading set and building pointing at the unfinished scene.
template <class F>
void RunGameCode(const std::string& what, F&& call) {
  detail::UserCodeScope scope;
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(Tagged("SceneManager", what + " threw: " + e.what()));
  } catch (...) {
    Log::Error(Tagged("SceneManager", what + " threw"));
  }
}

void RunHooks(const std::vector<std::function<void()>>& hooks, const char* when) {
  for (const std::function<void()>& hook : hooks) RunGameCode(std::string("a hook ") + when, hook);
}

// Destroys the scene's objects with their hooks and forgets the scene.
void UnloadNow(SceneData* scene) {
  ManagerState& s = State();
  // Hooks may create objects in the scene while it goes; take a few rounds at them.
  for (int round = 0; round < 4 && !scene->roots.empty(); ++round) {
    // Destroying runs hooks that may change the root list, so the loop walks a copy of the
    // pointers.
    std::vector<GameObject*> roots;
    for (const std::unique_ptr<GameObject>& root : scene->roots) roots.push_back(root.get());
    for (GameObject* root : roots) World::DestroyNow(root);
  }
  auto it = std::find_if(s.scenes.begin(), s.scenes.end(),
                         [scene](const std::unique_ptr<SceneData>& p) { return p.get() == scene; });
  if (it == s.scenes.end()) return;
  // Ownership leaves the list before the erase, which keeps the SceneData alive until its
  // remaining roots have been handed over below.
  std::unique_ptr<SceneData> owned = std::move(*it);
  s.scenes.erase(it);
  if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
  if (s.building == scene) s.building = nullptr;
  int handle = owned->handle;
  for (std::unique_ptr<GameObject>& left : owned->roots) World::Bury(std::move(left));
  owned.reset();
  // Raised last and with the handle alone: by now the scene is out of the list, so handlers
  // receive a Scene whose IsValid is false.
  RunGameCode("a scene-unloaded handler", [handle] { State().unloaded.Invoke(Scene(handle)); });
}

bool CanRunNow() { return !World::inFrame && World::userCodeDepth == 0 && !State().loading; }

void ExecuteLoad(const std::string& name, LoadSceneMode mode) {
  ManagerState& s = State();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    Log::Error(Tagged("SceneManager", "scene '" + name + "' is not registered; nothing loads"));
    return;
  }
  // A copy, because game code run during the load may register the same name again and replace the
  // function in the map while it executes.
  SceneManager::SceneBuilder builder = it->second;
  s.loading = true;
  std::unique_ptr<SceneData> fresh = NewScene(name, SceneData::Kind::Normal);
  fresh->loading = true;
  SceneData* scene = fresh.get();
  SceneData* outerBuild = s.building;
  // Set before the old scenes go, so TargetForNewObjects already answers with the new scene while
  // their hooks run.
  s.building = scene;
  if (mode == LoadSceneMode::Single) {
    std::vector<SceneData*> old;
    // The new scene is not in the list yet, so a Single load collects only the old ones. UnloadNow
    // erases from the list, hence the copy.
    for (const std::unique_ptr<SceneData>& loaded : s.scenes) old.push_back(loaded.get());
    for (SceneData* loaded : old) UnloadNow(loaded);
  }
  s.scenes.push_back(std::move(fresh));
  // With A active, an Additive load of B leaves A active, while a Single load makes B active.
  if (mode == LoadSceneMode::Single || !s.active) s.active = scene;
  bool first = !s.firstLoadStarted;
  // Set before any hook runs, so the hooks belong to this load alone, even if it leads to further
  // loads.
  s.firstLoadStarted = true;
  if (first) RunHooks(s.beforeFirstLoad, "before the first scene load");
  // If the builder throws, the load still continues with the objects made so far.
  RunGameCode("building scene '" + name + "'", [&builder, scene] { builder(Scene(scene->handle)); });
  s.building = outerBuild;
  if (FindLoaded(scene->handle)) {
    World::WakeScene(scene);
    int handle = scene->handle;
    RunGameCode("a scene-loaded handler", [handle, mode] { State().loaded.Invoke(Scene(handle), mode); });
  }
  s.loading = false;
  if (first) RunHooks(s.afterFirstLoad, "after the first scene load");
}

void ExecuteUnload(int handle) {
  SceneData* scene = FindLoaded(handle);
  if (!scene) return;
  // Checked again here because the list may have shrunk since the request. With two scenes loaded
  // and both queued for unloading, the first goes, the count drops to 1 and the second is refused.
  if (State().scenes.size() <= 1) {
    Log::Error(Tagged("SceneManager", "the last loaded scene '" + scene->name + "' cannot be unloaded"));
    return;
  }
  UnloadNow(scene);
}

}  // namespace

void SceneManager::RegisterScene(std::string_view name, SceneBuilder builder) {
  ENGINE_FAIL_COND_MSG(name.empty() || !builder,
                       Tagged("SceneManager", "a scene needs a name and a builder"));
  State().builders.insert_or_assign(std::string(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) { return State().builders.count(name) > 0; }

void SceneManager::RegisterRunOnLoad(RunOnLoad when, std::function<void()> hook) {
  if (!hook) return;
  (when == RunOnLoad::BeforeSceneLoad ? State().beforeFirstLoad : State().afterFirstLoad)
      .push_back(std::move(hook));
}

int SceneManager::SceneCount() {
  // Makes the count at least 1, even right after Reset. GetSceneAt relies on this through its
  // range check, so index 0 is valid there.
  EnsureActive();
  return static_cast<int>(State().scenes.size());
}

Scene SceneManager::GetSceneAt(int index) {
  ENGINE_FAIL_COND_V_MSG(index < 0 || index >= SceneCount(), Scene(),
                         Tagged("SceneManager", "scene index " + std::to_string(index) + " is out of range"));
  return Scene(State().scenes[static_cast<size_t>(index)]->handle);
}

Scene SceneManager::GetActiveScene() { return Scene(EnsureActive()->handle); }

bool SceneManager::SetActiveScene(Scene scene) {
  SceneData* data = FindLoaded(scene.Handle());
  ENGINE_FAIL_COND_V_MSG(!data, false, Tagged("SceneManager", "only a loaded scene can be made active"));
  State().active = data;
  return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  // Load order decides between equal names, which can arise because ExecuteLoad does not check for
  // duplicates. The kept scene is not searched.
  for (const std::unique_ptr<SceneData>& scene : State().scenes)
    if (scene->name == name) return Scene(scene->handle);
  return Scene();
}

Scene SceneManager::CreateScene(std::string_view name) {
  ENGINE_FAIL_COND_V_MSG(name.empty(), Scene(), Tagged("SceneManager", "a new scene needs a name"));
  ENGINE_FAIL_COND_V_MSG(
      GetSceneByName(name).IsValid(), Scene(),
      Tagged("SceneManager", "a scene named '" + std::string(name) + "' is already loaded"));
  // Must come before the new scene is added. On a fresh start, CreateScene("A") thus gives two
  // scenes with the untitled one active; otherwise A would be first in the list and become active.
  EnsureActive();
  State().scenes.push_back(NewScene(name, SceneData::Kind::Normal));
  return Scene(State().scenes.back()->handle);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  ENGINE_FAIL_COND_MSG(!IsRegistered(name), Tagged("SceneManager", "scene '" + std::string(name) +
                                                                       "' is not registered; nothing loads"));
  if (!CanRunNow()) {
    State().pending.push_back({false, std::string(name), mode, 0, nullptr});
    return;
  }
  ExecuteLoad(std::string(name), mode);
  World::FreeIfIdle();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  ENGINE_FAIL_COND_V_MSG(
      !IsRegistered(name), nullptr,
      Tagged("SceneManager", "scene '" + std::string(name) + "' is not registered; nothing loads"));
  auto operation = std::make_shared<SceneOperation>();
  // Queued even when a load could run now, so the caller holds the operation before it completes.
  State().pending.push_back({false, std::string(name), mode, 0, operation});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  SceneData* data = FindLoaded(scene.Handle());
  ENGINE_FAIL_COND_V_MSG(!data, nullptr, Tagged("SceneManager", "only a loaded scene can be unloaded"));
  ENGINE_FAIL_COND_V_MSG(
      State().scenes.size() <= 1, nullptr,
      Tagged("SceneManager", "the last loaded scene '" + data->name + "' cannot be unloaded"));
  auto operation = std::make_shared<SceneOperation>();
  State().pending.push_back({true, data->name, LoadSceneMode::Single, data->handle, operation});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  Scene scene = GetSceneByName(name);
  ENGINE_FAIL_COND_V_MSG(!scene.IsValid(), nullptr,
                         Tagged("SceneManager", "no loaded scene is named '" + std::string(name) + "'"));
  return UnloadSceneAsync(scene);
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
  ENGINE_FAIL_COND_MSG(!go || !go->IsAlive() || go->IsTemplate(),
                       Tagged("SceneManager", "only a live scene object can move to another scene"));
  ENGINE_FAIL_COND_MSG(go->transform()->Parent(),
                       Tagged("SceneManager", "only a root object can move to another scene; '" + go->Name() +
                                                  "' has a parent"));
  // Looks among the loaded scenes only, so the kept scene is refused as a target.
  SceneData* target = FindLoaded(scene.Handle());
  ENGINE_FAIL_COND_MSG(!target, Tagged("SceneManager", "the target scene is not loaded"));
  if (World::SceneOf(go) == target) return;
  // The object has no owner but this local pointer between Detach and Attach; the null parent
  // makes it a root of the target.
  std::unique_ptr<GameObject> owned = World::Detach(go);
  if (owned) World::Attach(std::move(owned), nullptr, target);
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() { return State().loaded; }
Event<Scene>& SceneManager::SceneUnloaded() { return State().unloaded; }

void SceneManager::ProcessPendingLoads() {
  // The queue is taken out first, so requests made by the hooks and handlers run below collect in
  // the emptied one and wait for the next call. Adding to the vector being walked would invalidate
  // the loop.
  std::vector<PendingRequest> requests = std::move(State().pending);
  State().pending.clear();
  for (PendingRequest& request : requests) {
    if (request.unload) {
      ExecuteUnload(request.handle);
    } else {
      ExecuteLoad(request.name, request.mode);
    }
    // Completes even when the unload was refused or its scene had already gone, so a waiting
    // routine is not left hanging.
    if (request.operation) request.operation->Complete();
  }
}

void SceneManager::UnloadEverything() {
  ManagerState& s = State();
  s.pending.clear();
  std::vector<SceneData*> scenes;
  for (const std::unique_ptr<SceneData>& scene : s.scenes) scenes.push_back(scene.get());
  // Calls UnloadNow directly, past the check in ExecuteUnload that protects the last scene.
  for (SceneData* scene : scenes) UnloadNow(scene);
  // Read after the loop above, so a kept scene first created by an unload hook is covered too.
  // Only the objects go; both stores remain.
  for (SceneData* store : {s.kept.get(), s.templates.get()}) {
    if (!store) continue;
    std::vector<GameObject*> roots;
    for (const std::unique_ptr<GameObject>& root : store->roots) roots.push_back(root.get());
    for (GameObject* root : roots) World::DestroyNow(root);
  }
  s.active = nullptr;
}

void SceneManager::Reset() {
  ManagerState& s = State();
  std::vector<std::unique_ptr<SceneData>> scenes = std::move(s.scenes);
  if (s.kept) scenes.push_back(std::move(s.kept));
  if (s.templates) scenes.push_back(std::move(s.templates));
  for (std::unique_ptr<SceneData>& scene : scenes) {
    // Objects are destroyed from a local vector while every SceneData still exists, since active
    // may still point to one. The scenes are freed afterwards, and then the state is replaced,
    // with handles starting at 1 again.
    std::vector<std::unique_ptr<GameObject>> roots = std::move(scene->roots);
    roots.clear();
  }
  scenes.clear();
  s = ManagerState{};
}

namespace detail {

// A scene under construction takes precedence, so objects made during an Additive build do not
// land in the active scene.
SceneData* SceneStore::TargetForNewObjects() { return State().building ? State().building : EnsureActive(); }

SceneData* SceneStore::Kept() {
  ManagerState& s = State();
  if (!s.kept) s.kept = NewScene(kKeptScene, SceneData::Kind::Kept);
  return s.kept.get();
}

SceneData* SceneStore::Templates() {
  ManagerState& s = State();
  if (!s.templates) {
    s.templates = NewScene("", SceneData::Kind::Templates);
    // Replaces the number NewScene drew from the counter, which stays used up: if that was 1, the
    // next scene gets 2. Find does not look here, so no Scene value resolves to the templates.
    s.templates->handle = -1;
  }
  return s.templates.get();
}

SceneData* SceneStore::Find(int handle) {
  if (SceneData* scene = FindLoaded(handle)) return scene;
  // Unlike FindLoaded, also resolves the kept scene, so its handle gives a valid Scene that
  // SetActiveScene still refuses.
  if (State().kept && State().kept->handle == handle) return State().kept.get();
  return nullptr;
}

std::vector<SceneData*> SceneStore::LiveScenes() {
  std::vector<SceneData*> scenes;
  for (const std::unique_ptr<SceneData>& scene : State().scenes) scenes.push_back(scene.get());
  // The kept scene comes last, after the loaded ones in load order; templates are left out.
  if (State().kept) scenes.push_back(State().kept.get());
  return scenes;
}

}  // namespace detail
}  // namespace engine
