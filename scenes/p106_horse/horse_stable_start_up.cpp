/*
 * Fills the registries that connect names in content with C++ classes, and installs one callback
 * for the pet code. Run has to come before any content that uses these names is loaded. It creates
 * no toys itself; it only makes their types known.
 */
#include "scenes/p106_horse/horse_stable_start_up.h"

#include "engine/anim/state_machine_behaviour.h"
#include "pets/pet_services.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p106_horse/custom_action_after_drag_horse_tool.h"
#include "scenes/p106_horse/custom_action_after_drag_telescopic_shower.h"
#include "scenes/p106_horse/custom_action_after_operate_horse.h"
#include "scenes/p106_horse/forage.h"
#include "scenes/p106_horse/custom_action_after_place_p106_podium.h"
#include "scenes/p106_horse/custom_action_after_place_reef.h"
#include "scenes/p106_horse/custom_action_after_place_trophy.h"
#include "scenes/p106_horse/forage_creator.h"
#include "scenes/p106_horse/little_tips_custom_action.h"
#include "scenes/p106_horse/multi_sound_events_manager.h"
#include "scenes/p106_horse/railing_custom_action.h"
#include "scenes/p106_horse/stand_chair_custom_action.h"
#include "scenes/p106_horse/surprise_tree_door.h"
#include "scenes/p106_horse/tack_shelves.h"
#include "scenes/shared/toy_kit.h"

void HorseStableStartUp::Run() {
  // The string is the key that content refers to, independent of the C++ name. Renaming a class is
  // harmless as long as its string stays the same.
  ToyKit::RegisterToy<CustomActionAfterOperateHorse>("CustomActionAfterOperateHorse");
  ToyKit::RegisterToy<CustomActionAfterDragHorseTool>("CustomActionAfterDragHorseTool");
  ToyKit::RegisterToy<CustomActionAfterDragTelescopicShower>("CustomActionAfterDragTelescopicShower");
  ToyKit::RegisterToy<ForageCreator>("ForageCreator");
  // The rack looks for this component on each prefab it makes; a forage without it would never
  // join the rack's list and so never be evicted.
  ToyKit::RegisterToy<Forage>("Forage");
  ToyKit::RegisterToy<CustomActionAfterPlaceStandContainer>("CustomActionAfterPlaceStandContainer");
  ToyKit::RegisterToy<CustomActionAfterPlaceSaddleShelf>("CustomActionAfterPlaceSaddleShelf");
  ToyKit::RegisterToy<CustomActionAfterPlaceLanyardShelf>("CustomActionAfterPlaceLanyardShelf");
  ToyKit::RegisterToy<CustomActionAfterPlaceP106Podium>("CustomActionAfterPlaceP106Podium");
  ToyKit::RegisterToy<CustomActionAfterClickTreeDoor>("CustomActionAfterClickTreeDoor");
  ToyKit::RegisterToy<CustomActionAfterContactKey>("CustomActionAfterContactKey");
  ToyKit::RegisterToy<CustomActionAfterPlaceVentilationDuct>("CustomActionAfterPlaceVentilationDuct");
  // The key spells the namespace with dots, unlike the C++ qualifier, and has to match the content
  // exactly.
  ToyKit::RegisterToy<Runtime::P106::StandChairCustomAction>("Runtime.P106.StandChairCustomAction");
  ToyKit::RegisterToy<CustomActionAfterPlaceReef>("CustomActionAfterPlaceReef");
  ToyKit::RegisterToy<CustomActionAfterPlaceTrophy>("CustomActionAfterPlaceTrophy");
  ToyKit::RegisterToy<RailingCustomAction>("RailingCustomAction");
  ToyKit::RegisterToy<LittleTipsCustomAction>("LittleTipsCustomAction");
  ToyKit::RegisterToy<MultiSoundEventsManager>("MultiSoundEventsManager");
  // Works without a MultiSoundEventsManager in the scene: the water still turns on and off, just
  // silently.
  ToyKit::RegisterToy<SinkTap>("SinkTap");
  // A behaviour of an animation state machine, not a component on an object, so it goes into a
  // different registry.
  engine::StateMachineBehaviourRegistry::Register<TreeDoorLookBehaviour>("TreeDoorLookBehaviour");
  // The shower's head takes its pointer events itself.
  ToyKit::RegisterToy<Sandbox::SandboxDragTrigger>("SandboxDragTrigger");
  // The hook lets pet code reach the stable's component without depending on its class. It
  // captures nothing, so it may outlive any scene, and a horse lacking the component is passed
  // over.
  PetServices::horseTryToCreateShit = [](Sandbox::SandboxObject& horse) {
    if (auto* needs = horse.GetComponent<CustomActionAfterOperateHorse>()) needs->TryToCreateShit();
  };
}
