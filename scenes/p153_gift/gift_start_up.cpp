#include "scenes/p153_gift/gift_start_up.h"

#include "scenes/p153_gift/gift_balloon.h"
#include "scenes/p153_gift/gift_wrapping.h"
#include "scenes/p153_gift/post_box.h"
#include "scenes/shared/toy_kit.h"

void GiftStartUp::Run() {
  ToyKit::RegisterToy<WrappingPaperRack>("WrappingPaperRack");
  ToyKit::RegisterToy<CustomActionAfterDragWrapper>("CustomActionAfterDragWrapper");
  ToyKit::RegisterToy<WrappedBox>("WrappedBox");
  ToyKit::RegisterToy<CustomActionAfterDragRibbon>("CustomActionAfterDragRibbon");
  ToyKit::RegisterToy<CustomActionAfterPlacePostBox>("CustomActionAfterPlacePostBox");
  ToyKit::RegisterToy<CustomActionBlowUpBalloon>("CustomActionBlowUpBalloon");
  ToyKit::RegisterToy<GiftBalloon>("GiftBalloon");
}
