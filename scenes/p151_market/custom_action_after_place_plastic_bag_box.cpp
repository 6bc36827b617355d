/*
 * Sorts what is placed on it by the giver's own "Container" slot: a giver with contents is cast
 * again from a lower point, one without is stored if it has the drag component. The visibility of
 * the parts is worked out afresh from the slot's object count at start, after a store and when a
 * started placement ends, so no separate counter has to be kept in step.
 */
#include "scenes/p151_market/custom_action_after_place_plastic_bag_box.h"

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p151_market/custom_action_after_drag_plastic_bag.h"
#include "sound/game_sound_manager.h"

void CustomActionAfterPlacePlasticBagBox::Start() {
  if (auto* own = GetComponent<Sandbox::SandboxObject>()) _mainSlot = own->mainSlot();
  UpdateStack();
}

void CustomActionAfterPlacePlasticBagBox::UpdateStack(const Sandbox::SandboxObject* leaving) {
  const Sandbox::SandboxSlot* inside = Container.Get();
  // With one bag in the slot and that bag passed as `leaving`, the count is 0 and the parts go
  // dark.
  const bool any = inside != nullptr && inside->ObjectCountExcept(leaving) > 0;
  for (const engine::Ref<engine::GameObject>& part : Parts)
    if (engine::GameObject* p = part.Get()) p->SetActive(any);
}

void CustomActionAfterPlacePlasticBagBox::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                      Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  const Sandbox::SandboxSlot* held = giver->FindSlot(kBagContainer);
  // A giver that has no such slot is handled like an empty bag.
  if (held == nullptr || held->objects().empty()) {
    if (auto* bag = giver->GetComponent<CustomActionAfterDragPlasticBag>()) bag->Store();
    UpdateStack();
    return;
  }
  // The old behaviour must be over before a new one is cast; one that has already ended is not
  // ended twice.
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> current = giver->currentBehaviour();
      current && current->status() != Sandbox::BehaviourStatus::Ended)
    current->End();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  giver->transform()->SetParent(world ? world->transform() : nullptr);
  // With the box at y = 3 the bag is cast at y = 2, with x unchanged.
  const engine::Vector3 at = transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {at.x, at.y - kRefuseDrop});
}

void CustomActionAfterPlacePlasticBagBox::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour* behaviour) {
  if (behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  UpdateStack(giver);
  SoundManager::PlaySound(soundEvent, transform());
}
