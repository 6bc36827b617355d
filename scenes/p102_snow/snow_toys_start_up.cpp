#include "scenes/p102_snow/snow_toys_start_up.h"

#include "scenes/p102_snow/snow_page_shelf.h"
#include "scenes/shared/toy_kit.h"

void SnowToysStartUp::Run() {
  ToyKit::RegisterToy<SnowPageController>(SnowPageController::kTypeName);
  ToyKit::RegisterToy<SnowPageItem>(SnowPageItem::kTypeName);
  ToyKit::RegisterToy<SnowPageCustomAction>(SnowPageCustomAction::kTypeName);
  ToyKit::RegisterToy<SnowShelfCustomAction>(SnowShelfCustomAction::kTypeName);
}
