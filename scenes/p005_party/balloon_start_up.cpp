/*
 * Registers the two balloon toy components with ToyKit, each under a string equal to its class
 * name.
 */
#include "scenes/p005_party/balloon_start_up.h"

#include "scenes/p005_party/click_slot_balloon.h"
#include "scenes/p005_party/custom_action_after_drag_balloon.h"
#include "scenes/shared/toy_kit.h"

void BalloonStartUp::Run() {
  ToyKit::RegisterToy<CustomActionAfterDragBalloon>("CustomActionAfterDragBalloon");
  ToyKit::RegisterToy<ClickSlotBalloon>("ClickSlotBalloon");
}
