/*
 * Each tap gathers the slots whose colliders overlap the area, keeps the main slots of objects
 * whose variety is "Adult", and starts a coroutine for each one's animator deployer. The handle of
 * that coroutine lives on the deployer and not on the box, so a later tap, on this box or another,
 * finds the run still going and replaces it.
 */
#include "scenes/p006_pet_room/surprise_box.h"

#include <vector>

#include "dolls/animator_deployer.h"
#include "dolls/deployers_generator.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/contact_filter2d.h"
#include "sandbox/sandbox_click_trigger.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

void SurpriseBox::Start() {
  auto* trigger = gameObject()->GetOrAddComponent<Sandbox::SandboxClickTrigger>();
  trigger->onPointerClick.Add([this](engine::PointerEventData&) { Surprise(); });
}

void SurpriseBox::OnDestroy() { StopAllCoroutines(); }

void SurpriseBox::Surprise() {
  const engine::Collider2D* area = effectCollider.Get();
  if (area == nullptr) return;
  // The mask is carried but not switched on: every collider in the area is looked at.
  engine::ContactFilter2D filter;
  filter.layerMask = Sandbox::SandboxLayer::IgnoreRaycastOrDefault();
  std::vector<engine::Collider2D*> found;
  area->OverlapCollider(filter, found);
  // Held as references and looked up again in the loop below, so a slot destroyed meanwhile reads
  // as null and is skipped.
  std::vector<engine::Ref<Sandbox::SandboxSlot>> slots;
  for (engine::Collider2D* collider : found)
    if (auto* slot = collider->GetComponent<Sandbox::SandboxSlot>()) slots.emplace_back(slot);
  for (const auto& ref : slots) {
    Sandbox::SandboxSlot* slot = ref.Get();
    if (slot == nullptr || !slot->isMain()) continue;
    Sandbox::SandboxObject* owner = slot->sandboxObject();
    if (owner == nullptr || owner->variety() != "Adult") continue;
    auto* generator = slot->GetComponent<DeployersGenerator>();
    ::AnimatorDeployer* deployer = generator ? generator->animatorDeployer() : nullptr;
    if (deployer == nullptr) continue;
    // The old run is stopped first, on the generator that started it; otherwise two runs would
    // overlap and the handle would know only the newer.
    if (deployer->surpriseCor().IsRunning()) generator->StopCoroutine(deployer->surpriseCor());
    deployer->surpriseCor() = generator->StartCoroutine(::AnimatorDeployer::DoSurpriseBoxThing(deployer));
  }
}
