/*
 * Puts an object, the giver, into a doll's hand, the receiver, and keeps the holder's hooks
 * informed. Once Filter, Overlap and IsEnabled accept the pair, OnStart adds the object to the
 * hand, tweens it into place and then drops an earlier object. Deserialize reaches the same final
 * pose without tweens. The hand's object list steers the hooks: OnEnter passes on only for an
 * empty hand and OnEnd only once the hand is empty again, so a swap sends the holder just a new
 * start.
 */
#include "sandbox/behaviours/characters/sandbox_behaviour_hold.h"

#include <string>

#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"

namespace Sandbox {

namespace {

using ObjectBehaviourSupport::CallHooks;
using Tag = SandboxSlot::SlotTag;

// The three tweens run side by side, so the object has moved and mirrored after 0.1 seconds but
// goes on turning until 0.2.
constexpr float kMoveSeconds = 0.1f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kMirrorSeconds = 0.1f;

// The holder's "Main" slot reports a grown-up body; false without one.
bool HasGrownUpBody(const SandboxObject& holder) {
  const IDeployersGenerator* generator = IDeployersGenerator::On(holder.FindSlot(SandboxBehaviourHold::kMainSlot));
  return generator != nullptr && generator->IsAdult();
}

// A sleep that is merely entered does not count, so a doll can still take an object until the
// sleep has started.
bool IsAsleep(const SandboxObject& holder) {
  const SandboxBehaviour* current = holder.currentBehaviour().get();
  return SandboxBehaviourTypes::Is(current, BehaviourType::Sleep) && current->status() == BehaviourStatus::Started;
}

}  // namespace

bool SandboxBehaviourHold::Filter() {
  return receiver() != nullptr && giver() != nullptr && giver()->configs().hold.isGiver &&
         receiver()->slotTag() == Tag::Hand;
}

bool SandboxBehaviourHold::Overlap() {
  SandboxSlot* hand = receiver();
  SandboxSlot* main = giver() ? giver()->mainSlot() : nullptr;
  return ObjectBehaviourSupport::SlotContains(main, hand) || ObjectBehaviourSupport::SlotContains(hand, main);
}

bool SandboxBehaviourHold::IsEnabled() {
  SandboxSlot* hand = receiver();
  SandboxObject* obj = giver();
  SandboxObject* holder = hand ? hand->sandboxObject() : nullptr;
  if (obj == nullptr || holder == nullptr) return false;
  const auto& hold = obj->configs().hold;
  if (!hold.canHold || !holder->configs().hold.canHold) return false;
  if (hand->isFull()) return false;
  if (ObjectBehaviourSupport::HoldsAdult(obj)) return false;
  if (hold.useBothHands) {
    const SandboxSlot* other = OtherHand();
    if (other != nullptr && other->isFull()) return false;
  }
  // A doll with a child's body takes no doll.
  if (obj->variety() == "Adult" && hand->slotTag() == Tag::Hand && !HasGrownUpBody(*holder)) return false;
  return !IsAsleep(*holder);
}

bool SandboxBehaviourHold::IsRightHand() const { return receiver()->gameObject()->Name() == kRightHand; }

SandboxSlot* SandboxBehaviourHold::OtherHand() const {
  const std::string& name = receiver()->gameObject()->Name();
  SandboxObject* holder = receiver()->sandboxObject();
  if (holder == nullptr) return nullptr;
  if (name == kRightHand) return holder->FindSlot(kLeftHand);
  if (name == kLeftHand) return holder->FindSlot(kRightHand);
  return nullptr;
}

// Filter accepts only slots tagged Hand, so clearing the tag is what keeps other objects out of
// that slot.
void SandboxBehaviourHold::CloseOtherHand() {
  if (!giver()->configs().hold.useBothHands) return;
  if (SandboxSlot* other = OtherHand()) other->SetSlotTag(Tag::None);
}

// The configured offset fits the left hand: (0.3, 0.1) stays as it is there and becomes (-0.3,
// 0.1) in the right one.
engine::Vector2 SandboxBehaviourHold::HoldPosition() const {
  const engine::Vector2 offset = giver()->configs().hold.holdOffset;
  return {IsRightHand() ? -offset.x : offset.x, offset.y};
}

// With a configured angle of 30 the left hand gives 30. The right hand gives -30 for a flipped
// object, 150 for a stick and 330 for the rest, while a two-handed object keeps 30 in either hand.
float SandboxBehaviourHold::HoldAngle() const {
  const auto& configs = giver()->configs();
  const float angle = configs.hold.holdAngle;
  if (!IsRightHand() || configs.hold.useBothHands) return angle;
  if (configs.hold.isFlip) return -angle;
  return configs.property.isStick ? 180.0f - angle : 360.0f - angle;
}

bool SandboxBehaviourHold::IsMirrored() const { return IsRightHand() && giver()->configs().hold.isFlip; }

// Starts from the initial scale and not the current one, so an object already mirrored stays
// mirrored when taken again instead of flipping back: an initial (0.8, 0.8) gives (-0.8, 0.8) each
// time.
engine::Vector2 SandboxBehaviourHold::MirroredScale() const {
  const engine::Vector2 initial = giver()->initialLocalScale();
  return {-initial.x, initial.y};
}

void SandboxBehaviourHold::OnEnter(const BehaviourArgs*) {
  SandboxSlot* hand = receiver();
  if (!hand->objects().empty()) return;
  CallHooks<ICustomActionHold>(hand->sandboxObject(), &ICustomActionHold::EnterCustomActionHold, hand, giver(), this);
}

void SandboxBehaviourHold::OnStart(const BehaviourArgs*) {
  SandboxSlot* hand = receiver();
  SandboxObject* obj = giver();
  if (hand == nullptr || obj == nullptr) return;
  tween.Kill();
  // The object joins the hand before the tweens are built, since their targets are local to the
  // hand, and before the size test below, which counts old and new together.
  hand->AddObject(obj, true);
  CloseOtherHand();
  engine::Sequence take = engine::Tweens::Sequence();
  take.Append(SandboxObjectTween::DoLocalMove(obj, HoldPosition(), kMoveSeconds));
  take.Join(SandboxObjectTween::DoLocalRotate(obj, HoldAngle(), kTurnSeconds));
  if (IsMirrored()) take.Join(SandboxObjectTween::DoLocalScale(obj, MirroredScale(), kMirrorSeconds));
  tween = take;
  tween.OnComplete(ObjectBehaviourSupport::MaskAndSaveOnArrival(*this, false));
  CallHooks<ICustomActionHold>(hand->sandboxObject(), &ICustomActionHold::StartCustomActionHold, hand, obj, this);
  if (hand->objects().size() > 1) DropReplaced();
}

void SandboxBehaviourHold::DropReplaced() {
  SandboxSlot* hand = receiver();
  SandboxObject* old = hand->objects().front().Get();
  if (old == nullptr) return;
  SandboxWorld* world = SandboxWorld::instance();
  // Removal comes before End: the new object is still in the hand, so the OnEnd of the old hold
  // finds the list filled and does not send the end hook.
  hand->RemoveObject(old, world ? world->transform() : nullptr);
  if (SandboxBehaviour* current = old->currentBehaviour().get()) current->End();
  // The fall starts at the holder's own position, not at the hand.
  const engine::Vector3 from = hand->sandboxObject()->transform()->Position();
  SandboxObjectExtensions::CastBehaviourAndStart(old, {from.x, from.y});
}

void SandboxBehaviourHold::OnEnd() {
  tween.Kill();
  SandboxSlot* hand = receiver();
  if (hand == nullptr || !hand->objects().empty()) return;
  CallHooks<ICustomActionHold>(hand->sandboxObject(), &ICustomActionHold::EndCustomActionHold, hand, giver(), this);
}

void SandboxBehaviourHold::Deserialize() {
  SandboxSlot* hand = receiver();
  SandboxObject* obj = giver();
  if (hand == nullptr || obj == nullptr) return;
  hand->AddObject(obj, true);
  obj->SetLocalPosition(HoldPosition());
  CloseOtherHand();
  obj->SetLocalEulerAngles(HoldAngle());
  if (IsMirrored()) obj->SetLocalScale(MirroredScale());
  SandboxObject* holder = hand->sandboxObject();
  // Both hooks are called directly, because OnEnter would skip its hook now that the object is
  // already in the hand.
  CallHooks<ICustomActionHold>(holder, &ICustomActionHold::EnterCustomActionHold, hand, obj, this);
  CallHooks<ICustomActionHold>(holder, &ICustomActionHold::StartCustomActionHold, hand, obj, this);
}

}  // namespace Sandbox
