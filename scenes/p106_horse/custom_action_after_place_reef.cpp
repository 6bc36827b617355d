/*
 * Starts a lasting bubble effect when a matching toy is placed and destroys it when that toy
 * leaves. No pointer to the effect is kept between the two hooks: it is given a fixed name, and
 * the leaving hook looks for that name below the toy.
 */
#include "scenes/p106_horse/custom_action_after_place_reef.h"

#include "engine/core/game_object.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"

namespace {

// Both conditions must hold, and the name test is a case-sensitive substring match; a null giver
// gives false, so the hooks need no null check of their own.
bool IsFishHorse(const Sandbox::SandboxObject* giver) {
  return giver && giver->subvariety() == "Horse" && giver->Name().find("FishHorse") != std::string::npos;
}

}  // namespace

void CustomActionAfterPlaceReef::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour*) {
  if (!IsFishHorse(giver)) return;
  engine::Transform* mouth = TransformUtility::GetChildByNameRecursively(giver->transform(), "Mouth");
  engine::GameObject* bubbles =
      Function::PlayParticleOnSandObject(kBubbles, mouth ? mouth : giver->transform(), 100, 0.0f, false);
  if (bubbles) bubbles->SetName(kBubblesName);
}

void CustomActionAfterPlaceReef::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                           Sandbox::SandboxBehaviour*) {
  if (!IsFishHorse(giver)) return;
  if (engine::Transform* bubbles = TransformUtility::GetChildByNameRecursively(giver->transform(), kBubblesName))
    engine::Object::Destroy(bubbles->gameObject());
}
