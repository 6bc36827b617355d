/*
 * Plays and stops two bubble effects together, the soap's own and a copy attached to the pet.
 * Entering contact with a pet starts both, creating the pet's copy if it has none. Starting the
 * contact action drops the soap and stops both, as does ending it. The copy is not stored in a
 * field but found by its name under the pet.
 */
#include "scenes/p006_pet_room/custum_action_after_drag_soap.h"

#include "engine/core/game_object.h"
#include "foundation/transform_utility.h"
#include "pets/pet_base.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"

namespace {

engine::ParticleSystem* PetBubbles(Sandbox::SandboxObject* pet) {
  engine::Transform* child =
      pet ? TransformUtility::GetChildByName(pet->transform(), CustumActionAfterDragSoap::kPetBubbles) : nullptr;
  return child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void CustumActionAfterDragSoap::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                         Sandbox::SandboxBehaviour*) {
  Sandbox::SandboxObject* pet = receiver ? receiver->sandboxObject() : nullptr;
  // Objects of another variety can be touched too, but they raise no foam.
  if (pet && pet->variety() == "Pet") PlayParticle(receiver);
}

void CustumActionAfterDragSoap::StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                         Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropWhereItIs(giver, behaviour);
  StopParticle(receiver);
}

void CustumActionAfterDragSoap::PlayParticle(Sandbox::SandboxSlot* receiver) {
  Sandbox::SandboxObject* pet = receiver ? receiver->sandboxObject() : nullptr;
  if (pet == nullptr) return;
  engine::Transform* child = TransformUtility::GetChildByName(pet->transform(), kPetBubbles);
  engine::ParticleSystem* soap = bubbleParticle.Get();
  // Made once per pet and reused at later contacts, so repeated rubbing does not pile up copies.
  if (child == nullptr && soap != nullptr) {
    // The pet's foam sits where its grade's particles do, as it is now; it stays there.
    engine::GameObject* made = engine::Object::Instantiate(soap->gameObject(), pet->transform());
    // PetBubbles searches for exactly this name; under another one the copy would not be found and
    // a new one would be made each time.
    made->SetName(kPetBubbles);
    made->transform()->SetLocalScale(engine::Vector3::One());
    const PetBase* base = pet->GetComponent<PetBase>();
    // Without a PetBase the foam sits at the pet's origin.
    const engine::Vector2 offset = base ? base->OffsetParticle() : engine::Vector2();
    made->transform()->SetLocalPosition({offset.x, offset.y, 0.0f});
  }
  if (engine::ParticleSystem* foam = PetBubbles(pet)) foam->Play(true);
  if (soap) soap->Play(true);
}

void CustumActionAfterDragSoap::StopParticle(Sandbox::SandboxSlot* receiver) {
  // A missing receiver or a pet without foam skips only this half; the soap's own bubbles are
  // still stopped.
  if (engine::ParticleSystem* foam = PetBubbles(receiver ? receiver->sandboxObject() : nullptr)) foam->Stop(true);
  if (engine::ParticleSystem* soap = bubbleParticle.Get()) soap->Stop(true);
}
