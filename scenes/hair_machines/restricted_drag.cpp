/*
 * Fits a toy with a RailDrag and turns its wheels to match the distance travelled. Start fills the
 * rail from the component's settings and ties the pointer events of the drag area to the drag,
 * while Update feeds it the finger each frame. The limits are measured from the object's design
 * position, not from where it stands now. RestoreLimitFlag and UpdateWheels put saved state back
 * and may come before Start.
 */
#include "scenes/hair_machines/restricted_drag.h"

#include <numbers>

#include "engine/core/game_object.h"
#include "flow/drag_trigger.h"
#include "flow/end_drag_trigger.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace {

template <class T>
T* Trigger(engine::GameObject* target) {
  // Reuses a trigger already on the object, so that it does not end up with two of a kind.
  T* trigger = target->GetComponent<T>();
  return trigger ? trigger : target->AddComponent<T>();
}

}  // namespace

void RestrictedDrag::Find() {
  // Without a setting, the parent of this component's object is what slides.
  if (!DragObjTF) DragObjTF = transform()->Parent();
  if (!sandboxObject)
    if (auto* slot = GetComponent<Sandbox::SandboxSlot>()) sandboxObject = slot->sandboxObject();
}

float RestrictedDrag::initPosX() const {
  if (!sandboxObject) return DragObjTF ? DragObjTF->Position().x : 0.0f;
  // A toy restored two units along its rail must keep its old limits, so the design position is
  // taken through the parent into world space. The current position serves only when there is no
  // sandbox object.
  const engine::Vector2 design = sandboxObject->initialLocalPosition();
  engine::Transform* parent = sandboxObject->transform()->Parent();
  return parent ? parent->TransformPoint({design.x, design.y, 0.0f}).x : design.x;
}

void RestrictedDrag::Start() {
  Find();
  // A limit flag restored before Start must survive it; otherwise the flag starts out set.
  if (!limitRestored_) drag.isAtLimittedPos = true;
  started_ = true;
  if (!DragObjTF) return;
  RailDrag::Rail& rail = drag.rail;
  rail.dragObj = DragObjTF;
  rail.initPosX = initPosX();
  // The rail holds copies: settings changed after Start do not reach the drag, although TurnWheels
  // reads minOffsetX afresh.
  rail.minOffsetX = minOffsetX;
  rail.maxOffsetX = maxOffsetX;
  rail.rollSound = dragSoundEventName;
  rail.stopSound = dragSoundStopEventName;
  rail.limitSound = atLimittedPosSound;
  rail.soundsTF = soundsTF;
  rail.host = sandboxObject.Get();
  rail.sandboxObject = sandboxObject;
  // Analytics names the object in the "Main" child; without one the touch is reported with an
  // empty path.
  if (engine::Transform* main = TransformUtility::GetChildByNameRecursively(DragObjTF.Get(), "Main"))
    if (auto* slot = main->gameObject()->GetComponent<Sandbox::SandboxSlot>()) rail.tracked = slot->sandboxObject();
  rail.onInside = [this](float offset) { TurnWheels(offset); };
  if (!dragTF) dragTF = TransformUtility::GetChildByNameRecursively(DragObjTF.Get(), "DragCollider");
  if (!dragTF) return;
  engine::GameObject* area = dragTF->gameObject();
  auto* sandboxTrigger = Trigger<Sandbox::SandboxDragTrigger>(area);
  sandboxTrigger->onPointerDown.Add([this](engine::PointerEventData& e) { drag.OnPointerDown(e); });
  // This listener does nothing because the movement comes from Update through Feed, not from drag
  // events.
  Trigger<DragTrigger>(area)->onDrag.Add([](engine::PointerEventData&) {});
  Trigger<EndDragTrigger>(area)->onEndDrag.Add([this](engine::PointerEventData&) { drag.OnEndDrag(); });
  sandboxTrigger->onPointerUp.Add([this](engine::PointerEventData&) { drag.OnPointerUp(); });
}

void RestrictedDrag::Update() { drag.Feed(); }

void RestrictedDrag::RestoreLimitFlag(bool atLimit) {
  drag.isAtLimittedPos = atLimit;
  // Once Start has run there is nothing left to protect the flag from, so the mark is set only
  // before it.
  limitRestored_ = !started_;
}

void RestrictedDrag::TurnWheels(float offset) {
  // The angle is worked out from the left limit each time, not added up, so the same offset gives
  // the same angle. With a radius of 0.5 the circumference is about 3.14, and that much travel to
  // the right gives -360 degrees.
  const float degrees = -(offset - minOffsetX) * 360.0f;
  for (const Wheel& wheel : wheels) {
    // A zero radius would divide by zero below.
    if (!wheel.wheelTf || wheel.radius == 0.0f) continue;
    wheel.wheelTf->SetLocalEulerAngles({0, 0, degrees / (2.0f * std::numbers::pi_v<float> * wheel.radius)});
  }
}

void RestrictedDrag::UpdateWheels(float nowPosX) {
  // May be called before Start, and initPosX needs the references.
  Find();
  const float offset = nowPosX - initPosX();
  // nowPosX is a world position. Both limits count as inside here, so a toy saved at the end of
  // its rail gets its wheels turned too; beyond them the wheels are left alone.
  if (offset >= minOffsetX && offset <= maxOffsetX) TurnWheels(offset);
}
