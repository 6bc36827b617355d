/*
 * Registers the scene's toy classes under their kTypeName strings, components with the toy kit and
 * animator behaviours with the engine's own registry.
 */
#include "scenes/p102_snow/snow_toys_start_up.h"

#include "engine/anim/state_machine_behaviour.h"
#include "scenes/p102_snow/bg_movement.h"
#include "scenes/p102_snow/snow_cannon.h"
#include "scenes/p102_snow/snow_page_shelf.h"
#include "scenes/p102_snow/yeti.h"
#include "scenes/shared/toy_kit.h"

void SnowToysStartUp::Run() {
  // Content refers to a class by this string, so changing a kTypeName cuts off the content that
  // still uses the old one.
  ToyKit::RegisterToy<BGmovement>(BGmovement::kTypeName);
  ToyKit::RegisterToy<SnowPageController>(SnowPageController::kTypeName);
  ToyKit::RegisterToy<SnowPageItem>(SnowPageItem::kTypeName);
  ToyKit::RegisterToy<SnowPageCustomAction>(SnowPageCustomAction::kTypeName);
  ToyKit::RegisterToy<SnowShelfCustomAction>(SnowShelfCustomAction::kTypeName);
  ToyKit::RegisterToy<SnowCannonCustomAction>(SnowCannonCustomAction::kTypeName);
  ToyKit::RegisterToy<CannonBalloonCustomAction>(CannonBalloonCustomAction::kTypeName);
  // State machine behaviours have a separate registry, so this class and YetiAnimatorBehaviour do
  // not go through ToyKit.
  engine::StateMachineBehaviourRegistry::Register<CannonClickAnimationBehaviour>(CannonClickAnimationBehaviour::kTypeName);
  ToyKit::RegisterToy<YetiCustomAction>(YetiCustomAction::kTypeName);
  engine::StateMachineBehaviourRegistry::Register<YetiAnimatorBehaviour>(YetiAnimatorBehaviour::kTypeName);
}
