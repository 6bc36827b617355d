/*
 * Registers each toy class of the cloth workshop with ToyKit under a string equal to its class
 * name, so that content can refer to the class by that text.
 */
#include "scenes/p152_cloth/cloth_start_up.h"

#include "scenes/p152_cloth/custom_action_sew.h"
#include "scenes/p152_cloth/custom_action_tufting_board.h"
#include "scenes/p152_cloth/custom_action_tufting_product.h"
#include "scenes/p152_cloth/tufting_tools.h"
#include "scenes/p152_cloth/workshop_small_toys.h"
#include "scenes/shared/toy_kit.h"

// The strings are separate from the C++ names: renaming a class here does not rename it in content
// that already uses the old string. A new toy of this scene needs its own line, with the class as
// the template argument and the name that content uses for it.
void ClothStartUp::Run() {
  ToyKit::RegisterToy<CustomActionTuftingBoard>("CustomActionTuftingBoard");
  ToyKit::RegisterToy<CustomActionTuftingProduct>("CustomActionTuftingProduct");
  ToyKit::RegisterToy<CustomActionTuftingGun>("CustomActionTuftingGun");
  ToyKit::RegisterToy<CustomActionTuftingWinder>("CustomActionTuftingWinder");
  ToyKit::RegisterToy<CustomActionAfterDragYarn>("CustomActionAfterDragYarn");
  ToyKit::RegisterToy<CustomActionAfterContactGlue>("CustomActionAfterContactGlue");
  ToyKit::RegisterToy<CustomActionSew>("CustomActionSew");
  ToyKit::RegisterToy<CustomActionAfterContactCloth>("CustomActionAfterContactCloth");
  ToyKit::RegisterToy<CustomActionAfterContactThread>("CustomActionAfterContactThread");
  ToyKit::RegisterToy<CustomActionAfterPlaceChalkBox>("CustomActionAfterPlaceChalkBox");
  ToyKit::RegisterToy<CustomActionAfterPlaceHanger>("CustomActionAfterPlaceHanger");
  ToyKit::RegisterToy<CustomActionAfterPlaceTray>("CustomActionAfterPlaceTray");
  ToyKit::RegisterToy<CustomActionAfterDrag152Tools>("CustomActionAfterDrag152Tools");
  ToyKit::RegisterToy<CustomActionAfterClickBubble>("CustomActionAfterClickBubble");
}
