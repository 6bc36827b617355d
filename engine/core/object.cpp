/*
 * Gives each object its instance id and handle, and carries out the calls that destroy, keep,
 * visit and copy objects. A destroyed object's handle slot is reused under a new generation, so
 * old handles stay dead. The static calls check their arguments and leave the scene work to World
 * and SceneStore. The Instantiate forms all go through InstantiateCopy.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct HandleSlots {
  std::vector<uint32_t> freeSlots;
  int nextInstanceId = 1;
};

HandleSlots& Slots() {
  static HandleSlots slots;
  return slots;
}

ObjectHandle AcquireHandle() {
  std::vector<uint32_t>& generations = detail::handleGenerations;
  HandleSlots& slots = Slots();
  // ReleaseHandle has already moved a free slot's generation on, so it is taken as it stands.
  if (!slots.freeSlots.empty()) {
    uint32_t index = slots.freeSlots.back();
    slots.freeSlots.pop_back();
    return {index, generations[index]};
  }
  generations.push_back(1);
  return {static_cast<uint32_t>(generations.size() - 1), 1};
}

void ReleaseHandle(ObjectHandle handle) {
  uint32_t& generation = detail::handleGenerations[handle.index];
  ++generation;
  // Generation 0 means no object, so a counter that wraps skips it. Normally slot 7 at generation
  // 3 moves to 4: the handle {7, 3} is dead and the next owner gets {7, 4}.
  if (generation == 0) generation = 1;
  Slots().freeSlots.push_back(handle.index);
}

}  // namespace

Object::Object() : instanceId_(Slots().nextInstanceId++), handle_(AcquireHandle()) {}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
  // Runs again from the destructor after an explicit destroy. Without this test the slot would
  // enter the free list twice and two objects would share it.
  if (!handle_.IsAlive()) return;
  ReleaseHandle(handle_);
}

void ObjectAccess::ResetInstanceIds() { Slots().nextInstanceId = 1; }

void Object::Destroy(Object* object, float delaySeconds) {
  if (!object || !object->IsAlive()) return;
  // A GameObject's transform() is used without a null test elsewhere in this code, so a Transform
  // is refused here.
  if (auto* transform = dynamic_cast<Transform*>(object)) {
    Log::Error(Tagged("Object",
                      "a Transform cannot be destroyed; destroy its GameObject '" + transform->Name() + "'"));
    return;
  }
  detail::World::RequestDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
  detail::World::DestroyNow(object);
  detail::World::FreeIfIdle();
}

namespace {

// Gives a scene object itself, a component's owner, and null for null or for an object of another
// kind.
GameObject* ObjectOf(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) return go;
  if (auto* component = dynamic_cast<Component*>(object)) return component->gameObject();
  return nullptr;
}

}  // namespace

void Object::DontDestroyOnLoad(Object* object) {
  GameObject* go = ObjectOf(object);
  if (!go || !go->IsAlive()) return;
  ENGINE_FAIL_COND_MSG(
      go->transform()->Parent(),
      Tagged("Object", "DontDestroyOnLoad only works for root objects; '" + go->Name() + "' has a parent"));
  ENGINE_FAIL_COND_MSG(go->IsTemplate(),
                       Tagged("Object", "DontDestroyOnLoad is for scene objects, not templates"));
  detail::SceneData* kept = detail::SceneStore::Kept();
  // An object that is already kept stays where it is, which makes repeated calls harmless.
  if (detail::World::SceneOf(go) == kept) return;
  // Detach hands over ownership, and Attach with no parent makes the object a root of the kept
  // scene.
  std::unique_ptr<GameObject> owned = detail::World::Detach(go);
  if (owned) detail::World::Attach(std::move(owned), nullptr, kept);
}

void Object::ForEachSceneComponent(bool includeInactive, const std::function<bool(Object*)>& visit) {
  for (detail::SceneData* scene : detail::SceneStore::LiveScenes()) {
    // The scene's objects are listed before the first visit, so the walk over its roots is over by
    // the time `visit` runs.
    std::vector<GameObject*> objects;
    for (const std::unique_ptr<GameObject>& root : scene->roots)
      detail::World::CollectTree(root.get(), objects);
    for (GameObject* go : objects) {
      if (!includeInactive && !go->ActiveInHierarchy()) continue;
      // A false from `visit` ends the whole search, not just this object.
      for (size_t i = 0; i < go->ComponentCount(); ++i)
        if (!visit(go->GetComponentAt(i))) return;
    }
  }
}

GameObject* Object::Instantiate(const GameObject* original) {
  return static_cast<GameObject*>(InstantiateCopy(original, nullptr, false, nullptr, nullptr));
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  return static_cast<GameObject*>(InstantiateCopy(original, parent, worldPositionStays, nullptr, nullptr));
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
  return static_cast<GameObject*>(InstantiateCopy(original, parent, false, &position, &rotation));
}

Object* Object::InstantiateCopy(const Object* original, Transform* parent, bool worldPositionStays,
                                const Vector3* position, const Quaternion* rotation) {
  ENGINE_FAIL_COND_V_MSG(!original || !original->IsAlive(), nullptr,
                         Tagged("Object", "Instantiate was given a destroyed or missing object"));
  // The cast only lets ObjectOf be reused; the result is const again.
  const GameObject* source = ObjectOf(const_cast<Object*>(original));
  ENGINE_FAIL_COND_V_MSG(!source, nullptr,
                         Tagged("Object", "Instantiate copies scene objects and templates; '" +
                                              original->Name() + "' is neither"));
  ENGINE_FAIL_COND_V_MSG(
      parent && !parent->IsAlive(), nullptr,
      Tagged("Object", "Instantiate was given a destroyed parent for '" + source->Name() + "'"));
  // CopyTree records here which copy belongs to which original; the last line needs it to find a
  // component's counterpart.
  RefRemap remap;
  std::unique_ptr<GameObject> copy = detail::World::CopyTree(source, remap);
  copy->SetName(source->Name() + "(Clone)");
  Transform* t = copy->transform();
  // The given position and rotation are in world space and become local under a parent. With an
  // unrotated, unscaled parent at (10, 0, 0), a position of (12, 0, 0) becomes (2, 0, 0).
  if (position && rotation) {
    t->SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
    t->SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * *rotation : *rotation);
  } else if (parent && worldPositionStays) {
    // Keeps the original's world position and rotation; the scale is not adjusted. When neither
    // branch runs, the copied local placement stays.
    const Transform* from = source->transform();
    t->SetLocalPosition(parent->InverseTransformPoint(from->Position()));
    t->SetLocalRotation(Quaternion::Inverse(parent->Rotation()) * from->Rotation());
  }
  GameObject* root = copy.get();
  // Name and placement are set first, so the copy does not enter the scene at the wrong place.
  // `root` was taken earlier because the move empties `copy`.
  detail::World::Attach(std::move(copy), parent,
                        parent ? nullptr : detail::SceneStore::TargetForNewObjects());
  if (original == source) return root;
  return remap.Find(original);
}

}  // namespace engine
