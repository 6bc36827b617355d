/*
 * Ties the C++ type of each listed garden toy to a string key, one ToyKit call per type, and keeps
 * no state of its own. The toy headers are included because the template call needs each type by
 * name.
 */
#include "scenes/p004_garden/garden_start_up.h"

#include "scenes/p004_garden/drink_locker.h"
#include "scenes/p004_garden/drink_machine.h"
#include "scenes/p004_garden/polaroid.h"
#include "scenes/p004_garden/seagull.h"
#include "scenes/p004_garden/small_toys.h"
#include "scenes/p004_garden/weather_ball.h"
#include "scenes/shared/toy_kit.h"

// Each key spells its type with a dot for the scope, so P004::CustomActionStove goes under
// "P004.CustomActionStove". The keys are literals: renaming a class leaves its key as it was, and
// changing a key cuts off content that still uses the old one.
void GardenStartUp::Run() {
  ToyKit::RegisterToy<P004::CustomActionDrinkMachine>("P004.CustomActionDrinkMachine");
  ToyKit::RegisterToy<P004::CustomActionDrinkLocker>("P004.CustomActionDrinkLocker");
  ToyKit::RegisterToy<P004::DrinkPageController>("P004.DrinkPageController");
  ToyKit::RegisterToy<P004::DrinkPageItem>("P004.DrinkPageItem");
  ToyKit::RegisterToy<P004::CustomActionPolaroid>("P004.CustomActionPolaroid");
  ToyKit::RegisterToy<P004::CustomActionPhotoFrame>("P004.CustomActionPhotoFrame");
  ToyKit::RegisterToy<P004::CustomActionSeagull>("P004.CustomActionSeagull");
  ToyKit::RegisterToy<P004::ClickSlotSeagullBall>("P004.ClickSlotSeagullBall");
  ToyKit::RegisterToy<P004::ClickSlotGiftBox>("P004.ClickSlotGiftBox");
  ToyKit::RegisterToy<P004::CustomActionParticleBall>("P004.CustomActionParticleBall");
  ToyKit::RegisterToy<P004::CustomActionAfterPlaceFloatingRack>("P004.CustomActionAfterPlaceFloatingRack");
  ToyKit::RegisterToy<P004::CustomActionInteractiveGrass>("P004.CustomActionInteractiveGrass");
  ToyKit::RegisterToy<P004::CustomActionMusicBox>("P004.CustomActionMusicBox");
  ToyKit::RegisterToy<P004::CustomActionStove>("P004.CustomActionStove");
  ToyKit::RegisterToy<P004::CustomActionSwing>("P004.CustomActionSwing");
}
