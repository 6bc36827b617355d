/*
 * Run does two separate things: it registers the room's toy classes under their content names,
 * then installs the function through which pet code asks where a dropping should land. That
 * function ties the general pet services to this room's toilet class, so the services can be
 * called without naming the class.
 */
#include "scenes/p006_pet_room/pet_room_start_up.h"

#include "pets/pet_services.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p006_pet_room/custom_action_after_drag_catmint.h"
#include "scenes/p006_pet_room/custom_action_after_place_catmint.h"
#include "scenes/p006_pet_room/custom_action_after_place_fishtank.h"
#include "scenes/p006_pet_room/custom_action_after_place_pet_toilet.h"
#include "scenes/p006_pet_room/custum_action_after_drag_soap.h"
#include "scenes/p006_pet_room/custum_action_after_place_shake.h"
#include "scenes/p006_pet_room/custum_action_after_place_towel.h"
#include "scenes/p006_pet_room/custum_action_after_swimming_bathtub.h"
#include "scenes/p006_pet_room/custum_action_after_swimming_pool.h"
#include "scenes/p006_pet_room/custum_action_cat_shovel.h"
#include "scenes/p006_pet_room/custum_action_drag_liquid_food.h"
#include "scenes/p006_pet_room/custum_action_pet_sketch.h"
#include "scenes/p006_pet_room/door_action_after_click_slot.h"
#include "scenes/p006_pet_room/pet_catmint_basin.h"
#include "scenes/p006_pet_room/play_particle_on_enable.h"
#include "scenes/p006_pet_room/surprise_box.h"
#include "scenes/shared/sculpture_state.h"
#include "scenes/shared/toy_kit.h"

// The strings must stay exactly as content spells them. Both "Custom" and "Custum" occur as
// prefixes, so a new entry has to copy its class's own spelling; a tidied one would register a
// name that content does not use.
void PetRoomStartUp::Run() {
  // This class comes from the shared scenes, but the pool's sculpture1State setting refers to one,
  // so its name is needed here as well.
  ToyKit::RegisterToy<SculptureState>("SculptureState");
  ToyKit::RegisterToy<CustomActionAfterPlaceFishtank>("CustomActionAfterPlaceFishtank");
  ToyKit::RegisterToy<CustumActionAfterSwimmingPool>("CustumActionAfterSwimmingPool");
  ToyKit::RegisterToy<CustomActionAfterPlacePetToilet>("CustomActionAfterPlacePetToilet");
  ToyKit::RegisterToy<CustumActionCatShovel>("CustumActionCatShovel");
  ToyKit::RegisterToy<CustumActionDragLiquidFood>("CustumActionDragLiquidFood");
  ToyKit::RegisterToy<CustomActionAfterDragCatmint>("CustomActionAfterDragCatmint");
  ToyKit::RegisterToy<CustomActionAfterPlaceCatmint>("CustomActionAfterPlaceCatmint");
  ToyKit::RegisterToy<PetCatmintBasin>("PetCatmintBasin");
  ToyKit::RegisterToy<CustumActionAfterSwimmingBathtub>("CustumActionAfterSwimmingBathtub");
  ToyKit::RegisterToy<CustumActionAfterDragSoap>("CustumActionAfterDragSoap");
  ToyKit::RegisterToy<CustumActionAfterPlaceTowel>("CustumActionAfterPlaceTowel");
  ToyKit::RegisterToy<CustumActionAfterPlaceShake>("CustumActionAfterPlaceShake");
  ToyKit::RegisterToy<SurpriseBox>("SurpriseBox");
  ToyKit::RegisterToy<DoorActionAfterClickSlot>("DoorActionAfterClickSlot");
  ToyKit::RegisterToy<CustumActionPetSketch>("CustumActionPetSketch");
  ToyKit::RegisterToy<PlayParticleOnEnable>("PlayParticleOnEnable");
  // The function captures nothing and looks the toilet up anew on each call, so it holds no
  // pointer to an object that may since be gone. Running this again merely installs the same
  // function once more.
  PetServices::getRandomShitPos = [](Sandbox::SandboxSlot& toilet,
                                     engine::Vector3 from) -> std::optional<engine::Vector3> {
    // The toilet component sits on the object that owns the slot, not on the slot itself.
    Sandbox::SandboxObject* owner = toilet.sandboxObject();
    auto* pot = owner ? owner->GetComponent<CustomActionAfterPlacePetToilet>() : nullptr;
    // An empty result tells the caller that this slot has no such toilet behind it, which differs
    // from any real position, the origin included.
    if (pot == nullptr) return std::nullopt;
    return pot->GetRandomShitPos(from);
  };
}
