/*
 * Measures an object with its load by walking slots and held objects depth first and merging their
 * collider bounds into one box, which Size then divides by the object's own scale.
 */
#include "scenes/p104_sweets/factory_measure.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace {

void Grow(const Sandbox::SandboxObject* obj, std::optional<engine::Bounds>& box) {
  if (obj == nullptr) return;
  if (Sandbox::SandboxSlot* main = obj->mainSlot()) {
    if (engine::Collider2D* collider = main->eventCollider()) {
      const engine::Bounds b = collider->bounds();
      if (box)
        box->Encapsulate(b);
      else
        box = b;
    }
  }
  for (const engine::Ref<Sandbox::SandboxSlot>& slotRef : obj->slots()) {
    const Sandbox::SandboxSlot* slot = slotRef.Get();
    if (slot == nullptr) continue;
    for (const engine::Ref<Sandbox::SandboxObject>& held : slot->objects()) {
      const Sandbox::SandboxObject* o = held.Get();
      // An inactive object is skipped together with everything it carries.
      if (o != nullptr && o->gameObject()->ActiveInHierarchy()) Grow(o, box);
    }
  }
}

}  // namespace

std::optional<engine::Bounds> FactoryMeasure::Fuse(const Sandbox::SandboxObject* obj) {
  std::optional<engine::Bounds> box;
  Grow(obj, box);
  return box;
}

engine::Vector3 FactoryMeasure::Size(const Sandbox::SandboxObject* obj) {
  const std::optional<engine::Bounds> box = Fuse(obj);
  if (!box) return engine::Vector3::Zero();
  // All axes are divided by the x scale: a width of 3 at scale -1.5 gives 2.
  const float scale = std::fabs(obj->transform()->LossyScale().x);
  // A zero scale cannot divide, so the world size is returned.
  if (scale <= 0.0f) return box->Size();
  return box->Size() / scale;
}
