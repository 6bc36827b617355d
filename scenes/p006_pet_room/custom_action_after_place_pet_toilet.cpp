/*
 * Passes the start and end of a placement on to the placed object's own toilet hooks, and picks a
 * random spot for droppings from three markers and the animal's position. It keeps no record of
 * who is on it, so any lasting reaction is up to the hooks.
 */
#include "scenes/p006_pet_room/custom_action_after_place_pet_toilet.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "sandbox/sandbox_object.h"

namespace {

// Uniform in [a, b] taken either way round.
float Between(float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); }

}  // namespace

// With markers at x 2 and 5 and a lower one at y -1, an animal at y 1 gets a spot with x from 2 to
// 5 and y from -1 to 1. A missing marker is replaced by the animal's own coordinate, so with none
// set the spot is the animal's x and y. The markers are read in world space, so the animal's
// position must be too.
engine::Vector3 CustomActionAfterPlacePetToilet::GetRandomShitPos(engine::Vector3 animalPosition) const {
  const engine::Transform* left = shitTsLeft.Get();
  const engine::Transform* right = shitTsRight.Get();
  const engine::Transform* down = shitTsDown.Get();
  const float leftX = left ? left->Position().x : animalPosition.x;
  const float rightX = right ? right->Position().x : animalPosition.x;
  const float downY = down ? down->Position().y : animalPosition.y;
  const float x = Between(leftX, rightX);
  const float y = Between(downY, animalPosition.y);
  return {x, y, 0.0f};
}

void CustomActionAfterPlacePetToilet::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                                  Sandbox::SandboxObject* giver,
                                                                  Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  // An object may carry several such hooks and each is told; one without any is simply left alone.
  for (auto* hook : giver->GetComponents<Sandbox::ICustomActionShit>())
    hook->StartCustomActionShit(receiver, giver, behaviour);
}

void CustomActionAfterPlacePetToilet::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                                Sandbox::SandboxObject* giver,
                                                                Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  for (auto* hook : giver->GetComponents<Sandbox::ICustomActionShit>())
    hook->EndCustomActionShit(receiver, giver, behaviour);
}
