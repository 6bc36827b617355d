/*
 * Ties the market's component types to the names they are known by, each name string being spelled
 * exactly like its class. The types go through ToyKit, except for the elevator button, which goes
 * straight to the engine's component registry behind a lookup. Run keeps no state of its own, so
 * what a further call does depends on what the registries already hold.
 */
#include "scenes/p151_market/market_start_up.h"

#include "engine/core/component_registry.h"
#include "scenes/p151_market/custom_action_after_click_gift_bag.h"
#include "scenes/p151_market/custom_action_after_click_microwave_oven.h"
#include "scenes/p151_market/custom_action_after_drag_plastic_bag.h"
#include "scenes/p151_market/bath_ball.h"
#include "scenes/p151_market/custom_action_after_operate_prize_wheel.h"
#include "scenes/p151_market/custom_action_after_operate_wash_basin.h"
#include "scenes/p151_market/custom_action_after_place_packing_table.h"
#include "scenes/p151_market/custom_action_after_place_piled_tray.h"
#include "scenes/p151_market/custom_action_after_place_plastic_bag_box.h"
#include "scenes/p151_market/custom_action_contact_canner.h"
#include "scenes/p151_market/custom_action_elevator.h"
#include "scenes/p151_market/custom_action_pick_up_coffee.h"
#include "scenes/p151_market/elevator_button.h"
#include "scenes/p151_market/play_skeleton_animation_after_place.h"
#include "scenes/shared/toy_kit.h"

// The market's test fixtures call this in their constructors, once per test, so it has to bear
// being run repeatedly in one process. A new toy of this page needs its header included above and
// a line here.
void MarketStartUp::Run() {
  ToyKit::RegisterToy<CustomActionElevator>("CustomActionElevator");
  ToyKit::RegisterToy<CustomActionAfterOperatePrizeWheel>("CustomActionAfterOperatePrizeWheel");
  ToyKit::RegisterToy<CustomActionAfterOperateWashBasin>("CustomActionAfterOperateWashBasin");
  ToyKit::RegisterToy<BathBall>("BathBall");
  ToyKit::RegisterToy<WashBasinHelper>("WashBasinHelper");
  ToyKit::RegisterToy<CustomActionAfterClickMicrowaveOven>("CustomActionAfterClickMicrowaveOven");
  ToyKit::RegisterToy<CustomActionAfterPlacePackingTable>("CustomActionAfterPlacePackingTable");
  ToyKit::RegisterToy<CustomActionAfterClickGiftBag>("CustomActionAfterClickGiftBag");
  ToyKit::RegisterToy<CustomActionContactCanner>("CustomActionContactCanner");
  ToyKit::RegisterToy<CustomActionPickUpCoffee>("CustomActionPickUpCoffee");
  ToyKit::RegisterToy<CustomActionAfterPlacePiledTray>("CustomActionAfterPlacePiledTray");
  ToyKit::RegisterToy<CustomActionAfterPlacePlasticBagBox>("CustomActionAfterPlacePlasticBagBox");
  ToyKit::RegisterToy<CustomActionAfterDragPlasticBag>("CustomActionAfterDragPlasticBag");
  ToyKit::RegisterToy<PlaySkeletonAnimationAfterPlace>("PlaySkeletonAnimationAfterPlace");
  ToyKit::RegisterToy<CustomActionElevatorP151>("CustomActionElevatorP151");
  // The name is looked up first, so a second Run leaves the first registration of the button in
  // place instead of adding it again.
  if (!engine::ComponentRegistry::Find("ElevatorButton")) engine::ComponentRegistry::Register<ElevatorButton>("ElevatorButton");
}
