/*
 * Steps a set of looks on each accepted tap, runs the cool-down between taps and, when asked,
 * refits the slot to the look now showing. Start keeps the slot that the tap listener returns, and
 * later steps do nothing with the slot when there is none. A tap switches the look first, then
 * refits the collider from the child that has become active, and saves last. Refitting also takes
 * the object out of its holder and casts it again from where it stands, so a tap can change what
 * the object rests on.
 */
#include "pets/actions/click_slot_to_switch_active_child.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "pets/actions/slot_clicks.h"
#include "pets/pet_saving.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"

namespace Sandbox {

namespace {

constexpr const char* kTag = "ClickSlotToSwitchActiveChild";

// Copies the look's outline onto the slot's collider when both are boxes or both polygons; a box
// offset also carries the look's position, since the look sits away from the slot's origin.
bool CopyOutline(engine::Collider2D& slotCollider, const engine::Collider2D& lookCollider,
                 const engine::Transform& slot, const engine::Transform& look) {
  auto* slotBox = dynamic_cast<engine::BoxCollider2D*>(&slotCollider);
  auto* lookBox = dynamic_cast<const engine::BoxCollider2D*>(&lookCollider);
  if (slotBox && lookBox) {
    // The look's position is turned into slot space before it is added. With an unscaled,
    // unrotated slot at (2, 1), a look at (2, 1.5) and a box offset of (0, 0.25), the slot's
    // offset becomes (0, 0.75).
    const engine::Vector3 at = slot.InverseTransformPoint(look.Position());
    slotBox->SetSize(lookBox->size());
    slotBox->SetOffset(lookBox->offset() + engine::Vector2(at.x, at.y));
    return true;
  }
  auto* slotPolygon = dynamic_cast<engine::PolygonCollider2D*>(&slotCollider);
  auto* lookPolygon = dynamic_cast<const engine::PolygonCollider2D*>(&lookCollider);
  if (slotPolygon && lookPolygon) {
    slotPolygon->SetPoints(lookPolygon->points());
    slotPolygon->SetOffset(lookPolygon->offset());
    return true;
  }
  return false;
}

}  // namespace

void ClickSlotToSwitchActiveChild::Awake() {
  if (!switchActiveChild.Get()) switchActiveChild = gameObject()->AddComponent<SwitchActiveChild>();
}

void ClickSlotToSwitchActiveChild::Start() { _slot = SlotClicks::Listen(this, kTag); }

void ClickSlotToSwitchActiveChild::Update() {
  // The countdown rests at exactly 0, which this test relies on. A delay of 0.5 with frames of 0.2
  // runs 0.3, 0.1, then -0.1, which is clamped to 0.
  if (clickDelay == 0.0f || countingTime == 0.0f) return;
  countingTime -= engine::Time::DeltaTime();
  if (countingTime <= 0.0f) countingTime = 0.0f;
}

void ClickSlotToSwitchActiveChild::OnClick() {
  if (clickDelay > 0.0f && countingTime > 0.0f) return;
  countingTime = clickDelay;
  SwitchActiveChild* switcher = switchActiveChild.Get();
  if (switcher) switcher->Switch();
  // The refit looks for the active child, so it has to follow the switch.
  if (RefreshCol && switcher) RefreshCollider();
  SandboxSlot* slot = _slot.Get();
  if (slot) PetSaving::Save(*this, slot->sandboxObject());
}

void ClickSlotToSwitchActiveChild::RefreshCollider() {
  // The caller has checked that the switcher exists; it is used here without a test. The first
  // active child counts as the visible look.
  SandboxSlot* slot = _slot.Get();
  engine::Transform* looks = switchActiveChild->transform();
  engine::Transform* shown = nullptr;
  for (int i = 0; i < looks->ChildCount() && !shown; ++i)
    if (looks->GetChild(i)->gameObject()->ActiveSelf()) shown = looks->GetChild(i);
  if (!slot || !shown) return;
  engine::Collider2D* slotCollider = slot->GetComponent<engine::Collider2D>();
  const engine::Collider2D* lookCollider = shown->GetComponent<engine::Collider2D>();
  if (!slotCollider || !lookCollider) return;
  CopyOutline(*slotCollider, *lookCollider, *slot->transform(), *shown);
  // The object has changed its outline: it leaves its holder and settles anew where it stands.
  SandboxObject* obj = slot->sandboxObject();
  if (!obj) return;
  SandboxWorld* world = SandboxWorld::instance();
  engine::Transform* surface = world ? world->transform() : nullptr;
  if (SandboxSlot* holder = obj->belongSlot()) holder->RemoveObject(obj, surface);
  else if (surface) obj->transform()->SetParent(surface);
  // A behaviour that has started is ended before the new cast gives the object another one.
  if (const auto& behaviour = obj->currentBehaviour(); behaviour && behaviour->status() == BehaviourStatus::Started)
    behaviour->End();
  obj->RefreshMainSlotInitialData();
  const engine::Vector3 at = obj->transform()->Position();
  SandboxObjectExtensions::CastBehaviourAndStart(obj, {at.x, at.y});
}

}  // namespace Sandbox
