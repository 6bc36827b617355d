/*
 * Ties type names to the classes behind them, so that toys and the clock's animator behaviour can
 * be created by name. Run has to come before content that uses these names is loaded.
 */
#include "scenes/p003_bedroom/bedroom_start_up.h"

#include "scenes/p003_bedroom/bedroom_small_toys.h"
#include "scenes/p003_bedroom/clock_hands_behaviour.h"
#include "scenes/p003_bedroom/custom_action_after_drag_tissue.h"
#include "scenes/p003_bedroom/custom_action_after_place_tissue_box.h"
#include "scenes/p003_bedroom/custum_action_after_drag_hair_tool.h"
#include "scenes/p003_bedroom/custum_action_after_place_ashbin.h"
#include "scenes/p003_bedroom/makeup_remover.h"
#include "scenes/p003_bedroom/star_manager.h"
#include "scenes/shared/toy_kit.h"

void BedroomStartUp::Run() {
  // Each string repeats its class name letter for letter, with "Custum" and "Custom" both in use,
  // so a spelling changed on one side only breaks the match.
  ToyKit::RegisterToy<CustumActionAfterPlaceAshbin>("CustumActionAfterPlaceAshbin");
  ToyKit::RegisterToy<CustumActionAfterDragHairTool>("CustumActionAfterDragHairTool");
  ToyKit::RegisterToy<CustomActionAfterDragTissue>("CustomActionAfterDragTissue");
  ToyKit::RegisterToy<CustomActionAfterPlaceTissueBox>("CustomActionAfterPlaceTissueBox");
  ToyKit::RegisterToy<MakeupRemover>("MakeupRemover");
  ToyKit::RegisterToy<ClickClock>("ClickClock");
  ToyKit::RegisterToy<ClickToTrackYQ>("ClickToTrackYQ");
  ToyKit::RegisterToy<CustomActionAfterPlaceToyHorse>("CustomActionAfterPlaceToyHorse");
  ToyKit::RegisterToy<CustomActionDragAndChangeSprite>("CustomActionDragAndChangeSprite");
  ToyKit::RegisterToy<CustumActionCandle>("CustumActionCandle");
  ToyKit::RegisterToy<OpenedQuilt>("OpenedQuilt");
  ToyKit::RegisterToy<StarManager>("StarManager");
  // Goes to a separate registry because it is attached to an animator state and not to an object
  // as a component.
  engine::StateMachineBehaviourRegistry::Register<ClockHandsBehaviour>(ClockHandsBehaviour::kTypeName);
}
