#include "scenes/p106_horse/horse_stable_start_up.h"

#include "pets/pet_services.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p106_horse/custom_action_after_drag_horse_tool.h"
#include "scenes/p106_horse/custom_action_after_drag_telescopic_shower.h"
#include "scenes/p106_horse/custom_action_after_operate_horse.h"
#include "scenes/p106_horse/forage.h"
#include "scenes/p106_horse/forage_creator.h"
#include "scenes/p106_horse/tack_shelves.h"
#include "scenes/shared/toy_kit.h"

void HorseStableStartUp::Run() {
  ToyKit::RegisterToy<CustomActionAfterOperateHorse>("CustomActionAfterOperateHorse");
  ToyKit::RegisterToy<CustomActionAfterDragHorseTool>("CustomActionAfterDragHorseTool");
  ToyKit::RegisterToy<CustomActionAfterDragTelescopicShower>("CustomActionAfterDragTelescopicShower");
  ToyKit::RegisterToy<ForageCreator>("ForageCreator");
  ToyKit::RegisterToy<Forage>("Forage");
  ToyKit::RegisterToy<CustomActionAfterPlaceStandContainer>("CustomActionAfterPlaceStandContainer");
  ToyKit::RegisterToy<CustomActionAfterPlaceSaddleShelf>("CustomActionAfterPlaceSaddleShelf");
  ToyKit::RegisterToy<CustomActionAfterPlaceLanyardShelf>("CustomActionAfterPlaceLanyardShelf");
  PetServices::horseTryToCreateShit = [](Sandbox::SandboxObject& horse) {
    if (auto* needs = horse.GetComponent<CustomActionAfterOperateHorse>()) needs->TryToCreateShit();
  };
}
