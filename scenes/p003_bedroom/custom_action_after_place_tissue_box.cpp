/*
 * Keeps the box's visible tips in step with its contents and resets a tissue that is put back.
 * Start, a placement and a finished take-out each end in CheckTissueCount, which reads the child
 * count of "Container" afresh, so there is no separate tally to keep right. The two hooks also
 * play the in and out sounds.
 */
#include "scenes/p003_bedroom/custom_action_after_place_tissue_box.h"

#include "engine/core/transform.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p003_bedroom/custom_action_after_drag_tissue.h"
#include "scenes/shared/toy_kit.h"

namespace {

void Show(const engine::Ref<engine::Transform>& t, bool shown) {
  if (engine::Transform* look = t.Get()) look->gameObject()->SetActive(shown);
}

}  // namespace

void CustomActionAfterPlaceTissueBox::Start() {
  if (auto* box = GetComponentInParent<Sandbox::SandboxObject>()) m_slot = box->mainSlot();
  CheckTissueCount();
}

void CustomActionAfterPlaceTissueBox::CheckTissueCount() {
  engine::Transform* container = TransformUtility::GetChildByName(transform(), "Container");
  // A box without a "Container" counts as empty, so its tips are hidden rather than left as they
  // were.
  const bool any = container != nullptr && container->ChildCount() > 0;
  for (const engine::Ref<engine::GameObject>& tip : TissueParts)
    if (engine::GameObject* go = tip.Get()) go->SetActive(any);
}

void CustomActionAfterPlaceTissueBox::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                  Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  if (auto* tissue = giver->GetComponent<CustomActionAfterDragTissue>()) {
    // The dry look stays active but has zero alpha, so a tissue in the box is there without being
    // seen. The wet and crumpled looks are switched off, which undoes earlier use.
    tissue->SetDryColor({0, 0, 0, 0});
    Show(tissue->Wry, true);
    Show(tissue->Wet, false);
    Show(tissue->Crease, false);
  }
  giver->SetVariety(kDryVariety);
  ToyKit::PlayAtSounds(transform(), tissueInSound);
  CheckTissueCount();
}

void CustomActionAfterPlaceTissueBox::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                                Sandbox::SandboxBehaviour* behaviour) {
  // A hover that never placed the tissue ends too: only a tissue taken out counts.
  if (behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  ToyKit::PlayAtSounds(transform(), tissueOutSound);
  CheckTissueCount();
}
