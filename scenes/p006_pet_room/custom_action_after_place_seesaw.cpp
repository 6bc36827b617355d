/*
 * Weighs both seats whenever a place starts or ends and tweens the board to the matching tilt.
 * Both hooks go through Weigh, which turns the slots' contents into a state, and SetSeesawState,
 * which turns that state into an angle. While the tween runs, its updates call FollowBoard, which
 * copies the board's rotation to the graph and straightens the seats.
 */
#include "scenes/p006_pet_room/custom_action_after_place_seesaw.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tween_shortcuts.h"
#include "sandbox/sandbox_object.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

void CustomActionAfterPlaceSeesaw::Start() {
  // There is no editor in the game, so the labels are never shown.
  for (const engine::Ref<engine::TextMesh>& label : {leftText, rightText})
    if (engine::TextMesh* text = label.Get()) text->gameObject()->SetActive(false);
}

void CustomActionAfterPlaceSeesaw::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  SetSeesawState(Weigh());
}

void CustomActionAfterPlaceSeesaw::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour*) {
  SetSeesawState(Weigh(giver));
}

int CustomActionAfterPlaceSeesaw::Weigh(const SandboxSlot* slot, const SandboxObject* leaving) {
  if (slot == nullptr) return 0;
  int weight = 0;
  for (const engine::Ref<SandboxObject>& held : slot->objects()) {
    const SandboxObject* obj = held.Get();
    if (obj == nullptr || obj == leaving) continue;
    const engine::Rect& rect = obj->initialMainSlotRect();
    // Rounded up per object before adding: two objects of 1.2 each count 2 + 2 = 4, not 3.
    weight += static_cast<int>(std::ceil(rect.width * rect.height * obj->configs().property.density));
  }
  return weight;
}

CustomActionAfterPlaceSeesaw::SeesawState CustomActionAfterPlaceSeesaw::Weigh(const SandboxObject* leaving) {
  const int left = Weigh(leftSlot.Get(), leaving);
  const int right = Weigh(rightSlot.Get(), leaving);
  SetText(leftText.Get(), left);
  SetText(rightText.Get(), right);
  if (left > right) return SeesawState::Left;
  if (right > left) return SeesawState::Right;
  return SeesawState::Middle;
}

void CustomActionAfterPlaceSeesaw::SetText(engine::TextMesh* label, int weight) {
  // Start deactivates the labels, so from then on this leaves them unwritten unless something
  // activates them again.
  if (label != nullptr && label->gameObject()->ActiveSelf()) label->SetText(std::to_string(weight));
}

void CustomActionAfterPlaceSeesaw::SetSeesawState(SeesawState state) {
  _seesawState = state;
  // The previous tilt has to go first, or two tweens would drive the same rotation when objects
  // come and go quickly.
  if (_tween.IsActive()) _tween.Kill();
  engine::Transform* turning = board.Get();
  if (turning == nullptr) return;
  // With the default slope of 15, a heavier left seat gives 15 about z, a heavier right seat -15
  // and equal weights 0.
  const float angle = state == SeesawState::Left ? slopeAngle : state == SeesawState::Right ? -slopeAngle : 0.0f;
  engine::Ref<CustomActionAfterPlaceSeesaw> self = this;
  _tween = engine::DOLocalRotate(turning, {0, 0, angle}, animationDuration);
  _tween.OnUpdate([self] {
    if (CustomActionAfterPlaceSeesaw* seesaw = self.Get()) seesaw->FollowBoard();
  });
}

void CustomActionAfterPlaceSeesaw::FollowBoard() {
  const engine::Transform* turning = board.Get();
  if (turning == nullptr) return;
  if (engine::Transform* graph = boardGraph.Get()) graph->SetLocalEulerAngles(turning->LocalEulerAngles());
  // This sets the world rotation, so a tilt inherited from a turning parent is cancelled on every
  // update.
  for (const engine::Ref<SandboxSlot>& seat : {leftSlot, rightSlot})
    if (SandboxSlot* s = seat.Get()) s->transform()->SetRotation(engine::Quaternion::Identity());
}
