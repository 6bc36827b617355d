/*
 * Placing turns a slot's settings into a target in the giver's parent space, and the same settings
 * decide parenting, stick handling and drawing order. OnStart attaches the giver, picks the
 * target, starts the motion and runs the before-place hooks; the motion's completion calls
 * OnPlaced for all that needs the object at rest. Deserialize repeats the lasting part without
 * motion, and shares ApplyOrder and ApplyMask with the live path so both end in the same state.
 * The tween member holds the motion and later the bounce, and OnEnd stops it.
 */
#include "sandbox/behaviours/objects/sandbox_behaviour_place.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics2d/collider2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/invariant.h"
#include "foundation/number_rules.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

using engine::Vector2;
using ObjectBehaviourSupport::CallHooks;
using Tag = SandboxSlot::SlotTag;

constexpr float kPlaceSpeed = 15.0f;
// Shared by the jump and the turn of a stick, so that both end together.
constexpr float kStickSeconds = 0.2f;

}  // namespace

bool SandboxBehaviourPlace::Filter() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return false;
  if (slot->slotTag() != Tag::Floor && slot->slotTag() != Tag::Platform) return false;
  return slot->configs().list.IsMatched(*slot, *obj);
}

// A custom place transform, when set, stands in for the object's origin. The giver must not be
// null; Overlap checks that before calling.
Vector2 SandboxBehaviourPlace::PlacingPoint() const {
  const engine::Transform* custom = giver()->configs().place.customPlaceTransform.Get();
  const engine::Vector3 p = (custom ? custom : giver()->transform())->Position();
  return {p.x, p.y};
}

bool SandboxBehaviourPlace::Overlap() {
  engine::Collider2D* collider = receiver() ? receiver()->eventCollider() : nullptr;
  return collider != nullptr && giver() != nullptr && collider->OverlapPoint(PlacingPoint());
}

// The order of the checks matters: an entry in the extra list skips the place limits, but not the
// full slot or the rule about adults.
bool SandboxBehaviourPlace::IsEnabled() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr || slot->isFull()) return false;
  if (ObjectBehaviourSupport::CarriesAdult(obj) &&
      SandboxObjectExtensions::CheckIsBelongToTargetObj(slot->sandboxObject(), "Adult"))
    return false;
  if (slot->configs().list.IsExtra(*slot, *obj)) return true;
  return slot->configs().place.IsMatched(*slot, *obj);
}

// Finds the offset from the anchor to the end that will point down, then turns it with the stick.
// For a 4 by 1 rect with its anchor at (0.5, 0.5), v is (-2, 0) and the turn by -90 degrees gives
// (0, 2): the origin sits 2 above the slot point and the right end touches it. With reverseStick
// the left end goes down after a turn by +90, again giving (0, 2).
Vector2 SandboxBehaviourPlace::GetStickOffset() const {
  const SandboxObject* obj = giver();
  const engine::Rect& rect = obj->initialMainSlotRect();
  const Vector2 anchor = obj->initialMainSlotAnchor();
  const bool reverse = obj->configs().property.reverseStick;
  const float k = reverse ? 0.0f : 1.0f;
  const float theta = (reverse ? 90.0f : -90.0f) * engine::Mathf::Deg2Rad;
  const Vector2 v{(k - anchor.x) * -rect.width, (0.5f - anchor.y) * -rect.height};
  const float c = std::cos(theta), s = std::sin(theta);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool SandboxBehaviourPlace::IsStandingStick() const {
  return giver()->configs().property.isStick && receiver()->configs().place.isStandStickUp;
}

// World-parented givers are ordered by height alone. Otherwise just Plane slots set an order, from
// 1 to 101, and a smaller place ratio draws higher: 0.25 gives a share of 0.75 and order 76, a
// ratio of 0 or less gives 101, and 1 or more gives 1.
void SandboxBehaviourPlace::ApplyOrder(Vector2 local) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  const auto& place = slot->configs().place;
  if (place.toWorld) {
    obj->SetOrder(ObjectBehaviourSupport::OrderOfHeight(local.y));
    return;
  }
  if (slot->slotType() != SandboxSlot::SlotType::Plane) return;
  // Taking the stick offset off again measures depth at the foot of the stick and not at its
  // origin, which stands higher up.
  const Vector2 point = IsStandingStick() ? local - GetStickOffset() : local;
  const float y = obj->TransformPoint(point).y;
  const float r = slot->GetPlaceYRatio(y);
  const float share = r < 0.0f ? 1.0f : 1.0f - std::min(r, 1.0f);
  obj->SetOrder(static_cast<int32_t>(NumberRules::TruncateDecimalProduct(share, 100)) + 1);
}

void SandboxBehaviourPlace::ApplyMask() { ObjectBehaviourSupport::ApplySlotMask(receiver(), giver()); }

void SandboxBehaviourPlace::OnStart(const BehaviourArgs*) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  tween.Kill();
  const auto& place = slot->configs().place;
  // Attached before the target is worked out, since localPosition and the target both refer to the
  // parent the giver has from here on.
  slot->AddObject(obj, !place.toWorld);

  const bool stick = IsStandingStick();
  Vector2 target;
  // A free position keeps the giver where it was dropped: target and current position are equal,
  // the distance is 0, and OnPlaced is still reached through the tween.
  if (place.isFreePosition)
    target = obj->localPosition();
  else if (place.toWorld)
    target = obj->InverseTransformPoint(slot->ClosestWorldPoint(obj, false, stick));
  else
    target = slot->ClosestLocalPoint(obj, false, stick) + (stick ? GetStickOffset() : Vector2());

  if (stick) {
    // The jump takes a three-dimensional target, so the current local z is passed along to keep it
    // unchanged.
    const float z = obj->transform()->LocalPosition().z;
    const float angle = obj->configs().property.reverseStick ? 90.0f : -90.0f;
    engine::Sequence jump = engine::Tweens::Sequence();
    jump.Join(engine::DOLocalJump(obj->transform(), {target.x, target.y, z}, 1.0f, 1, kStickSeconds));
    jump.Join(SandboxObjectTween::DoLocalRotate(obj, angle, kStickSeconds));
    tween = jump;
  } else {
    tween = SandboxObjectTween::DoLocalConstantMove(obj, target, 0.0f, kPlaceSpeed);
    tween.SetEase(engine::Ease::InSine);
  }

  ApplyOrder(target);
  // Read while the giver is still at its starting point; OnPlaced passes it on to the bounce.
  const float distance = (target - obj->localPosition()).Magnitude();
  Log(Invariant::FormatSingle(distance));
  CallHooks<ICustomActionBeforePlace>(slot->sandboxObject(), &ICustomActionBeforePlace::StartCustomActionBeforePlace,
                                      slot, obj, this);
  std::weak_ptr<SandboxBehaviour> self = weak_from_this();
  tween.OnComplete([self, distance] {
    if (auto me = std::static_pointer_cast<SandboxBehaviourPlace>(self.lock())) me->OnPlaced(distance);
  });
}

// Mask and save come first, then the bounce if the slot allows one, then the receiving object's
// hooks and the landing sound. The reactions at the end exclude each other through their early
// returns. Reaction hooks that are not set are skipped.
void SandboxBehaviourPlace::OnPlaced(float distance) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  ApplyMask();
  if (auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>())
    system->SerializeObjectAndBehaviour(*obj, true, false, true);
  if (slot->configs().place.canQBounce) tween = ObjectBehaviourSupport::LandingBounce(obj, distance);
  if (obj->variety() == "Animal" && obj->subvariety() == "Horse" && SandboxObjectBehaviourHooks::animalGroundIn)
    SandboxObjectBehaviourHooks::animalGroundIn(*obj);
  SandboxObject* owner = slot->sandboxObject();
  CallHooks<ICustomActionAfterPlace>(owner, &ICustomActionAfterPlace::StartCustomActionAfterPlace, slot, obj, this);
  engine::Transform* soundParent = ObjectBehaviourSupport::SoundParent(obj);
  const engine::Ref<engine::Transform> parent(soundParent);
  SoundManager::PlaySound(ObjectBehaviourSupport::LandingSoundName(obj->configs()), parent);

  const std::string& variety = obj->variety();
  if (variety == "Adult") {
    // A doll on a shampoo chair gets the lying state and its own body value; on any other object,
    // or on a slot without one, its ragdoll is reset instead. The voice plays in both cases.
    const bool shampooChair = owner != nullptr && owner->variety() == "ShampooChair";
    if (!shampooChair) {
      if (SandboxObjectBehaviourHooks::resetRagdollState) SandboxObjectBehaviourHooks::resetRagdollState(*obj);
      if (SandboxObjectBehaviourHooks::setBodyInt) SandboxObjectBehaviourHooks::setBodyInt(*obj, 2);
    } else {
      if (SandboxObjectBehaviourHooks::setBodyInt) SandboxObjectBehaviourHooks::setBodyInt(*obj, 99);
      if (SandboxObjectBehaviourHooks::setLieState) SandboxObjectBehaviourHooks::setLieState(*obj, true);
    }
    if (SandboxObjectBehaviourHooks::playVO) SandboxObjectBehaviourHooks::playVO(*obj, soundParent);
    return;
  }
  // An elf takes off from its current height unless it was put on a Floor slot, and then skips the
  // animal sound. On a floor it carries on to the sound below like any other animal.
  if (variety == "Animal" && obj->Name().find("Elf") != std::string::npos && slot->slotTag() != Tag::Floor) {
    if (SandboxObjectBehaviourHooks::elfFly) SandboxObjectBehaviourHooks::elfFly(*obj, obj->transform()->Position().y);
    return;
  }
  const auto& animalSound = obj->configs().sound.customAnimalSound;
  if ((variety == "Animal" || variety == "Pet") && animalSound && !animalSound->empty())
    SoundManager::PlaySound(*animalSound, parent);
}

// The end hooks may receive a null giver, because just the slot is checked here.
void SandboxBehaviourPlace::OnEnd() {
  tween.Kill();
  SandboxSlot* slot = receiver();
  if (slot == nullptr) return;
  CallHooks<ICustomActionAfterPlace>(slot->sandboxObject(), &ICustomActionAfterPlace::EndCustomActionAfterPlace, slot,
                                     giver(), this);
}

void SandboxBehaviourPlace::Deserialize() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  slot->AddObject(obj, !slot->configs().place.toWorld);
  // Read after attaching, so the fallback for a missing saved position is already in the space of
  // the new parent.
  const auto& saved = obj->objectSerializeInfo().LocalPosition;
  const Vector2 local = saved ? Vector2(saved->X, saved->Y) : obj->localPosition();
  obj->SetLocalPosition(local);
  obj->SetLocalEulerAngles(obj->initialLocalEulerAngles());
  // The same side as the placing motion: the angle follows reverseStick, so a reload never turns
  // a stood-up stick around.
  if (IsStandingStick()) obj->SetLocalEulerAngles(obj->configs().property.reverseStick ? 90.0f : -90.0f);
  ApplyOrder(local);
  ApplyMask();
  // The after-place hooks run on a restore too, so they must bear being started without the
  // before-place hooks, a motion or a sound.
  CallHooks<ICustomActionAfterPlace>(slot->sandboxObject(), &ICustomActionAfterPlace::StartCustomActionAfterPlace,
                                     slot, obj, this);
}

}  // namespace Sandbox
