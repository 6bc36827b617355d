/*
 * Run ties each toy class to the string by which content asks for it, and does nothing else. A
 * class can be renamed freely as long as its string stays, while a changed string no longer
 * matches the content that uses it.
 */
#include "scenes/p006_pet_room/pet_room_play_start_up.h"

#include "scenes/p006_pet_room/custom_action_after_place_podium.h"
#include "scenes/p006_pet_room/custom_action_after_place_seesaw.h"
#include "scenes/p006_pet_room/custom_action_after_place_slider.h"
#include "scenes/p006_pet_room/custom_action_after_place_trampoline.h"
#include "scenes/p006_pet_room/custum_action_after_drag_cat_teaser.h"
#include "scenes/shared/toy_kit.h"

void PetRoomPlayStartUp::Run() {
  ToyKit::RegisterToy<CustumActionAfterDragCatTeaser>("CustumActionAfterDragCatTeaser");
  ToyKit::RegisterToy<CustomActionAfterPlaceSlider>("CustomActionAfterPlaceSlider");
  ToyKit::RegisterToy<CustomActionAfterPlacePodium>("CustomActionAfterPlacePodium");
  ToyKit::RegisterToy<CustomActionAfterPlaceSeesaw>("CustomActionAfterPlaceSeesaw");
  ToyKit::RegisterToy<CustomActionAfterPlaceTrampoline>("CustomActionAfterPlaceTrampoline");
}
