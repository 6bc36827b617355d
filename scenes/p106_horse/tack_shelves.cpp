/*
 * Three placement hooks that adjust an object as it enters or leaves a slot. The two shelves load
 * a picture by the object's name and turn its offset into a target local position, minus the main
 * slot's own offset, so that the slot and not the object's origin lands in place. The move is a
 * tween on the object's transform, which the leaving hook stops by that same target. Saddles also
 * get a mirroring scale tween, found again by an id. The stand moves nothing and keeps its one
 * shrink tween in a member.
 */
#include "scenes/p106_horse/tack_shelves.h"

#include <cstdio>

#include "engine/core/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p106_horse/stable_kit.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr float kMoveSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.2f;

// Zero when there is no main slot, so callers can subtract the result without a check.
engine::Vector3 MainSlotPosition(const SandboxObject* obj) {
  const SandboxSlot* main = obj->mainSlot();
  return main ? main->transform()->LocalPosition() : engine::Vector3::Zero();
}

// Looks at the parent's local x, not the object's own. A parent at x = -1.2 counts as left, one at
// 0 as right, and an object without a parent as right.
bool OnLeftHalf(const SandboxObject* obj) {
  const engine::Transform* parent = obj->transform()->Parent();
  return parent && parent->LocalPosition().x < 0.0f;
}

}  // namespace

// ---- Saddles ---------------------------------------------------------------------------------------

void CustomActionAfterPlaceSaddleShelf::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  const engine::Vector2 o = StableKit::Offset(StableKit::Load(kFolder + giver->Name() + ".dyn"));
  // The picture's x offset is flipped along with the saddle: an o.x of 0.2 adds 0.2 on the right
  // half and takes away 0.2 on the left.
  const float s = OnLeftHalf(giver) ? -1.0f : 1.0f;
  const engine::Vector3 m = MainSlotPosition(giver);
  engine::DOLocalMove(giver->transform(), {Offset.x + s * o.x - m.x, o.y - m.y + Offset.y, -m.z}, kMoveSeconds);
  Rescale(giver);
}

void CustomActionAfterPlaceSaddleShelf::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver,
                                                                  Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  // This has to come before Rescale, which may start a new scale tween on the same transform.
  engine::Tweens::KillTarget(giver->transform());
  Rescale(giver);
}

void CustomActionAfterPlaceSaddleShelf::Rescale(SandboxObject* giver) {
  // Always from the saddle's own scale, so that it is never mirrored twice.
  const std::string id = "SaddleScale" + std::to_string(giver->GetInstanceID());
  // A mirroring still running would go on writing the scale after the reset below.
  engine::Tweens::Kill(id);
  const engine::Vector2 rest = giver->initialLocalScale();
  giver->transform()->SetLocalScale({rest.x, rest.y, 1.0f});
  if (OnLeftHalf(giver)) engine::DOScale(giver->transform(), {-rest.x, rest.y, 1.0f}, kMoveSeconds).SetId(id);
}

// ---- Lanyards --------------------------------------------------------------------------------------

void CustomActionAfterPlaceLanyardShelf::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver,
                                                                     Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  const auto* picture = StableKit::Load(kFolder + giver->Name() + "_002.dyn");
  if (picture == nullptr) return;
  StableKit::ShowOnFirstChild(giver, picture);
  const engine::Vector2 o = StableKit::Offset(picture);
  const engine::Vector3 m = MainSlotPosition(giver);
  engine::DOLocalMove(giver->transform(), {Offset.x + o.x - m.x, Offset.y + o.y - m.y, -m.z}, kMoveSeconds);
}

void CustomActionAfterPlaceLanyardShelf::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver,
                                                                   Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  const auto* picture = StableKit::Load(kFolder + giver->Name() + "_003.dyn");
  if (picture == nullptr) return;
  engine::Tweens::KillTarget(giver->transform());
  StableKit::ShowOnFirstChild(giver, picture);
}

void CustomActionAfterPlaceLanyardShelf::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int i = 1; i <= 14; ++i) {
    char name[48];
    // Gives Obj_P106_Lanyard001_002.dyn for 1 and Obj_P106_Lanyard014_002.dyn for 14, 27
    // characters each, which fits the buffer.
    std::snprintf(name, sizeof name, "Obj_P106_Lanyard0%02d_002.dyn", i);
    assets.push_back(std::string(kFolder) + name);
  }
}

// ---- The stand -------------------------------------------------------------------------------------

void CustomActionAfterPlaceStandContainer::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                                       Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr) return;
  // Matches any name that contains the text; objects put in other compartments keep their size.
  if (receiver->gameObject()->Name().find("Big_container") == std::string::npos) return;
  // A shrink cut short still leaves its object at half size.
  if (scaleTween.IsActive()) scaleTween.Kill();
  // The callbacks can run after the object is destroyed, so they hold a Ref and look it up again.
  engine::Ref<SandboxObject> shrunk(giver);
  scaleTween = Sandbox::SandboxObjectTween::DoLocalScale(giver, {0.5f, 0.5f}, kShrinkSeconds);
  auto settle = [shrunk] {
    if (SandboxObject* obj = shrunk.Get()) obj->SetLocalScale({0.5f, 0.5f});
  };
  // The scale set is absolute, so settling twice still gives 0.5 and not 0.25.
  scaleTween.OnKill(settle);
  scaleTween.OnComplete(settle);
}
