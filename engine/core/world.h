#pragma once
// Engine internals, not for game code: the ownership tree of scene objects, activation and the
// lifecycle hooks, the per-hook behaviour lists, destruction and the scenes' storage.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine::detail {

struct SceneData {
  enum class Kind { Normal, Kept, Templates };
  int handle = 0;
  std::string name;
  Kind kind = Kind::Normal;
  bool loading = false;  // being built: its behaviours wake when the build is over
  std::vector<std::unique_ptr<GameObject>> roots;
};

// Marks a call into game code. Memory of objects destroyed meanwhile is freed only once no such
// call is on the stack, so code iterating objects never meets freed memory.
struct UserCodeScope {
  UserCodeScope();
  ~UserCodeScope();
  UserCodeScope(const UserCodeScope&) = delete;
  UserCodeScope& operator=(const UserCodeScope&) = delete;
};

struct World {
  // Objects and the hierarchy.
  static GameObject* CreateObject(std::string_view name, Transform* parent, SceneData* scene);
  // Takes the object out of its parent's children or its scene's roots.
  static std::unique_ptr<GameObject> Detach(GameObject* go);
  // Puts a detached object under `parent` (or among `scene`'s roots) at `index` (clamped; -1 for
  // the end), moves its tree into that scene and runs the activation hooks that follow.
  static void Attach(std::unique_ptr<GameObject> go, Transform* parent, SceneData* scene, int index = -1);
  static void SetActive(GameObject* go, bool active);
  static void SetEnabled(Behaviour* behaviour, bool enabled);
  // Recomputes the active-in-hierarchy flags below `root` and runs Awake, OnEnable and OnDisable
  // where they changed; stops the routines of objects that went inactive.
  static void RefreshActivation(GameObject* root);
  // The end of a scene build: its behaviours wake in root order.
  static void WakeScene(SceneData* scene);
  static bool HooksLive(const GameObject* go);
  static SceneData* SceneOf(const GameObject* go) { return go->scene_; }
  static void CollectTree(GameObject* root, std::vector<GameObject*>& out);

  static Component* AddComponent(GameObject* go, const ComponentType& type);
  // A detached, sleeping copy of the tree of `original`: its components' fields copied and the
  // references among them pointed at the copies. `remap` receives original -> copy.
  static std::unique_ptr<GameObject> CopyTree(const GameObject* original, RefRemap& remap);
  // Building blocks of copies and templates: objects and components that no hook has seen.
  static GameObject* NewDetached(std::string_view name);
  static void AppendChild(Transform* parent, std::unique_ptr<GameObject> child);
  static Component* AddSleepingCopy(GameObject* to, const Component& source);
  static Component* AddSleeping(GameObject* to, const ComponentType& type);
  static void CopyObjectFlags(const GameObject* from, GameObject* to);

  // Destruction.
  static void RequestDestroy(Object* object, float delaySeconds);
  static void DestroyNow(Object* object);
  static void ProcessDeferredDestroys();
  // Hands the memory of a destroyed object to the engine, to be freed at a safe point.
  static void Bury(std::unique_ptr<Object> object);
  // Frees what was buried when no game code is running and no frame is being stepped.
  static void FreeIfIdle();
  static void FreeBuried();

  // The frame's hooks.
  static void RunPendingStarts();
  static void RunFrameHook(BehaviourHook hook);
  static void RunApplicationPause(bool paused);
  static void RunApplicationFocus(bool focused);
  static void RunApplicationQuit();
  static size_t HookListSize(BehaviourHook hook);

  // Forgets every list entry and pending request (objects are dropped by their owners).
  static void Clear();

  static inline int userCodeDepth = 0;
  static inline bool inFrame = false;

 private:
  static void Enlist(Behaviour* b);
  static void Delist(Behaviour* b);
  static void Disable(Behaviour* b);
  static void SyncBehaviour(Behaviour* b);
  static void SyncObject(GameObject* go);
  static void StopRoutinesOf(GameObject* go);
  static void Compact(size_t hook);
  static void DestroyTree(GameObject* root);
  static void DestroyComponent(Component* c);
  template <class Call>
  static void RunList(BehaviourHook hook, bool startedOnly, const char* name, Call&& call);
};

// Scene storage, kept by the scene manager.
struct SceneStore {
  // Where a new object without a parent goes: the scene being built, else the active scene.
  static SceneData* TargetForNewObjects();
  static SceneData* Kept();
  static SceneData* Templates();
  static SceneData* Find(int handle);
  // The loaded scenes in load order, then the kept objects.
  static std::vector<SceneData*> LiveScenes();
};

}  // namespace engine::detail
