/*
 * Moves a swimmer into a pool slot and dresses the spot with a water ring. OnStart adds it to the
 * slot, sets its drawing order and glides it to the water; the arrival callback saves it and calls
 * PlaySwimmingAnimation, which makes the ring, masks ring and swimmer alike and runs the pool's
 * hooks. Deserialize takes the same road without the glide, turning the saved position back into
 * the target that the glide started from. The ring is shared between this behaviour and the
 * swimmer's configuration, and OnEnd clears both references.
 */
#include "sandbox/behaviours/characters/sandbox_behaviour_swimming.h"

#include <algorithm>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "foundation/function.h"
#include "foundation/number_rules.h"
#include "foundation/unity_helper.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/characters/i_swimming_wave.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

using engine::Vector2;
using engine::Vector3;
using ObjectBehaviourSupport::CallHooks;

constexpr float kSwimSpeed = 15.0f;

}  // namespace

bool SandboxBehaviourSwimming::Filter() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr || slot->slotTag() != SandboxSlot::SlotTag::Pool) return false;
  // The pool's own list decides who may swim, where sitting and sleeping ask a flag of the giver.
  return slot->configs().list.IsMatched(*slot, *obj);
}

bool SandboxBehaviourSwimming::Overlap() {
  return ObjectBehaviourSupport::GiverInsideReceiver(receiver(), giver());
}

bool SandboxBehaviourSwimming::IsEnabled() { return receiver() != nullptr && !receiver()->isFull(); }

void SandboxBehaviourSwimming::ApplyOrder(Vector2 local) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  const float offsetY = obj->configs().swimming.swimmingOffset.y;
  if (slot->configs().swimming.toWorld) {
    // In a toWorld pool the swimmer is ordered by its height alone, without regard to the slot's
    // area.
    obj->SetOrder(ObjectBehaviourSupport::OrderOfHeight(local.y + offsetY));
    return;
  }
  // Slots of another type leave the swimmer's order as it was.
  if (slot->slotType() != SandboxSlot::SlotType::Plane) return;
  const float r = slot->GetPlaceYRatio(obj->TransformPoint(local).y + offsetY);
  // The share falls as the swimmer stands higher and is held between 0 and 1. A ratio of 0.25
  // gives 0.75, then 75 and order 152; a ratio of 1 or more gives order 2, and one below 0 gives
  // 202.
  const float share = r < 0.0f ? 1.0f : 1.0f - std::min(r, 1.0f);
  obj->SetOrder(static_cast<int32_t>(2 * NumberRules::TruncateDecimalProduct(share, 100) + 2));
}

void SandboxBehaviourSwimming::CallStartHooks() {
  SandboxSlot* slot = receiver();
  CallHooks<ICustomActionAfterSwimming>(slot->sandboxObject(), &ICustomActionAfterSwimming::StartCustomActionAfterSwimming,
                                        slot, giver(), this);
}

void SandboxBehaviourSwimming::OnStart(const BehaviourArgs*) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  tween.Kill();
  const bool toWorld = slot->configs().swimming.toWorld;
  // The slot is entered before the target is computed, and with the flag that matches the branch
  // below: a toWorld pool yields a world point that has to be converted, the other kind yields a
  // local one.
  slot->AddObject(obj, !toWorld);
  const Vector2 target = toWorld ? obj->InverseTransformPoint(slot->ClosestWorldPoint(obj, true, false))
                                 : slot->ClosestLocalPoint(obj, true, false);
  // The order is set before the glide, so the swimmer is already drawn at its final depth while it
  // moves. It uses the uncorrected target, as Deserialize does.
  ApplyOrder(target);
  const float height = obj->initialMainSlotRect().height;
  // The target is meant for the middle of the picture, so the height between anchor and middle is
  // taken off. With target y 3, height 2 and anchor y 0 the object ends at 2; an anchor of 0.5
  // changes nothing.
  const Vector2 end{target.x, target.y - (0.5f - obj->initialMainSlotAnchor().y) * height};
  tween = SandboxObjectTween::DoLocalConstantMove(obj, end, 0.0f, kSwimSpeed);
  tween.SetEase(engine::Ease::InSine);
  // The callback holds a weak reference, so a pending glide does not keep the behaviour alive;
  // giver and receiver are tested again because either may be gone on arrival.
  std::weak_ptr<SandboxBehaviour> self = weak_from_this();
  tween.OnComplete([self, target] {
    auto me = std::static_pointer_cast<SandboxBehaviourSwimming>(self.lock());
    if (!me || me->giver() == nullptr || me->receiver() == nullptr) return;
    // The position saved here is the corrected end point, which Deserialize has to convert back.
    if (auto* system = me->GetArchitecture()->GetSystem<SandboxObjectSystem>())
      system->SerializeObjectAndBehaviour(*me->giver(), true, false, true);
    me->tween = me->PlaySwimmingAnimation({target.x, target.y, 0.0f}, true);
  });
}

engine::Tween SandboxBehaviourSwimming::PlaySwimmingAnimation(Vector3 target, bool playParticle) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return {};
  const auto& pool = slot->configs().swimming;
  auto& swimmer = obj->configs().swimming;
  const engine::Rect& rect = obj->initialMainSlotRect();
  const Vector2 anchor = obj->initialMainSlotAnchor();

  engine::GameObject* wave = nullptr;
  // A prefab that does not load leaves wave null. The ring steps are then skipped, while the mask,
  // the splash, the pose and the hooks still follow.
  if (auto* original = Utilities::LoadByRelativePath<engine::GameObject>(kWaterWavePath, ""))
    wave = engine::Object::Instantiate(original, obj->transform()->Parent());
  if (wave != nullptr) {
    _waterWaveGo = engine::Ref<engine::GameObject>(wave);
    swimmer.waterWave = _waterWaveGo;
    // Centres the ring on the picture sideways: with anchor x 0 and width 2 it moves 1 to the
    // right of the target, with anchor x 0.5 not at all. The swimmer's own offset comes on top.
    wave->transform()->SetLocalPosition({target.x + swimmer.swimmingOffset.x - (anchor.x - 0.5f) * rect.width,
                                         target.y + swimmer.swimmingOffset.y, target.z});
    ISwimmingWave* ring = wave->GetComponent<ISwimmingWave>();
    // An all-zero WaterWaveHSV means that the pool sets no colour, and the ring keeps its own.
    if (ring != nullptr && !(pool.WaterWaveHSV == Vector3())) ring->ChangeColor(pool.lightingUpRatio, pool.WaterWaveHSV);
    if (engine::GameObject* inner = UnityHelper::FindGameObjectByNameInAllChildren(wave, "Wave")) {
      // The pool's scale multiplies the prefab's, so the proportions built into the prefab are
      // kept.
      Vector3 s = inner->transform()->LocalScale();
      inner->transform()->SetLocalScale({s.x * pool.WaterWaveScale.x, s.y * pool.WaterWaveScale.y, s.z});
    }
    if (ring != nullptr) {
      ring->SetTargetObj(obj);
      // A swimmer that moves left and right needs a ring that follows it.
      if (swimmer.animationType == SandboxObjectConfigs::BehaviourConfigSwimming::AnimationType::LeftAndRight)
        ring->SetFollowTarget(true);
      ring->SetSize({rect.width * swimmer.correctScale.x, rect.height * swimmer.correctScale.y});
    }
    // An existing component is reused, so the ring does not end up with two of them.
    SandboxObjectMaskable* waveMask = wave->GetComponent<SandboxObjectMaskable>();
    if (waveMask == nullptr) waveMask = wave->AddComponent<SandboxObjectMaskable>();
    waveMask->SetMask(engine::SpriteMaskInteraction::VisibleOutsideMask, false, true);
  }
  // The swimmer gets the same interaction as the ring; otherwise a sprite mask would cut one of
  // them and leave the other whole.
  SandboxObjectMaskable::GetMaskable(obj)->SetMask(engine::SpriteMaskInteraction::VisibleOutsideMask, false, true);

  if (playParticle) {
    if (engine::GameObject* splash = Function::PlayParticleOnSandObject(kSplashPath, obj->transform(), 100, 0.0f, true)) {
      // The splash is as wide as the ring: width 2 with a correction of 1.5 gives 3.
      splash->transform()->SetLocalScale({rect.width * swimmer.correctScale.x, 1.0f, 0.0f});
      if (wave != nullptr) splash->transform()->SetPosition(wave->transform()->Position());
      SoundManager::PlaySound(kSplashSound, engine::Ref<engine::Transform>(splash->transform()));
    }
  }
  // This does not depend on playParticle, so a restored doll takes the pose as well. Both hooks
  // are optional functions, hence the tests.
  if (obj->variety() == "Adult") {
    if (SandboxObjectBehaviourHooks::setBodyInt) SandboxObjectBehaviourHooks::setBodyInt(*obj, 2);
    if (SandboxObjectBehaviourHooks::playVO)
      SandboxObjectBehaviourHooks::playVO(*obj, ObjectBehaviourSupport::SoundParent(obj));
  }
  CallStartHooks();
  return {};
}

void SandboxBehaviourSwimming::OnEnd() {
  tween.Kill();
  SandboxSlot* slot = receiver();
  // The hooks hear of the end while the ring still exists.
  if (slot != nullptr)
    CallHooks<ICustomActionAfterSwimming>(slot->sandboxObject(), &ICustomActionAfterSwimming::EndCustomActionAfterSwimming,
                                          slot, giver(), this);
  if (engine::GameObject* wave = _waterWaveGo.Get()) {
    // The swimmer's reference is cleared first, so its configuration does not keep pointing at a
    // destroyed ring.
    if (giver() != nullptr) giver()->configs().swimming.waterWave = {};
    engine::Object::Destroy(wave);
  }
  _waterWaveGo = {};
}

void SandboxBehaviourSwimming::Deserialize() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  slot->AddObject(obj, !slot->configs().swimming.toWorld);
  const auto& saved = obj->objectSerializeInfo().LocalPosition;
  const Vector2 p = saved ? Vector2(saved->X, saved->Y) : obj->localPosition();
  obj->SetLocalPosition(p);
  // Undoes the anchor correction of OnStart: saved y 2 with height 2 and anchor y 0 gives 3 again.
  // Without it the ring and the order would be off by that part of the height.
  const float y = p.y + (0.5f - obj->initialMainSlotAnchor().y) * obj->initialMainSlotRect().height;
  ApplyOrder({p.x, y});
  tween = PlaySwimmingAnimation({p.x, y, 0.0f}, false);
  // Restored hooks hear Start twice: once from the ring above and once here, as saved scenes
  // have always done.
  CallStartHooks();
}

}  // namespace Sandbox
