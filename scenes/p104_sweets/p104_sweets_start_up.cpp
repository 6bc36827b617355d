/*
 * Ties the behaviour classes of the sweets factory to the strings under which content names them.
 * Run keeps no state and does nothing but register; the toys themselves are made elsewhere, from
 * those names.
 */
#include "scenes/p104_sweets/p104_sweets_start_up.h"

#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p104_sweets/can_add_factory_obj.h"
#include "scenes/p104_sweets/creat_cake.h"
#include "scenes/p104_sweets/creat_cream.h"
#include "scenes/p104_sweets/cup_rotator.h"
#include "scenes/p104_sweets/custom_action_after_click_fruit_adder.h"
#include "scenes/p104_sweets/custom_action_after_place_belt.h"
#include "scenes/p104_sweets/custom_action_after_place_chocolate_river.h"
#include "scenes/p104_sweets/custom_action_after_place_pudding.h"
#include "scenes/p104_sweets/custom_action_click_factorybox.h"
#include "scenes/p104_sweets/dynamic_change_sortingorder.h"
#include "scenes/p104_sweets/fruit_ray_check.h"
#include "scenes/p104_sweets/pack_cake.h"
#include "scenes/shared/toy_kit.h"

void P104SweetsStartUp::Run() {
  // The string is what content is matched against, while the template argument picks the class. A
  // class can therefore be renamed freely as long as its string stays, but a changed string breaks
  // the content that uses it. A new toy needs its own line here.
  ToyKit::RegisterToy<CustomActionAfterPlaceBelt>("CustomActionAfterPlaceBelt");
  ToyKit::RegisterToy<PackCake>("PackCake");
  ToyKit::RegisterToy<CustomActionClickFactorybox>("CustomActionClickFactorybox");
  ToyKit::RegisterToy<CreatCake>("CreatCake");
  ToyKit::RegisterToy<CanAddFactoryObj>("CanAddFactoryObj");
  ToyKit::RegisterToy<CustomActionDragFactoryObj>("CustomActionDragFactoryObj");
  ToyKit::RegisterToy<CreatCream>("CreatCream");
  ToyKit::RegisterToy<CustomActionAfterClickFruitAdder>("CustomActionAfterClickFruitAdder");
  ToyKit::RegisterToy<FruitRayCheck>("FruitRayCheck");
  ToyKit::RegisterToy<CustomActionAfterPlaceChocolateRiver>("CustomActionAfterPlaceChocolateRiver");
  ToyKit::RegisterToy<CustomActionAfterPlacePudding>("CustomActionAfterPlacePudding");
  ToyKit::RegisterToy<CupRotator>("CupRotator");
  ToyKit::RegisterToy<DynamicChangeSortingorder>("DynamicChangeSortingorder");
}
