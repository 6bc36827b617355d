/*
 * Supplies what concrete input modules share: finding the input source, picking the first valid
 * hit, turning an axis into a direction, and moving the hover. HandlePointerExitAndEnter keeps the
 * pointer data's hovered list and pointerEnter in step with the events it sends. The two event
 * data getters build their object at first use and hand out the same one after a reset, so a later
 * call overwrites what an earlier caller still holds.
 */
#include "engine/ui/base_input_module.h"

#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace engine {

bool BaseInputModule::ShouldActivateModule() { return IsActiveAndEnabled() && GetEventSystem(); }

bool BaseInputModule::IsPointerOverGameObject(int pointerId) {
  (void)pointerId;
  return false;
}

EventSystem* BaseInputModule::GetEventSystem() const { return GetComponent<EventSystem>(); }

BaseInput* BaseInputModule::GetInput() {
  if (BaseInput* input = inputOverride_.Get()) return input;
  return GetOrAddComponent<BaseInput>();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const RaycastResult& candidate : candidates)
    if (candidate.gameObject) return candidate;
  return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  // Comparing squares avoids a root: with a dead zone of 0.6, (0.3, 0.4) gives 0.25 < 0.36, so
  // None.
  if (Vector2(x, y).SqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
  // A tie goes to the vertical axis: (0.7, 0.7) is Up.
  if (Mathf::Abs(x) > Mathf::Abs(y)) return x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
  return y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* g1, GameObject* g2) {
  if (!g1 || !g2) return nullptr;
  // Walks up from g1 and tests each ancestor against the whole chain of g2, so the first match is
  // the nearest. Objects in separate trees give nullptr.
  for (Transform* t1 = g1->transform(); t1; t1 = t1->Parent())
    for (Transform* t2 = g2->transform(); t2; t2 = t2->Parent())
      if (t1 == t2) return t1->gameObject();
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& currentPointerData,
                                                GameObject* newEnterTarget) {
  GameObject* oldTarget = currentPointerData.pointerEnter.Get();
  if (!newEnterTarget || !oldTarget) {
    // Copied first: an exit handler may move the hover again.
    std::vector<Ref<GameObject>> hovered = currentPointerData.hovered;
    currentPointerData.hovered.clear();
    for (const Ref<GameObject>& go : hovered)
      ExecuteEvents::Execute(go.Get(), currentPointerData, ExecuteEvents::pointerExitHandler);
    if (!newEnterTarget) {
      currentPointerData.pointerEnter.Reset();
      return;
    }
  }
  if (oldTarget == newEnterTarget) return;

  // With no old target the root is null, so enter events run up to the top of the hierarchy.
  // Moving from A/B/C to A/B/D exits C and enters D; B and A hear nothing.
  GameObject* commonRoot = FindCommonRoot(oldTarget, newEnterTarget);
  if (oldTarget) {
    for (Transform* t = oldTarget->transform(); t; t = t->Parent()) {
      GameObject* go = t->gameObject();
      if (go == commonRoot) break;
      ExecuteEvents::Execute(go, currentPointerData, ExecuteEvents::pointerExitHandler);
      // References to destroyed objects are dropped along with the one just exited.
      std::erase_if(currentPointerData.hovered,
                    [go](const Ref<GameObject>& h) { return !h || h.Get() == go; });
    }
  }
  // Set before the enter events, so their handlers already see the new target.
  currentPointerData.pointerEnter = newEnterTarget;
  for (Transform* t = newEnterTarget->transform(); t; t = t->Parent()) {
    GameObject* go = t->gameObject();
    if (go == commonRoot) break;
    ExecuteEvents::Execute(go, currentPointerData, ExecuteEvents::pointerEnterHandler);
    currentPointerData.hovered.emplace_back(go);
  }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
  if (!axisEventData_) axisEventData_ = std::make_shared<AxisEventData>(GetEventSystem());
  axisEventData_->Reset();
  axisEventData_->moveVector = Vector2(x, y);
  axisEventData_->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
  return *axisEventData_;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  if (!baseEventData_) baseEventData_ = std::make_shared<BaseEventData>(GetEventSystem());
  baseEventData_->Reset();
  return *baseEventData_;
}

}  // namespace engine
