/*
 * The effect is created under the receiving slot and then moved to the swimmer's resting point,
 * worked out in that slot's local space.
 */
#include "scenes/p006_pet_room/custum_action_after_swimming_bathtub.h"

#include "engine/core/game_object.h"
#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

void CustumActionAfterSwimmingBathtub::StartCustomActionAfterSwimming(Sandbox::SandboxSlot* receiver,
                                                                      Sandbox::SandboxObject* giver,
                                                                      Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr) return;
  engine::GameObject* bubbles =
      Function::PlayParticleOnSandObject(kBubbles, receiver->transform(), 999, kBubblesSeconds, true);
  if (bubbles == nullptr) return;
  // Where the swimmer's centre rests in the water.
  const engine::Vector2 c = receiver->ClosestLocalPoint(giver, true, false);
  const engine::Vector2 o = giver->configs().swimming.swimmingOffset;
  // The anchor shifts the bubbles sideways to the middle of the swimmer's width. With a = 0.5
  // there is no shift; with a = 0 and w = 2 the term is -(0 - 0.5) * 2, so they move 1 to the
  // right.
  const float w = giver->initialMainSlotExtraRect().width;
  const float a = giver->initialMainSlotExtraAnchor().x;
  bubbles->transform()->SetLocalPosition({c.x + o.x - (a - 0.5f) * w, c.y + o.y, 0.0f});
}
