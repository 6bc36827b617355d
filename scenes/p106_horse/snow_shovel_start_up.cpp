/*
 * Binds the shovel's behaviour class to its kTypeName through the toy kit.
 */
#include "scenes/p106_horse/snow_shovel_start_up.h"

#include "scenes/p106_horse/snow_tool_custom_action.h"
#include "scenes/shared/toy_kit.h"

void SnowShovelStartUp::Run() { ToyKit::RegisterToy<SnowToolCustomAction>(SnowToolCustomAction::kTypeName); }
