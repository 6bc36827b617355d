/*
 * Plays a looping drop while the bottle is pressed. Start finds and hides the drop and hooks the
 * pointer events; a press starts the Drop coroutine, which waits and then builds an endless tween.
 * A running drop is thus held first by the coroutine handle and later by the tween, and StopDrop
 * clears both, so it works at either stage.
 */
#include "scenes/p003_bedroom/makeup_remover.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

void MakeupRemover::Start() {
  engine::Transform* parent = transform()->Parent();
  engine::Transform* area = parent ? TransformUtility::GetChildByName(parent, "EffectArea") : nullptr;
  trop = area ? TransformUtility::GetChildByName(area, "trop") : nullptr;
  if (trop) trop->gameObject()->SetActive(false);
  auto* slot = GetComponent<Sandbox::SandboxSlot>();
  Sandbox::SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  // Only the object's main slot listens for presses. On any other slot the component stops here,
  // with the drop hidden.
  if (obj == nullptr || obj->mainSlot() != slot) return;
  auto* trigger = GetComponent<Sandbox::SandboxDragTrigger>();
  if (trigger == nullptr) trigger = gameObject()->AddComponent<Sandbox::SandboxDragTrigger>();
  // The handlers hold a Ref, so an event that comes after this component is gone does nothing.
  engine::Ref<MakeupRemover> self(this);
  trigger->onPointerDown.Add([self](engine::PointerEventData& e) {
    if (MakeupRemover* me = self.Get()) me->OnPointerDown(e);
  });
  trigger->onPointerUp.Add([self](engine::PointerEventData& e) {
    if (MakeupRemover* me = self.Get()) me->OnPointerUp(e);
  });
}

bool MakeupRemover::CanDrag() {
  auto* slot = GetComponent<Sandbox::SandboxSlot>();
  Sandbox::SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  Sandbox::SandboxBehaviour* drag =
      obj ? Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Drag, slot, obj) : nullptr;
  // No slot, no owner or no drag behaviour counts as not draggable, and the press is then ignored.
  return drag != nullptr && drag->IsEnabled();
}

void MakeupRemover::OnPointerDown(engine::PointerEventData&) {
  if (!CanDrag()) return;
  // A second press while a drop runs starts afresh: the first routine would otherwise go on
  // unstopped and start a drop that nothing ends.
  StopDrop();
  coroutine = StartCoroutine(Drop());
}

void MakeupRemover::OnPointerUp(engine::PointerEventData&) {
  if (trop && trop->gameObject()->ActiveSelf()) trop->gameObject()->SetActive(false);
  // Needed even when no drop is visible: a release within the first 0.2 seconds has to stop the
  // waiting routine, or the drop would start after the release.
  StopDrop();
}

void MakeupRemover::StopDrop() {
  if (coroutine.IsRunning()) StopCoroutine(coroutine);
  coroutine = {};
  if (tween.IsActive()) tween.Kill();
  tween = engine::Sequence();
}

engine::Routine MakeupRemover::Drop() {
  co_await engine::WaitForSeconds{kDelaySeconds};
  engine::Transform* drop = trop.Get();
  if (drop == nullptr) co_return;
  drop->gameObject()->SetActive(true);
  // Scale and height are set anew on each start, because a release can stop the previous drop
  // anywhere along its fall. Only y changes; x and z are kept.
  drop->SetLocalScale(engine::Vector3::Zero());
  const engine::Vector3 at = drop->LocalPosition();
  drop->SetLocalPosition({at.x, kDropTop, at.z});
  engine::Ref<engine::Transform> ref(drop);
  tween = engine::Tweens::Sequence();
  tween.Append(engine::DOScale(drop, 1.0f, kGrowSeconds));
  // One round takes 0.15 + 0.34 = 0.49 seconds. At the bottom the drop is put back at the top with
  // zero scale, ready to grow again.
  tween.Append(engine::DOLocalMoveY(drop, kDropBottom, kFallSeconds).SetEase(engine::Ease::InQuint).OnComplete([ref] {
    engine::Transform* t = ref.Get();
    if (t == nullptr) return;
    const engine::Vector3 p = t->LocalPosition();
    t->SetLocalPosition({p.x, kDropTop, p.z});
    t->SetLocalScale(engine::Vector3::Zero());
  }));
  tween.SetLoops(-1);
  tween.SetAutoKill(false);
  tween.Restart();
  // The routine's work is done; from here on the tween is what StopDrop has to end.
  coroutine = {};
}
