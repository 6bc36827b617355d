/*
 * Takes a balloon from inflating on a pump through rising, floating and being dragged to popping.
 * Two saved flags steer it: IsBlowUp says that it is big, IsPlace that it belongs to the pump at
 * the moment. The pump sets IsPlace and starts BlowUp, whose animation ends in ChangeState; that
 * method unlocks the balloon and decides whether it rises, drops or stays. Dragging clears IsPlace
 * and stops the tweens, and a tap leads through ClickBalloon to Popped, which destroys the object.
 */
#include "scenes/p153_gift/gift_balloon.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/material.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

engine::Transform* WorldRoot() {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  return world ? world->transform() : nullptr;
}

// The object must not be null. A behaviour that has already ended is not ended again.
void EndCurrent(SandboxObject* obj) {
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> current = obj->currentBehaviour())
    if (current->status() != Sandbox::BehaviourStatus::Ended) current->End();
}

// Ends what the object does, puts it under the world and lets it fall from `below` under where it is.
void DropBelow(SandboxObject* obj, float below) {
  EndCurrent(obj);
  obj->transform()->SetParent(WorldRoot(), true);
  // Read only after the new parent is set, so the fall starts from where the object is then.
  const engine::Vector3 at = obj->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, {at.x, at.y - below});
}

}  // namespace

// ---- The pump ---------------------------------------------------------------------------------

void CustomActionBlowUpBalloon::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // Three cases follow: a small balloon is inflated, a big one still marked as on the pump gets
  // its big state restored, and any other big one is turned away.
  GiftBalloon* balloon = giver ? giver->GetComponent<GiftBalloon>() : nullptr;
  if (balloon == nullptr) return;
  // Dragging stays locked during inflation. ChangeState unlocks it, and the refusal path below
  // does so itself.
  giver->configs().drag.canDrag = false;
  if (!balloon->IsBlowUp) {
    // Set before BlowUp, which can reach ChangeState at once when the animation is missing, and
    // ChangeState chooses between rising and dropping by this flag.
    balloon->IsPlace = true;
    balloon->BlowUp();
    return;
  }
  // Dragging an inflated balloon clears the flag, so one that still has it was not carried here by
  // hand; a load that restored both flags arrives this way.
  if (balloon->IsPlace) {
    balloon->ChangeState();
    return;
  }
  // An inflated balloon brought to the pump does not stay on it.
  EndCurrent(giver);
  giver->transform()->SetParent(WorldRoot(), true);
  const engine::Vector3 pump = transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {pump.x, pump.y - kRefusedBelow});
  giver->configs().drag.canDrag = true;
  ToyKit::SaveNow(*this, giver);
}

// Leaving the pump clears the flag, whatever the balloon's size.
void CustomActionBlowUpBalloon::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (GiftBalloon* balloon = giver ? giver->GetComponent<GiftBalloon>() : nullptr) balloon->IsPlace = false;
}

// ---- The balloon ------------------------------------------------------------------------------

std::string GiftBalloon::MoveId() const { return "BalloonMoveP153" + std::to_string(obj ? obj->gameObject()->GetInstanceID() : 0); }

// The instance number keeps the tweens of different balloons apart, so killing one balloon's
// bobbing leaves the others moving. Without an object the number is 0.
std::string GiftBalloon::FloatId() const { return "BalloonFloat" + std::to_string(obj ? obj->gameObject()->GetInstanceID() : 0); }

// Built from the name of the touch slot, or of this object when there is no slot, plus the flag,
// so the two flags get separate entries.
std::string GiftBalloon::SaveKey(const char* flag) const {
  return ToyKit::SaveKey(Slot ? Slot->gameObject()->Name() : gameObject()->Name(), "GiftBalloon", flag);
}

void GiftBalloon::Start() {
  engine::SkeletonAnimation* skeleton = Ske.Get();
  if (skeleton == nullptr) return;
  // A skeleton that is not yet valid has to wait: the masking is then done at its first rebuild.
  if (skeleton->valid()) {
    MaskSkeleton();
    return;
  }
  engine::Ref<GiftBalloon> self = this;
  _rebuildListener = skeleton->OnRebuild.Add([self](engine::SkeletonRenderer&) {
    if (GiftBalloon* balloon = self.Get()) balloon->MaskSkeleton();
  });
}

void GiftBalloon::MaskSkeleton() {
  engine::SkeletonAnimation* skeleton = Ske.Get();
  if (skeleton == nullptr) return;
  // The rebuild listener serves once. It is removed and its number set to 0, which stands for no
  // listener here and in OnDestroy.
  if (_rebuildListener != 0) skeleton->OnRebuild.Remove(_rebuildListener);
  _rebuildListener = 0;
  for (auto& [slot, material] : skeleton->CustomSlotMaterials())
    if (material) material->SetInt("_StencilComp", 8);
  if (SandboxObject* own = obj.Get())
    if (Sandbox::SandboxObjectMaskable* maskable = Sandbox::SandboxObjectMaskable::GetMaskable(own))
      maskable->SetMask(maskable->maskInteraction(), true, true);
}

void GiftBalloon::OnDestroy() {
  // Both tweens move the object's transform, and the floating one repeats without end, so neither
  // may outlive the balloon.
  engine::Tweens::Kill(MoveId());
  engine::Tweens::Kill(FloatId());
  if (SandboxSlot* tap = SlotClick.Get(); tap != nullptr && _clickListener != 0) tap->onClick().RemoveListener(_clickListener);
  if (engine::SkeletonAnimation* skeleton = Ske.Get(); skeleton != nullptr && _rebuildListener != 0)
    skeleton->OnRebuild.Remove(_rebuildListener);
}

void GiftBalloon::Save() {
  if (SandboxObject* own = obj.Get()) ToyKit::SaveNow(*this, own);
}

// Starts the inflation; the balloon counts as big only when the animation has completed. Until
// then the touch slot is locked under the balloon's own object, and ChangeState lifts that lock.
void GiftBalloon::BlowUp() {
  SandboxObject* own = obj.Get();
  if (SandboxSlot* touch = Slot.Get(); touch != nullptr && own != nullptr) touch->interactiveLockers().Add(own);
  if (Sandbox::SwitchActiveChild* looks = SW.Get()) looks->Switch();
  SoundManager::PlaySound(blowSound, engine::Ref<engine::Transform>(transform()));
  engine::Ref<GiftBalloon> self = this;
  auto inflated = [self] {
    GiftBalloon* balloon = self.Get();
    if (balloon == nullptr) return;
    // Set before ChangeState, because that call saves the flags.
    balloon->IsBlowUp = true;
    balloon->ChangeState();
    SoundManager::PlaySound(balloon->createSound, engine::Ref<engine::Transform>(balloon->transform()));
  };
  engine::SkeletonAnimation* skeleton = Ske.Get();
  std::shared_ptr<engine::TrackEntry> entry = skeleton ? skeleton->SetAnimation(0, "aniBig", false) : nullptr;
  // Without the animation no completion would arrive and the slot would stay locked, so the same
  // steps run directly.
  if (!entry) {
    engine::Log::Warning("GiftBalloon", "no aniBig: the balloon is big at once");
    inflated();
    return;
  }
  entry->Complete.Add(inflated);
}

// Puts the balloon into its big state, both after inflation and when a saved big balloon is
// loaded.
void GiftBalloon::ChangeState() {
  SandboxObject* own = obj.Get();
  if (own == nullptr) return;
  engine::SkeletonAnimation* skeleton = Ske.Get();
  if (skeleton != nullptr) skeleton->SetAnimation(0, "aniIdle", true);
  SandboxSlot* touch = Slot.Get();
  SandboxSlot* tap = SlotClick.Get();
  if (touch != nullptr) {
    touch->interactiveLockers().Remove(own);
    // The offset is added to the current position, so each further call on the same balloon would
    // move the slot again.
    touch->transform()->SetLocalPosition(touch->transform()->LocalPosition() + BlowOffset);
  }
  // When both references name the same slot it has been moved already. With an offset of 2, a slot
  // at 1 must end at 3, not at 5.
  if (tap != nullptr && tap != touch) tap->transform()->SetLocalPosition(tap->transform()->LocalPosition() + BlowOffset);
  auto* outline = skeleton ? skeleton->gameObject()->GetComponent<engine::PolygonCollider2D>() : nullptr;
  auto* area = touch ? dynamic_cast<engine::PolygonCollider2D*>(touch->eventCollider()) : nullptr;
  // The touch area takes over the outline drawn for the skeleton, whose own collider is then
  // switched off. The physics is synchronised and the main slot's initial data refreshed
  // afterwards, so that both follow the new shape.
  if (outline != nullptr && area != nullptr) {
    area->SetPoints(outline->points());
    area->SetOffset(outline->offset());
    outline->SetEnabled(false);
    engine::Physics2D::SyncTransforms();
    own->RefreshMainSlotInitialData();
  }
  // The number doubles as a guard, so a repeated call does not add a second listener.
  if (tap != nullptr && _clickListener == 0) {
    engine::Ref<GiftBalloon> self = this;
    _clickListener = tap->onClick().AddListener([self] {
      if (GiftBalloon* balloon = self.Get()) balloon->ClickBalloon();
    });
  }
  // On the pump, a balloon with a rope rises and then floats, while one without drops off. Away
  // from the pump neither happens and the balloon stays where it is.
  if (IsPlace && HasRope) {
    engine::Ref<GiftBalloon> self = this;
    engine::DOLocalMoveY(own->transform(), kRiseTo, kRiseSeconds).SetId(MoveId()).OnComplete([self] {
      if (GiftBalloon* balloon = self.Get()) balloon->Float();
    });
  } else if (IsPlace) {
    // Cleared before the drop and before the save below, so the balloon is not stored as still on
    // the pump.
    IsPlace = false;
    DropBelow(own, kStringlessDrop);
  }
  own->configs().drag.canDrag = true;
  Save();
}

void GiftBalloon::Float() {
  SandboxObject* own = obj.Get();
  if (own == nullptr) return;
  engine::Tween bob = engine::DOLocalMoveY(own->transform(), kFloatTo, kFloatSeconds);
  // The loop count of -1 repeats without end, so the bobbing stops only when it is killed by this
  // id.
  ToyKit::EasedBy(bob, _curve).SetLoops(-1, engine::LoopType::Restart).SetId(FloatId());
}

void GiftBalloon::StartCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  // A balloon that is not yet big keeps its flag, which ChangeState still needs.
  if (!IsBlowUp) return;
  IsPlace = false;
  // Either tween may be running, and both would go on changing the height against the drag.
  engine::Tweens::Kill(MoveId());
  engine::Tweens::Kill(FloatId());
  Save();
}

void GiftBalloon::ClickBalloon() {
  SandboxObject* own = obj.Get();
  SandboxSlot* tap = SlotClick.Get();
  // The lock added just below also marks a pop under way, so further taps are ignored while the
  // animation plays.
  if (own == nullptr || (tap != nullptr && tap->interactiveLockers().Contains(own))) return;
  if (tap != nullptr) tap->interactiveLockers().Add(own);
  SoundManager::PlaySound(clickSound, engine::Ref<engine::Transform>(transform()));
  engine::SkeletonAnimation* skeleton = Ske.Get();
  std::shared_ptr<engine::TrackEntry> entry = skeleton ? skeleton->SetAnimation(0, "aniClick", false) : nullptr;
  if (!entry) {
    Popped();
    return;
  }
  engine::Ref<GiftBalloon> self = this;
  entry->Complete.Add([self] {
    if (GiftBalloon* balloon = self.Get()) balloon->Popped();
  });
}

void GiftBalloon::Popped() {
  SandboxObject* own = obj.Get();
  if (own == nullptr) return;
  // Both flags are cleared before the save further down, so the record does not describe a big
  // balloon.
  IsBlowUp = false;
  IsPlace = false;
  SandboxSlot* seat = own->belongSlot();
  SandboxObject* holder = seat ? seat->sandboxObject() : nullptr;
  // Only a balloon held or worn by an adult needs this: it is taken out of the seat and given its
  // initial angle and scale back before its behaviour ends and a new one is cast.
  if (holder != nullptr && holder->variety() == "Adult") {
    for (Sandbox::BehaviourType kind : {Sandbox::BehaviourType::Hold, Sandbox::BehaviourType::Wear}) {
      Sandbox::SandboxBehaviour* behaviour = Sandbox::SandboxBehaviourManager::GetBehaviour(kind, seat, own);
      if (behaviour == nullptr) continue;
      seat->RemoveObject(own, WorldRoot());
      own->transform()->SetLocalEulerAngles({0, 0, own->initialLocalEulerAngles()});
      const engine::Vector2 scale = own->initialLocalScale();
      own->transform()->SetLocalScale({scale.x, scale.y, 1});
      if (behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
      const engine::Vector3 at = transform()->Position();
      Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(own, {at.x, at.y});
    }
  }
  EndCurrent(own);
  Save();
  // The data is reset while the object still exists; only then is it destroyed.
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) system->ResetObjectData(*own, true, true);
  engine::Object::Destroy(own->gameObject());
}

void GiftBalloon::Serialize() {
  SandboxObject* own = obj.Get();
  if (own == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), SaveKey("IsBlowUp"), IsBlowUp);
  Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), SaveKey("IsPlace"), IsPlace);
}

// A balloon saved big and off the pump goes straight to ChangeState, without the inflation
// animation or its sounds. One saved small needs no further step.
void GiftBalloon::Deserialize() {
  SandboxObject* own = obj.Get();
  if (own == nullptr) return;
  Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), SaveKey("IsBlowUp"), IsBlowUp);
  Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), SaveKey("IsPlace"), IsPlace);
  // One saved big on the pump is made big by the pump's replayed hook.
  if (IsBlowUp && !IsPlace) ChangeState();
}
