/*
 * Run binds each toy class of the scene to the string by which content files name it, then does
 * the same for three engine physics components. The strings are a contract with the content:
 * renaming a class in code must leave its string as it is.
 */
#include "scenes/p153_gift/gift_start_up.h"

#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "scenes/p153_gift/barbie_dress.h"
#include "scenes/p153_gift/gift_balloon.h"
#include "scenes/p153_gift/gift_small_toys.h"
#include "scenes/p153_gift/gift_wrapping.h"
#include "scenes/p153_gift/post_box.h"
#include "scenes/p153_gift/sea_ball_pool.h"
#include "scenes/shared/toy_kit.h"

void GiftStartUp::Run() {
  // The wrapping toys work as a set: the rack looks for CustomActionAfterDragWrapper on the sheet
  // it instantiates, and the sheet looks for WrappedBox on the box it creates.
  ToyKit::RegisterToy<WrappingPaperRack>("WrappingPaperRack");
  ToyKit::RegisterToy<CustomActionAfterDragWrapper>("CustomActionAfterDragWrapper");
  ToyKit::RegisterToy<WrappedBox>("WrappedBox");
  ToyKit::RegisterToy<CustomActionAfterDragRibbon>("CustomActionAfterDragRibbon");
  ToyKit::RegisterToy<CustomActionAfterPlacePostBox>("CustomActionAfterPlacePostBox");
  ToyKit::RegisterToy<CustomActionBlowUpBalloon>("CustomActionBlowUpBalloon");
  ToyKit::RegisterToy<GiftBalloon>("GiftBalloon");
  ToyKit::RegisterToy<SeaBallPoolController>("SeaBallPoolController");
  ToyKit::RegisterToy<SeaBall>("SeaBall");
  ToyKit::RegisterToy<BarbieDress>("BarbieDress");
  ToyKit::RegisterToy<CustomActionAfterPlaceBarbieDressForm>("CustomActionAfterPlaceBarbieDressForm");
  ToyKit::RegisterToy<CustomActionAfterPlaceBarbieDressNpc>("CustomActionAfterPlaceBarbieDressNpc");
  ToyKit::RegisterToy<CustomActionAfterClickToyCamera>("CustomActionAfterClickToyCamera");
  ToyKit::RegisterToy<CustomActionAfterDragSpineToy>("CustomActionAfterDragSpineToy");
  ToyKit::RegisterToy<CustomActionAfterPlaceCupCover>("CustomActionAfterPlaceCupCover");
  // The pool's balls, walls and push-aside sphere are bodies and colliders of the 3D physics.
  ToyKit::RegisterToy<engine::SphereCollider>("SphereCollider");
  // Engine classes are registered without their namespace, as "BoxCollider" and not
  // "engine::BoxCollider".
  ToyKit::RegisterToy<engine::BoxCollider>("BoxCollider");
  ToyKit::RegisterToy<engine::Rigidbody>("Rigidbody");
}
