/*
 * Registers the snowball, ice hole and ice cube components with the toy kit under their kTypeName
 * strings, the names by which content refers to them.
 */
#include "scenes/p102_snow/snowballs_start_up.h"

#include "scenes/p102_snow/ice_cube_custom_action.h"
#include "scenes/p102_snow/ice_hole_custom_action.h"
#include "scenes/p102_snow/snowball_custom_action.h"
#include "scenes/shared/toy_kit.h"

void SnowballsStartUp::Run() {
  ToyKit::RegisterToy<SnowballCustomAction>(SnowballCustomAction::kTypeName);
  ToyKit::RegisterToy<IceHoleCustomAction>(IceHoleCustomAction::kTypeName);
  ToyKit::RegisterToy<IceCubeCustomAction>(IceCubeCustomAction::kTypeName);
}
