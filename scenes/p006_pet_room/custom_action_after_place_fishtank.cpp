/*
 * Keeps a list of the objects in the tank and runs one routine that bobs them for as long as they
 * are listed. An entering object's own fish-tank hooks run first, then its sound is played and it
 * joins the list; on leaving, its hooks run before it is taken off. The routine works on the same
 * list through a pointer, so additions and removals reach it directly.
 */
#include "scenes/p006_pet_room/custom_action_after_place_fishtank.h"

#include "dolls/deployers_generator.h"
#include "engine/core/game_object.h"
#include "pets/pet_base.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"

void CustomActionAfterPlaceFishtank::Start() {
  _sandboxObject = GetComponent<Sandbox::SandboxObject>();
  StartCoroutine(WaterBobbing::Run(_sandboxObject, &_upDownObjects,
                                   [](Sandbox::SandboxObject& obj, float s, engine::Vector2 saved) {
                                     // The height is computed from the saved one and not from the
                                     // last frame's, so errors don't add up: s at 0 gives the
                                     // saved height, s at 1 one amplitude above it. The current x
                                     // is kept, so a sideways move isn't undone.
                                     obj.SetLocalPosition({obj.localPosition().x, saved.y + WaterBobbing::kAmplitude * s});
                                   }));
}

const char* CustomActionAfterPlaceFishtank::EntrySound(const Sandbox::SandboxObject& giver) {
  const std::string& variety = giver.variety();
  if (variety == "Animal" || variety == "Adult") return kLivelySound;
  if (variety == "Pet") {
    const PetBase* pet = giver.GetComponent<PetBase>();
    // An egg, or a pet without its pet component, falls through to the plain splash.
    if (pet && pet->petGrade() != Sandbox::PetGrade::Egg) return kLivelySound;
  }
  return kPlainSound;
}

void CustomActionAfterPlaceFishtank::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                                 Sandbox::SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  // A hook may destroy the object, which the bare pointer wouldn't reveal. The reference does, and
  // the sound and the bobbing are then skipped.
  engine::Ref<Sandbox::SandboxObject> kept(giver);
  for (auto* hook : giver->GetComponents<Sandbox::ICustomActionAfterPlaceFishtank>())
    hook->StartCustomActionAfterPlaceFishtank(receiver, giver, behaviour);
  if (!kept) return;
  ToyKit::PlayAtSounds(giver->transform(), EntrySound(*giver));
  if (giver->variety() == "Adult") {
    Sandbox::SandboxSlot* main = giver->mainSlot();
    auto* generator = main ? main->GetComponent<DeployersGenerator>() : nullptr;
    if (generator && generator->IsFromList()) generator->SetIsFromList(false);
  }
  WaterBobbing::Add(_upDownObjects, giver);
}

void CustomActionAfterPlaceFishtank::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                               Sandbox::SandboxObject* giver,
                                                               Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  engine::Ref<Sandbox::SandboxObject> kept(giver);
  for (auto* hook : giver->GetComponents<Sandbox::ICustomActionAfterPlaceFishtank>())
    hook->EndCustomActionAfterPlaceFishtank(receiver, giver, behaviour);
  // Passes the reference's pointer, so an object destroyed by its own hooks arrives here as null
  // and not as a stale address.
  WaterBobbing::Remove(_upDownObjects, kept.Get());
}
