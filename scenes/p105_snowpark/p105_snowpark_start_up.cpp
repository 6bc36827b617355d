/*
 * Registers the park's toy components, each under the text name by which content files refer to
 * it, in one run of RegisterToy calls. Run takes no input and keeps no state of its own. It
 * belongs before the loading of content that uses these names, since the registration is what
 * links a name to its class.
 */
#include "scenes/p105_snowpark/p105_snowpark_start_up.h"

#include "scenes/p105_snowpark/custom_action_after_place_cablepost.h"
#include "scenes/p105_snowpark/custom_action_after_place_carriage.h"
#include "scenes/p105_snowpark/custom_action_alpine_skiing.h"
#include "scenes/p105_snowpark/custom_action_doll_machine.h"
#include "scenes/p105_snowpark/custom_action_sun_flying.h"
#include "scenes/p105_snowpark/ferrissheel_rotate.h"
#include "scenes/p105_snowpark/marshmallow_machine.h"
#include "scenes/p105_snowpark/park_camera.h"
#include "scenes/p105_snowpark/bar_desk.h"
#include "scenes/p105_snowpark/card_swiper.h"
#include "scenes/p105_snowpark/dining_car.h"
#include "scenes/p105_snowpark/ski_shop.h"
#include "scenes/p105_snowpark/ski_props.h"
#include "scenes/shared/toy_kit.h"

void P105SnowParkStartUp::Run() {
  // The class and its text are written separately and nothing here ties them together: renaming a
  // class leaves the text as it is, and the text must stay what the content files use.
  ToyKit::RegisterToy<FerrissheelRotate>("FerrissheelRotate");
  ToyKit::RegisterToy<CustomActionAfterPlaceCablepost>("CustomActionAfterPlaceCablepost");
  ToyKit::RegisterToy<CustomActionAfterPlaceCarriage>("CustomActionAfterPlaceCarriage");
  ToyKit::RegisterToy<CustomActionSunFlying>("CustomActionSunFlying");
  ToyKit::RegisterToy<CustomActionDollMachine>("CustomActionDollMachine");
  ToyKit::RegisterToy<CustomActionAlpineSkiing>("CustomActionAlpineSkiing");
  ToyKit::RegisterToy<SkiProps>("SkiProps");
  ToyKit::RegisterToy<CustomActionP105Camera>("CustomActionP105Camera");
  ToyKit::RegisterToy<CustomActionPhotoPlate>("CustomActionPhotoPlate");
  ToyKit::RegisterToy<CustomActionSceneMagazine>("CustomActionSceneMagazine");
  ToyKit::RegisterToy<CustomActionSpecialSnowBall>("CustomActionSpecialSnowBall");
  ToyKit::RegisterToy<CustomMarshmallmachine>("CustomMarshmallmachine");
  ToyKit::RegisterToy<CustomActionMarshmallow>("CustomActionMarshmallow");
  ToyKit::RegisterToy<CustomActionMarshmallowStick>("CustomActionMarshmallowStick");
  ToyKit::RegisterToy<CustomActionMarshmallowFood>("CustomActionMarshmallowFood");
  ToyKit::RegisterToy<CustomActionAfterPlaceSkiingShelf>("CustomActionAfterPlaceSkiingShelf");
  ToyKit::RegisterToy<CustomActionAfterPlaceSkiingBoard>("CustomActionAfterPlaceSkiingBoard");
  ToyKit::RegisterToy<CustomActionAfterPlaceSkiingContainer>("CustomActionAfterPlaceSkiingContainer");
  ToyKit::RegisterToy<CustomActionDinningCar>("CustomActionDinningCar");
  // For the two types in the P105 namespace the text has a dot where C++ has a double colon:
  // P105::CustomActionCash is registered as P105.CustomActionCash.
  ToyKit::RegisterToy<P105::CustomActionCardSwiper>("P105.CustomActionCardSwiper");
  ToyKit::RegisterToy<P105::CustomActionCash>("P105.CustomActionCash");
  ToyKit::RegisterToy<AssociatedDisplay>("AssociatedDisplay");
  ToyKit::RegisterToy<ClickBarDeskBalloon>("ClickBarDeskBalloon");
}
