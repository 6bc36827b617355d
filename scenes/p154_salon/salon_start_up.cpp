/*
 * Run ties the salon's component classes to the names by which they are looked up, and fills two
 * function hooks in PetServices. Through these hooks the feeding code can ask a dog about its
 * droppings without including the salon's dog class. The hooks are static and shared, so a later
 * assignment elsewhere would replace them.
 */
#include "scenes/p154_salon/salon_start_up.h"

#include "pets/pet_services.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "scenes/p154_salon/custom_action_after_drag_telescopic_shower1.h"
#include "scenes/p154_salon/custom_action_after_operate_dog.h"
#include "scenes/p154_salon/custom_action_photo_booth.h"
#include "scenes/p154_salon/custom_action_shampoo_chair.h"
#include "scenes/p154_salon/custum_action_after_drag_p154_hair_tool.h"
#include "scenes/p154_salon/salon_small_toys.h"
#include "scenes/shared/toy_kit.h"

void SalonStartUp::Run() {
  // The string must match the component name used in content exactly, odd spellings included, as
  // in "CustumActionAfterDragP154HairTool" below.
  ToyKit::RegisterToy<CustomActionPhotoBooth>("CustomActionPhotoBooth");
  ToyKit::RegisterToy<CustomActionAfterOperateDog>("CustomActionAfterOperateDog");
  ToyKit::RegisterToy<CustomActionShampooChair>("CustomActionShampooChair");
  ToyKit::RegisterToy<CustumActionAfterDragP154HairTool>("CustumActionAfterDragP154HairTool");
  ToyKit::RegisterToy<CustomActionAfterDragP154Towel>("CustomActionAfterDragP154Towel");
  ToyKit::RegisterToy<CustomActionAfterPlaceCard>("CustomActionAfterPlaceCard");
  ToyKit::RegisterToy<CustomActionAfterPlacePhotoFrame>("CustomActionAfterPlacePhotoFrame");
  ToyKit::RegisterToy<CustomActionAfterClickAdvertising>("CustomActionAfterClickAdvertising");
  ToyKit::RegisterToy<CustomActionAfterDragTelescopicShower1>("CustomActionAfterDragTelescopicShower1");
  // The shower's head takes its pointer events itself.
  ToyKit::RegisterToy<Sandbox::SandboxDragTrigger>("SandboxDragTrigger");
  // The animals' feeding asks the dog whether it is pooping and counts its meals.
  PetServices::dogShitting = [](Sandbox::SandboxObject& dog) {
    // An animal without this component counts as not pooping, so it is not refused food for that
    // reason.
    auto* grooming = dog.GetComponent<CustomActionAfterOperateDog>();
    return grooming != nullptr && grooming->Shitting();
  };
  PetServices::dogTryToCreateShit = [](Sandbox::SandboxObject& dog) {
    // For an animal without the component the meal is simply not counted.
    if (auto* grooming = dog.GetComponent<CustomActionAfterOperateDog>()) grooming->TryToCreateShit();
  };
}
