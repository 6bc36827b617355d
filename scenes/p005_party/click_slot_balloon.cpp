/*
 * Turns a tap on a balloon into its removal from the bunch. OnClick starts the pop animation,
 * whose completion calls Pop; Pop unhooks the stick and the tap slot from the bunch, lets DropGift
 * release a gift, detaches and destroys the balloon, and lastly checks whether the bunch should go
 * too. The steps share CA, the link to the bunch, and the two slots that Start looks up.
 */
#include "scenes/p005_party/click_slot_balloon.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "ClickSlotBalloon";

void EndIfRunning(Sandbox::SandboxObject* obj) {
  const std::shared_ptr<Sandbox::SandboxBehaviour>& behaviour = obj->currentBehaviour();
  if (behaviour && behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
}

engine::Transform* WorldRoot() {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  return world ? world->transform() : nullptr;
}

}  // namespace

void ClickSlotBalloon::Start() {
  _clickSlot = gameObject()->GetComponent<Sandbox::SandboxSlot>();
  CustomActionAfterDragBalloon* bunch = CA.Get();
  // The object is looked up directly because the bunch sets its own _sandboxObject in its Start,
  // which may not have run yet.
  Sandbox::SandboxObject* owner = bunch ? bunch->gameObject()->GetComponent<Sandbox::SandboxObject>() : nullptr;
  _balloonSlot = owner ? owner->FindSlot(kGiftContainer) : nullptr;
  if (_balloonSlot.Get() == nullptr) engine::Log::Error(kTag, "the bunch has no slot \"GiftContainer\"");
  Sandbox::SandboxSlot* tap = _clickSlot.Get();
  if (tap == nullptr) return;
  engine::Ref<ClickSlotBalloon> self = this;
  tap->onClick().AddListener([self] {
    if (ClickSlotBalloon* balloon = self.Get()) balloon->OnClick();
  });
}

void ClickSlotBalloon::OnClick() {
  if (_popping) return;
  // Nothing sets this back to false, so a balloon pops at most once.
  _popping = true;
  engine::SkeletonAnimation* skeleton = ske.Get();
  std::shared_ptr<engine::TrackEntry> entry = skeleton ? skeleton->SetAnimation(0, kPopAnimation, false) : nullptr;
  // A balloon without its pop animation pops at once rather than never.
  if (entry == nullptr) {
    Pop();
    return;
  }
  engine::Ref<ClickSlotBalloon> self = this;
  entry->Complete.Add([self] {
    if (ClickSlotBalloon* balloon = self.Get()) balloon->Pop();
  });
}

void ClickSlotBalloon::Pop() {
  CustomActionAfterDragBalloon* bunch = CA.Get();
  engine::Transform* stickTf = TransformUtility::GetChildByName(transform(), "Stick");
  const HardStick* stick = stickTf ? stickTf->GetComponent<HardStick>() : nullptr;
  if (stick == nullptr) engine::Log::Error(kTag, "the balloon has no child \"Stick\" with its HardStick");
  // The stick leaves the list before the balloon is destroyed, so the bunch's drag and cull loops
  // no longer reach it.
  if (bunch != nullptr) bunch->RemoveStick(stick);
  Sandbox::SandboxObject* owner = bunch ? bunch->sandboxObject() : nullptr;
  if (owner != nullptr && _clickSlot.Get() != nullptr) owner->RemoveSlot(_clickSlot.Get());
  DropGift();
  // Gone from the bunch at once; the scene object itself goes at the end of the frame, since the
  // pop animation's own completion may be what called this.
  gameObject()->SetActive(false);
  // Destruction waits for the end of the frame, so the balloon is detached now; otherwise it could
  // still count among the children RemoveBunchWhenEmpty looks at.
  transform()->SetParent(nullptr);
  engine::Object::Destroy(gameObject());
  if (bunch != nullptr) RemoveBunchWhenEmpty();
}

void ClickSlotBalloon::DropGift() {
  Sandbox::SandboxSlot* container = _balloonSlot.Get();
  if (container == nullptr) return;
  Sandbox::SandboxObject* gift = nullptr;
  // Stops at the first live reference; with an empty container, or only dead references, gift ends
  // up null and nothing drops.
  for (const engine::Ref<Sandbox::SandboxObject>& held : container->objects())
    if ((gift = held.Get()) != nullptr) break;
  if (gift == nullptr) return;
  EndIfRunning(gift);
  container->RemoveObject(gift, WorldRoot());
  engine::Vector3 at = transform()->ChildCount() > 0 ? transform()->GetChild(0)->Position() : transform()->Position();
  // A drop point below zero is raised by one unit, once: -0.4 becomes 0.6, but -1.5 becomes -0.5
  // and stays negative.
  if (at.y < 0.0f) at.y += 1.0f;
  gift->transform()->SetPosition({at.x, at.y, gift->transform()->Position().z});
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(gift, {at.x, at.y});
}

// Needs CA to be set, which Pop checks before calling.
void ClickSlotBalloon::RemoveBunchWhenEmpty() {
  CustomActionAfterDragBalloon* bunch = CA.Get();
  Sandbox::SandboxSlot* main = bunch->mainSlot();
  Sandbox::SandboxObject* owner = bunch->sandboxObject();
  // Two children or fewer count as a bunch without balloons: with three left it stays, with two it
  // goes.
  if (main == nullptr || owner == nullptr || main->transform()->ChildCount() > 2) return;
  EndIfRunning(owner);
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *owner);
  engine::Object::Destroy(owner->gameObject());
}
