#include "scenes/shared/scenes_shared_start_up.h"

#include <utility>

#include "flow/pages/sandbox_scene.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/change_food_state.h"
#include "scenes/shared/custom_action_after_drag_magic_pen.h"
#include "scenes/shared/custom_action_of_suit_diy.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/hard_stick.h"
#include "scenes/shared/soft_stick.h"
#include "scenes/shared/toy_kit.h"
#include "scenes/shared/wand_mat_controller.h"

void ScenesSharedStartUp::Run() {
  ToyKit::RegisterToy<WandMatController>("WandMatController");
  ToyKit::RegisterToy<CustomActionOfSuitDiy>("CustomActionOfSuitDiy");
  ToyKit::RegisterToy<CustomActionAfterDragMagicPen>("CustomActionAfterDragMagicPen");
  ToyKit::RegisterToy<P004::CustomActionPhoto>("P004.CustomActionPhoto");
  ToyKit::RegisterToy<ChangeFoodState>("ChangeFoodState");
  ToyKit::RegisterToy<CustomActionFoodFall>("CustomActionFoodFall");
  Sandbox::SandboxHooks::addFoodComponents = [](Sandbox::SandboxSlot& mainSlot) {
    auto* look = mainSlot.gameObject()->GetOrAddComponent<ChangeFoodState>();
    look->Init();
    if (Sandbox::SandboxObject* food = mainSlot.sandboxObject())
      food->gameObject()->GetOrAddComponent<CustomActionFoodFall>();
  };
  ToyKit::RegisterToy<HardStick>("HardStick");
  ToyKit::RegisterToy<SoftStick>("SoftStick");
  SandboxScene::checkDiyIsComplete = &ScenesSharedStartUp::CheckDiyIsComplete;
}

void ScenesSharedStartUp::CheckDiyIsComplete(std::function<void()> onDone) {
  if (WandMatController* mat = WandMatController::instance.Get()) {
    mat->CheckDiyIsComplete(std::move(onDone));
    return;
  }
  if (onDone) onDone();
}
