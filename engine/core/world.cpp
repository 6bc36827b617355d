/*
 * Runs the life cycle of scene objects and their behaviours: activation, hook calls, copying and
 * destruction. Changes of parent, active flag or enabled flag lead to SyncBehaviour, which wakes a
 * behaviour once, calls OnEnable or OnDisable, and enters it in or takes it out of the per-hook
 * lists that the frame passes walk. Destruction runs the last hooks, marks the objects dead and
 * buries them, leaving the memory to be freed later. The lists sit in one shared WorldState, and
 * hooks can call back into these methods, so flags are set before hooks run and loops work on
 * indices or snapshots.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::detail {
namespace {

constexpr size_t kHookCount = static_cast<size_t>(BehaviourHook::Count);
// Destroy requests made by OnDestroy hooks are honoured in the same frame, for this many rounds.
constexpr int kDestroyRounds = 16;

// A behaviour's place in items is stored in its hookSlots_, so the two must change together.
// Leaving sets the entry to nullptr instead of erasing it, which keeps the other slots valid. The
// iterating field is a count because a hook can start another pass over the same list.
struct HookList {
  std::vector<Behaviour*> items;  // nullptr where a behaviour left during a pass
  size_t holes = 0;
  int iterating = 0;
};

// The handle answers whether the object is still alive; the raw pointer is used only after that
// check.
struct PendingDestroy {
  Object* object;
  ObjectHandle handle;
  double deadline;  // scaled time; below 0 for the end of the frame
};

// A nullptr in pendingStarts marks a behaviour that left before its Start. Objects in buried are
// already marked destroyed and only wait for their memory to be freed.
struct WorldState {
  HookList lists[kHookCount];
  std::vector<Behaviour*> pendingStarts;
  std::vector<PendingDestroy> pendingDestroys;
  std::vector<std::unique_ptr<Object>> buried;
};

WorldState& State() {
  static WorldState state;
  return state;
}

// The type's flag vouches for the static_cast; a null component simply gives nullptr.
Behaviour* AsBehaviour(Component* c) {
  return c && c->Type().isBehaviour ? static_cast<Behaviour*>(c) : nullptr;
}

void LogHookFailure(Behaviour* b, const char* hook, const char* what) {
  Log::Error(Tagged("Engine",
                    std::string(hook) + " of " + b->Type().name + " on '" + b->Name() + "' threw: " + what));
}

// Calls one hook of the game; an exception is logged and the frame goes on, as for any other
// behaviour.
template <class F>
void Invoke(Behaviour* b, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogHookFailure(b, hook, e.what());
  } catch (...) {
    LogHookFailure(b, hook, "an unknown exception");
  }
}

}  // namespace

// Slides the live entries down in order and rewrites their slots: [A, null, C] becomes [A, C] and
// C's slot goes from 2 to 1. The write position never passes the read position, so this works in
// place. It must not run during a pass, whose index would then skip or repeat behaviours.
void World::Compact(size_t hook) {
  HookList& list = State().lists[hook];
  size_t kept = 0;
  for (Behaviour* b : list.items) {
    if (!b) continue;
    b->hookSlots_[hook] = static_cast<int32_t>(kept);
    list.items[kept++] = b;
  }
  list.items.resize(kept);
  list.holes = 0;
}

// The depth is a count, so nested hook calls keep FreeIfIdle from freeing until the outermost
// scope closes.
UserCodeScope::UserCodeScope() { ++World::userCodeDepth; }
UserCodeScope::~UserCodeScope() { --World::userCodeDepth; }

// ---- Hook lists -------------------------------------------------------------------------------

void World::Enlist(Behaviour* b) {
  WorldState& s = State();
  // A slot below 0 means not listed, so enlisting twice adds nothing. Only overridden hooks get an
  // entry, which spares the passes empty calls.
  for (size_t h = 0; h < kHookCount; ++h) {
    if (!b->Type().Overrides(static_cast<BehaviourHook>(h)) || b->hookSlots_[h] >= 0) continue;
    b->hookSlots_[h] = static_cast<int32_t>(s.lists[h].items.size());
    s.lists[h].items.push_back(b);
  }
  // started_ stays set through disabling, so a behaviour that is enabled again does not queue for
  // a second Start.
  if (!b->started_ && b->startSlot_ < 0) {
    b->startSlot_ = static_cast<int32_t>(s.pendingStarts.size());
    s.pendingStarts.push_back(b);
  }
}

void World::Delist(Behaviour* b) {
  WorldState& s = State();
  for (size_t h = 0; h < kHookCount; ++h) {
    int32_t slot = b->hookSlots_[h];
    if (slot < 0) continue;
    HookList& list = s.lists[h];
    list.items[static_cast<size_t>(slot)] = nullptr;
    ++list.holes;
    b->hookSlots_[h] = -1;
    // Compacts once more than half the entries are holes: of five entries, the third hole triggers
    // it (6 > 5) but the second does not. During a pass this is left to the end of RunList.
    if (list.iterating == 0 && list.holes * 2 > list.items.size()) Compact(h);
  }
  if (b->startSlot_ >= 0) {
    // The entry is blanked, not erased, because the other waiting behaviours hold their own
    // indices into this list.
    s.pendingStarts[static_cast<size_t>(b->startSlot_)] = nullptr;
    b->startSlot_ = -1;
  }
}

// The flag and the lists are settled before the hook, so an OnDisable that enables the behaviour
// again meets a consistent state and can enlist it anew.
void World::Disable(Behaviour* b) {
  b->enabledState_ = false;
  Delist(b);
  Invoke(b, "OnDisable", [b] { b->OnDisable(); });
}

// Brings one behaviour's hooks in line with its object's state.
void World::SyncBehaviour(Behaviour* b) {
  GameObject* go = b->gameObject();
  if (!b->IsAlive() || b->destroying_) return;
  if (HooksLive(go) && go->ActiveInHierarchy() && !b->awoken_) {
    // Set before the call, so that a sync started from inside Awake does not run Awake again.
    b->awoken_ = true;
    Invoke(b, "Awake", [b] { b->Awake(); });
    if (!b->IsAlive() || b->destroying_) return;
  }
  // Read after Awake, which may have changed the enabled flag or the object's activity.
  // enabledState_ is the state last applied, so a sync that finds no difference calls neither
  // OnEnable nor OnDisable.
  bool wanted = HooksLive(go) && b->awoken_ && b->enabled_ && go->ActiveInHierarchy();
  if (wanted && !b->enabledState_) {
    b->enabledState_ = true;
    Enlist(b);
    Invoke(b, "OnEnable", [b] { b->OnEnable(); });
  } else if (!wanted && b->enabledState_) {
    Disable(b);
  }
}

void World::SyncObject(GameObject* go) {
  // By index: hooks may add components while we go.
  for (size_t i = 0; i < go->ComponentCount(); ++i) {
    // A hook of an earlier component may have destroyed the object.
    if (!go->IsAlive()) return;
    if (Behaviour* b = AsBehaviour(go->GetComponentAt(i))) SyncBehaviour(b);
  }
}

void World::StopRoutinesOf(GameObject* go) {
  for (size_t i = 0; i < go->ComponentCount(); ++i)
    if (Behaviour* b = AsBehaviour(go->GetComponentAt(i))) RoutineScheduler::StopAllOf(b);
}

// ---- Hierarchy ----------------------------------------------------------------------------------

void World::CollectTree(GameObject* root, std::vector<GameObject*>& out) {
  // An object comes before its children, and siblings keep their order. The result is a snapshot
  // of raw pointers that does not follow later changes to the hierarchy.
  out.push_back(root);
  for (const std::unique_ptr<GameObject>& child : root->transform_->children_) CollectTree(child.get(), out);
}

// A loading scene holds back hooks but not the activity flags, which RefreshActivation sets
// regardless of loading; WakeScene then runs the hooks that were held back.
bool World::HooksLive(const GameObject* go) {
  return go && go->scene_ && go->scene_->kind != SceneData::Kind::Templates && !go->scene_->loading &&
         !go->destroying_;
}

GameObject* World::CreateObject(std::string_view name, Transform* parent, SceneData* scene) {
  std::unique_ptr<GameObject> go(new GameObject(name));
  GameObject* raw = go.get();
  Attach(std::move(go), parent, scene);
  return raw;
}

// Takes the object out of the list that owns it and hands ownership to the caller, or returns
// nullptr if no list holds it. The list is chosen before the parent link is cleared, because the
// link decides which one it is. scene_ is left alone for Attach or DestroyTree to set.
std::unique_ptr<GameObject> World::Detach(GameObject* go) {
  std::vector<std::unique_ptr<GameObject>>* siblings = nullptr;
  if (Transform* parent = go->transform_->parent_) {
    siblings = &parent->children_;
  } else if (go->scene_) {
    siblings = &go->scene_->roots;
  }
  go->transform_->parent_ = nullptr;
  go->transform_->Touch();
  if (!siblings) return nullptr;
  auto it = std::find_if(siblings->begin(), siblings->end(),
                         [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
  if (it == siblings->end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings->erase(it);
  return owned;
}

// With a parent, the scene argument is ignored in favour of the parent's scene; without one it
// must not be null, since its roots receive the object. A negative index appends, and one past the
// end is cut to the end.
void World::Attach(std::unique_ptr<GameObject> go, Transform* parent, SceneData* scene, int index) {
  GameObject* raw = go.get();
  SceneData* target = parent ? parent->gameObject_->scene_ : scene;
  std::vector<std::unique_ptr<GameObject>>& siblings = parent ? parent->children_ : target->roots;
  size_t at = index < 0 ? siblings.size() : std::min(static_cast<size_t>(index), siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(go));
  raw->transform_->parent_ = parent;
  raw->transform_->Touch();
  std::vector<GameObject*> tree;
  CollectTree(raw, tree);
  // The whole subtree changes scene before activation is refreshed, because both the flags and
  // HooksLive read scene_.
  for (GameObject* o : tree) o->scene_ = target;
  RefreshActivation(raw);
}

void World::SetActive(GameObject* go, bool active) {
  if (go->activeSelf_ == active) return;
  // This is only the object's own wish. Under an inactive parent it is stored and
  // activeInHierarchy_ stays false until the parent becomes active.
  go->activeSelf_ = active;
  RefreshActivation(go);
}

void World::SetEnabled(Behaviour* b, bool enabled) {
  if (b->enabled_ == enabled) return;
  b->enabled_ = enabled;
  SyncBehaviour(b);
}

// Works in two passes: the flags of the whole tree first, then the hooks, so that a hook already
// sees the final activity of each object in the tree. Interleaving them would show hooks a
// half-updated tree.
void World::RefreshActivation(GameObject* root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  std::vector<GameObject*> wentInactive;
  // Parents come before their children, so each reads its parent's new flag.
  for (GameObject* go : tree) {
    Transform* parent = go->transform_->parent_;
    bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
    bool now = go->activeSelf_ && parentActive && go->scene_ &&
               go->scene_->kind != SceneData::Kind::Templates && !go->destroying_;
    if (go->activeInHierarchy_ && !now) wentInactive.push_back(go);
    go->activeInHierarchy_ = now;
  }
  {
    // While the scope is open FreeIfIdle frees nothing, so objects destroyed by a hook can still
    // be asked whether they are alive.
    UserCodeScope scope;
    for (GameObject* go : tree)
      if (go->IsAlive() && !go->destroying_) SyncObject(go);
  }
  // The flag is read again because a hook may have reactivated the object. Disabling only a
  // behaviour does not stop its routines; deactivating its object does.
  for (GameObject* go : wentInactive)
    if (go->IsAlive() && !go->activeInHierarchy_) StopRoutinesOf(go);
}

void World::WakeScene(SceneData* scene) {
  // Must come first, since HooksLive refuses a scene that is loading.
  scene->loading = false;
  // Hooks can add, move or destroy roots, so the loop walks a copy and skips those that died, left
  // the scene or gained a parent in the meantime.
  std::vector<GameObject*> roots;
  for (const std::unique_ptr<GameObject>& root : scene->roots) roots.push_back(root.get());
  for (GameObject* root : roots)
    if (root->IsAlive() && root->scene_ == scene && !root->transform_->parent_) RefreshActivation(root);
}

Component* World::AddComponent(GameObject* go, const ComponentType& type) {
  if (!go->IsAlive() || go->destroying_) {
    Log::Error(
        Tagged("GameObject", "cannot add " + type.name + " to '" + go->Name() + "': it is being destroyed"));
    return nullptr;
  }
  // The component is already in the object's list when its hooks run, so Awake can find it there.
  // A failed creation gives nullptr, which AsBehaviour passes through.
  Component* raw = AddSleeping(go, type);
  if (Behaviour* b = AsBehaviour(raw)) {
    UserCodeScope scope;
    SyncBehaviour(b);
  }
  return raw;
}

namespace {

void CopyInto(const GameObject* from, GameObject* to, RefRemap& remap, std::vector<Component*>& copies);

}  // namespace

// References are remapped only after the whole tree is copied, because a component may refer to an
// object that is copied later and would not be in the map yet. Awake and OnEnable are not called
// here; they wait until the copy is attached to a scene.
std::unique_ptr<GameObject> World::CopyTree(const GameObject* original, RefRemap& remap) {
  std::unique_ptr<GameObject> root(NewDetached(original->Name()));
  std::vector<Component*> copies;
  CopyInto(original, root.get(), remap, copies);
  for (Component* c : copies)
    if (c->Type().remapReferences) c->Type().remapReferences(*c, remap);
  return root;
}

namespace {

void CopyInto(const GameObject* from, GameObject* to, RefRemap& remap, std::vector<Component*>& copies) {
  to->SetTag(from->Tag());
  to->SetLayer(from->Layer());
  World::CopyObjectFlags(from, to);
  Transform* t = to->transform();
  t->SetLocalPosition(from->transform()->LocalPosition());
  t->SetLocalRotation(from->transform()->LocalRotation());
  t->SetLocalScale(from->transform()->LocalScale());
  // Both the object and its transform are entered, so a reference to either one finds its copy.
  remap.copies[from] = to;
  remap.copies[from->transform()] = t;
  // Starts at 1 because the transform comes first, and its placement was copied above.
  for (size_t i = 1; i < from->ComponentCount(); ++i) {
    Component* source = from->GetComponentAt(i);
    Component* copy = World::AddSleepingCopy(to, *source);
    if (!copy) continue;
    remap.copies[source] = copy;
    copies.push_back(copy);
  }
  for (int i = 0; i < from->transform()->ChildCount(); ++i) {
    const GameObject* child = from->transform()->GetChild(i)->gameObject();
    std::unique_ptr<GameObject> childCopy(World::NewDetached(child->Name()));
    CopyInto(child, childCopy.get(), remap, copies);
    // AppendChild only links the child. Attach would refresh activation on a tree that is still
    // being built.
    World::AppendChild(t, std::move(childCopy));
  }
}

}  // namespace

// Writes the flag directly, since SetActive would refresh activation and this copy is not in a
// scene yet.
void World::CopyObjectFlags(const GameObject* from, GameObject* to) { to->activeSelf_ = from->activeSelf_; }

Component* World::AddSleepingCopy(GameObject* to, const Component& source) {
  const ComponentType& type = source.Type();
  if (!type.create) {
    Log::Warning(Tagged(
        "GameObject", "a " + type.name + " of '" + source.Name() + "' cannot be copied; the copy has none"));
    return nullptr;
  }
  std::unique_ptr<Component> copy = type.create();
  Component* raw = copy.get();
  raw->gameObject_ = to;
  raw->type_ = &type;
  if (type.copyFields) type.copyFields(source, *raw);
  // The enabled flag is set without a sync, so a copy of a disabled behaviour stays disabled and
  // no hook is called.
  if (const Behaviour* b = type.isBehaviour ? static_cast<const Behaviour*>(&source) : nullptr)
    static_cast<Behaviour*>(raw)->enabled_ = b->enabled_;
  to->components_.push_back(std::move(copy));
  return raw;
}

// Stores the component without calling its hooks; AddComponent syncs it afterwards.
Component* World::AddSleeping(GameObject* to, const ComponentType& type) {
  if (!type.create) {
    Log::Error(
        Tagged("GameObject", "cannot add a component of type " + type.name + " to '" + to->Name() + "'"));
    return nullptr;
  }
  std::unique_ptr<Component> component = type.create();
  Component* raw = component.get();
  raw->gameObject_ = to;
  raw->type_ = &type;
  to->components_.push_back(std::move(component));
  return raw;
}

// The caller owns the returned object and must put it in a unique_ptr.
GameObject* World::NewDetached(std::string_view name) { return new GameObject(name); }

// Scene and activity are left unset here; attaching the root of the finished tree sets them for
// all its objects.
void World::AppendChild(Transform* parent, std::unique_ptr<GameObject> child) {
  child->transform_->parent_ = parent;
  child->transform_->Touch();
  parent->children_.push_back(std::move(child));
}

// ---- Destruction ----------------------------------------------------------------------------

void World::DestroyTree(GameObject* root) {
  // A hook that destroys a tree already on its way out ends here.
  if (root->destroying_) return;
  std::vector<GameObject*> tree;
  World::CollectTree(root, tree);
  // The whole tree is marked before the first hook runs, so that meanwhile SyncBehaviour,
  // AddComponent and SetParent turn these objects away.
  for (GameObject* go : tree) go->destroying_ = true;
  {
    UserCodeScope scope;
    // For a parent A with a child B the order is OnDisable of A, OnDisable of B, then OnDestroy of
    // A, OnDestroy of B. Routines stop in between, so none is left running when OnDestroy is
    // called.
    for (GameObject* go : tree) {
      for (size_t i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        c->destroying_ = true;
        if (Behaviour* b = AsBehaviour(c); b && b->enabledState_) Disable(b);
      }
    }
    for (GameObject* go : tree) StopRoutinesOf(go);
    for (GameObject* go : tree) {
      for (size_t i = 0; i < go->ComponentCount(); ++i) {
        Behaviour* b = AsBehaviour(go->GetComponentAt(i));
        // A behaviour that never woke, such as one on an object that was never active, gets no
        // OnDestroy.
        if (b && b->awoken_) Invoke(b, "OnDestroy", [b] { b->OnDestroy(); });
      }
    }
  }
  // Detached only after the hooks, so that they still find the object under its parent and in its
  // scene.
  std::unique_ptr<GameObject> owned = World::Detach(root);
  // Whatever the hooks hung below the tree goes with it.
  tree.clear();
  World::CollectTree(root, tree);
  for (GameObject* go : tree) {
    go->activeInHierarchy_ = false;
    go->scene_ = nullptr;  // the scene may be gone before the memory is freed
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
      Component* c = go->GetComponentAt(i);
      if (Behaviour* b = AsBehaviour(c)) {
        b->enabledState_ = false;
        // Does nothing for behaviours that Disable has already taken out; it matters for those
        // that came under the tree during the hooks and were not in the first snapshot.
        Delist(b);
        RoutineScheduler::StopAllOf(b);
      }
      ObjectAccess::MarkDestroyed(*c);
    }
    ObjectAccess::MarkDestroyed(*go);
  }
  // From here handles report the objects as dead, while the memory stays until FreeBuried.
  if (owned) World::Bury(std::move(owned));
}

void World::DestroyComponent(Component* c) {
  GameObject* go = c->gameObject();
  if (c == go->transform()) {
    Log::Error(
        Tagged("Object", "a Transform cannot be destroyed; destroy its GameObject '" + go->Name() + "'"));
    return;
  }
  if (c->destroying_) return;
  c->destroying_ = true;
  if (Behaviour* b = AsBehaviour(c)) {
    UserCodeScope scope;
    if (b->enabledState_) Disable(b);
    RoutineScheduler::StopAllOf(b);
    if (b->awoken_) Invoke(b, "OnDestroy", [b] { b->OnDestroy(); });
    b->enabledState_ = false;
    Delist(b);
  }
  // Looked up after the hooks, which may have added or removed components and so moved this one's
  // place in the list.
  auto& components = go->components_;
  auto it = std::find_if(components.begin(), components.end(),
                         [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  ObjectAccess::MarkDestroyed(*c);
  if (it == components.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  components.erase(it);
  World::Bury(std::move(owned));
}

void World::RequestDestroy(Object* object, float delaySeconds) {
  if (!object || !object->IsAlive()) return;
  // At 10 seconds a delay of 2.5 gives a deadline of 12.5. The clock is scaled time, so a time
  // scale of 0 holds the request back; a delay of 0 or less gives -1, due at the next processing.
  double deadline = delaySeconds > 0.0f ? static_cast<double>(Time::TimeSinceStart()) + delaySeconds : -1.0;
  State().pendingDestroys.push_back({object, object->Handle(), deadline});
}

void World::DestroyNow(Object* object) {
  if (!object || !object->IsAlive()) return;
  // Each kind has its own owner: a list in the hierarchy, the game object, or the asset store.
  // Release hands the asset over, and a null result falls through to the error.
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyTree(go);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    DestroyComponent(component);
  } else if (std::unique_ptr<Object> asset = AssetStore::Release(object)) {
    ObjectAccess::MarkDestroyed(*asset);
    Bury(std::move(asset));
  } else {
    Log::Error(
        Tagged("Object", "'" + object->Name() + "' is not owned by the engine and cannot be destroyed"));
  }
}

void World::ProcessDeferredDestroys() {
  WorldState& s = State();
  std::vector<PendingDestroy> later;
  for (int round = 0; round < kDestroyRounds && !s.pendingDestroys.empty(); ++round) {
    // The requests are moved out first because OnDestroy hooks append new ones to the shared list
    // while this loop runs; those form the next round.
    std::vector<PendingDestroy> due = std::move(s.pendingDestroys);
    s.pendingDestroys.clear();
    double now = Time::TimeSinceStart();
    for (const PendingDestroy& d : due) {
      // An object requested twice, or destroyed along with its parent, is dead by the time its
      // entry comes up.
      if (!d.handle.IsAlive()) continue;
      if (d.deadline >= 0.0 && now < d.deadline) {
        // Waiting requests are kept apart from the shared list; left in it, they would keep the
        // rounds going with nothing due.
        later.push_back(d);
      } else {
        DestroyNow(d.object);
      }
    }
  }
  // Requests still left after the last round join the waiting ones for the next call.
  later.insert(later.end(), s.pendingDestroys.begin(), s.pendingDestroys.end());
  s.pendingDestroys = std::move(later);
}

void World::Bury(std::unique_ptr<Object> object) { State().buried.push_back(std::move(object)); }

void World::FreeIfIdle() {
  // Memory is released only when neither a hook nor a frame is in progress, as either may still
  // hold pointers to buried objects.
  if (userCodeDepth == 0 && !inFrame) FreeBuried();
}

void World::FreeBuried() {
  WorldState& s = State();
  // Destructors may bury more (a behaviour destroying another); go until nothing is left.
  while (!s.buried.empty()) {
    // Moved to a local list, so that destructors which bury more add to the shared list and not to
    // the one being cleared.
    std::vector<std::unique_ptr<Object>> buried = std::move(s.buried);
    s.buried.clear();
    buried.clear();
  }
}

// ---- Frame hooks --------------------------------------------------------------------------------

void World::RunPendingStarts() {
  // Names the vector itself, not its elements, so it stays valid when a Start enlists more
  // behaviours and the storage grows.
  std::vector<Behaviour*>& pending = State().pendingStarts;
  if (pending.empty()) return;
  UserCodeScope scope;
  // Behaviours enabled by a Start join the end of the list and start in the same pass.
  for (size_t i = 0; i < pending.size(); ++i) {
    Behaviour* b = pending[i];
    if (!b) continue;
    // All three marks are set before the call. A Start that disables and enables its own behaviour
    // therefore neither touches a stale slot nor queues a second Start, and one that throws still
    // counts as started.
    pending[i] = nullptr;
    b->startSlot_ = -1;
    b->started_ = true;
    Invoke(b, "Start", [b] { b->Start(); });
  }
  pending.clear();
}

template <class Call>
void World::RunList(BehaviourHook hook, bool startedOnly, const char* name, Call&& call) {
  size_t h = static_cast<size_t>(hook);
  HookList& list = State().lists[h];
  // While this is above 0, Delist only leaves holes, so the indices of this pass stay true.
  ++list.iterating;
  {
    UserCodeScope scope;
    // Behaviours that join during the pass wait for the next one.
    size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
      Behaviour* b = list.items[i];
      // An entry can turn null during the pass when an earlier hook disables or destroys that
      // behaviour, so it is read afresh at each step.
      if (!b || (startedOnly && !b->started_)) continue;
      Invoke(b, name, [&call, b] { call(b); });
    }
  }
  --list.iterating;
  // In nested passes only the outermost one compacts.
  if (list.iterating == 0 && list.holes > 0) Compact(h);
}

void World::RunFrameHook(BehaviourHook hook) {
  switch (hook) {
    case BehaviourHook::Update:
      RunList(hook, true, "Update", [](Behaviour* b) { b->Update(); });
      break;
    case BehaviourHook::LateUpdate:
      RunList(hook, true, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
      break;
    case BehaviourHook::FixedUpdate:
      RunList(hook, true, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
      break;
    // The application hooks have methods of their own, so they are ignored here.
    default:
      break;
  }
}

// Like the focus and quit events, this also reaches enabled behaviours whose Start has not run
// yet; the frame hooks skip those.
void World::RunApplicationPause(bool paused) {
  RunList(BehaviourHook::ApplicationPause, false, "OnApplicationPause",
          [paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void World::RunApplicationFocus(bool focused) {
  RunList(BehaviourHook::ApplicationFocus, false, "OnApplicationFocus",
          [focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void World::RunApplicationQuit() {
  RunList(BehaviourHook::ApplicationQuit, false, "OnApplicationQuit",
          [](Behaviour* b) { b->OnApplicationQuit(); });
}

size_t World::HookListSize(BehaviourHook hook) {
  const HookList& list = State().lists[static_cast<size_t>(hook)];
  // Holes are not counted: five entries with two holes give 3.
  return list.items.size() - list.holes;
}

void World::Clear() {
  WorldState& s = State();
  for (HookList& list : s.lists) list = HookList{};
  s.pendingStarts.clear();
  s.pendingDestroys.clear();
  // Comes after the lists are emptied, so they no longer refer to the objects being freed.
  FreeBuried();
  userCodeDepth = 0;
  inFrame = false;
}

}  // namespace engine::detail
