/*
 * Switches a catmint piece between its box look and its loose look by copying the size and offset
 * of one of two child colliders onto the main slot's collider and showing or hiding the loose
 * picture. Start and Reset choose the box look, and the beginning of a drag the loose one. The box
 * handed over through Init links the piece back to its container, which Reset places it into, and
 * to the heap picture, which a drag refreshes.
 */
#include "scenes/p006_pet_room/custom_action_after_drag_catmint.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p006_pet_room/custom_action_after_place_catmint.h"

// The slot is looked up on first use and kept, so UpdateStatus also works when the box calls it
// before Start has run.
Sandbox::SandboxSlot* CustomActionAfterDragCatmint::SandSlot() {
  if (!_sandSlot)
    if (auto* obj = GetComponent<Sandbox::SandboxObject>()) _sandSlot = obj->mainSlot();
  return _sandSlot.Get();
}

void CustomActionAfterDragCatmint::Start() {
  SandSlot();
  UpdateStatus(CatmintType::Box);
}

void CustomActionAfterDragCatmint::UpdateStatus(CatmintType type) {
  if (Sandbox::SandboxSlot* slot = SandSlot()) {
    auto* shape = dynamic_cast<engine::BoxCollider2D*>(slot->eventCollider());
    engine::Transform* child =
        TransformUtility::GetChildByName(transform(), type == CatmintType::Box ? kBoxCollider : kDragCollider);
    auto* from = child ? child->GetComponent<engine::BoxCollider2D>() : nullptr;
    // Without a box-shaped collider or the named child the old shape stays, but the loose picture
    // below is still switched.
    if (shape && from) {
      shape->SetSize(from->size());
      shape->SetOffset(from->offset());
    }
  }
  if (engine::SpriteRenderer* picture = sprite.Get()) picture->gameObject()->SetActive(type == CatmintType::World);
}

void CustomActionAfterDragCatmint::Reset() {
  engine::Transform* box = _box.Get();
  auto* owner = box ? box->GetComponent<CustomActionAfterPlaceCatmint>() : nullptr;
  Sandbox::SandboxSlot* container = owner ? owner->containerSlot() : nullptr;
  auto* piece = GetComponent<Sandbox::SandboxObject>();
  if (container && piece)
    if (Sandbox::SandboxBehaviour* place =
            Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, container, piece))
      place->Start();
  UpdateStatus(CatmintType::Box);
}

void CustomActionAfterDragCatmint::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                         Sandbox::SandboxBehaviour*) {
  UpdateStatus(CatmintType::World);
  engine::Transform* box = _box.Get();
  // The box's own end hook does nothing, so a piece dragged out has to ask for the heap check
  // itself.
  if (auto* owner = box ? box->GetComponent<CustomActionAfterPlaceCatmint>() : nullptr) owner->CheckCatmintCount();
}
