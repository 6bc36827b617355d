/*
 * Hanging is reckoned in the hook's local space: HangOffset gives the place where the giver's hang
 * point meets the hook's origin, and both OnStart and Deserialize use it after attaching the
 * giver. OnStart animates towards it and leaves saving, sound, bounce and hooks to OnHung, while
 * Deserialize sets position and angle directly. The tween member carries the motion and then the
 * bounce, so OnEnd can stop either.
 */
#include "sandbox/behaviours/objects/sandbox_behaviour_hang.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

using engine::Vector2;
using ObjectBehaviourSupport::CallHooks;

}  // namespace

bool SandboxBehaviourHang::Filter() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return false;
  return slot->slotTag() == SandboxSlot::SlotTag::Hook && obj->configs().hang.hangPoint &&
         slot->configs().list.IsMatched(*slot, *obj);
}

// Tests the hang point and not the object's origin, so a long object catches the hook with the
// spot it will hang from.
bool SandboxBehaviourHang::Overlap() {
  if (receiver() == nullptr || giver() == nullptr) return false;
  return ObjectBehaviourSupport::ContainsPosition(receiver()->eventCollider(),
                                                  giver()->configs().hang.hangPoint.Get());
}

bool SandboxBehaviourHang::IsEnabled() { return receiver() != nullptr && !receiver()->isFull(); }

// Takes the hang point in the giver's own space, turns it by the hang angle and negates it. A hang
// point at (0, 2) gives (0, -2) at angle 0 and (2, 0) at 90 degrees, where the turned point (-2,
// 0) lands on the origin again. Without a hang point the offset is zero.
Vector2 SandboxBehaviourHang::HangOffset() const {
  const SandboxObject* obj = giver();
  const engine::Transform* point = obj->configs().hang.hangPoint.Get();
  if (point == nullptr) return {};
  const engine::Vector3 p = obj->transform()->InverseTransformPoint(point->Position());
  const float theta = obj->configs().hang.hangAngle * engine::Mathf::Deg2Rad;
  const float c = std::cos(theta), s = std::sin(theta);
  return {-p.x * c + p.y * s, -p.x * s - p.y * c};
}

void SandboxBehaviourHang::OnStart(const BehaviourArgs*) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  tween.Kill();
  // Attaching comes first, because the move and the turn below are local to the hook.
  slot->AddObject(obj, true);
  engine::Tween move = SandboxObjectTween::DoLocalConstantMove(obj, HangOffset(), 0.0f, kMoveSpeed);
  move.SetEase(engine::Ease::InSine);
  engine::Sequence hang = engine::Tweens::Sequence();
  hang.Join(move);
  hang.Join(SandboxObjectTween::DoLocalRotate(obj, obj->configs().hang.hangAngle, kTurnSeconds));
  tween = hang;
  std::weak_ptr<SandboxBehaviour> self = weak_from_this();
  tween.OnComplete([self] {
    if (auto me = std::static_pointer_cast<SandboxBehaviourHang>(self.lock())) me->OnHung();
  });
}

// Runs once both the move and the turn are done. The sound depends on a setting of the hook's
// object, not of the giver, and the bounce replaces the finished motion in the tween handle.
void SandboxBehaviourHang::OnHung() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  if (auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>())
    system->SerializeObjectAndBehaviour(*obj, true, false, true);
  SandboxObject* hook = slot->sandboxObject();
  if (hook != nullptr && hook->configs().hang.playSound)
    SoundManager::PlaySound(ObjectBehaviourSupport::LandingSoundName(obj->configs()),
                            engine::Ref<engine::Transform>(obj->transform()));
  tween = SandboxObjectTween::DoLocalPunch(obj, {0.0f, 0.2f}, 0.25f, 5, 1.0f);
  CallHooks<ICustomActionAfterHang>(hook, &ICustomActionAfterHang::StartCustomActionAfterHang, slot, obj,
                                    this);
}

// The giver is not checked here, so an end hook has to cope with a null one. This method does not
// take the giver out of the slot itself.
void SandboxBehaviourHang::OnEnd() {
  tween.Kill();
  SandboxSlot* slot = receiver();
  if (slot == nullptr) return;
  CallHooks<ICustomActionAfterHang>(slot->sandboxObject(), &ICustomActionAfterHang::EndCustomActionAfterHang,
                                    slot, giver(), this);
}

void SandboxBehaviourHang::Deserialize() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  slot->AddObject(obj, true);
  obj->SetLocalPosition(HangOffset());
  obj->SetLocalEulerAngles(obj->configs().hang.hangAngle);
}

}  // namespace Sandbox
