/*
 * Connects this folder's toys to the rest of the game in a single start-up call. Run ties each
 * component class to a text name through ToyKit and fills two hooks: one that equips food slots,
 * and one that lets the sandbox page ask the mat whether its work is complete. Neither hook holds
 * on to an object: the food hook gets its slot as an argument, and the mat is looked up at the
 * moment of the call.
 */
#include "scenes/shared/scenes_shared_start_up.h"

#include <utility>

#include "engine/core/transform.h"
#include "flow/pages/sandbox_scene.h"
#include "pets/actions/click_slot_to_switch_active_child.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/change_food_state.h"
#include "scenes/shared/custom_action_after_drag_magic_pen.h"
#include "scenes/shared/custom_action_hold_change_state.h"
#include "scenes/shared/custom_action_of_suit_diy.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/custum_action_after_drag_and_play_particle.h"
#include "scenes/shared/hard_stick.h"
#include "scenes/shared/instruments_p102.h"
#include "scenes/shared/musical_instruments.h"
#include "scenes/shared/soft_stick.h"
#include "scenes/shared/toy_kit.h"
#include "scenes/shared/wand_mat_controller.h"

void ScenesSharedStartUp::Run() {
  // The string is the lookup name and has to match the content's spelling exactly; a class in a
  // namespace is written with a dot, as in P004.CustomActionPhoto.
  ToyKit::RegisterToy<WandMatController>("WandMatController");
  ToyKit::RegisterToy<CustomActionOfSuitDiy>("CustomActionOfSuitDiy");
  ToyKit::RegisterToy<CustomActionAfterDragMagicPen>("CustomActionAfterDragMagicPen");
  ToyKit::RegisterToy<P004::CustomActionPhoto>("P004.CustomActionPhoto");
  ToyKit::RegisterToy<ChangeFoodState>("ChangeFoodState");
  ToyKit::RegisterToy<CustomActionFoodFall>("CustomActionFoodFall");
  // Safe to run again on the same slot as far as components go, since GetOrAddComponent reuses one
  // already there; Init, however, runs on every call.
  Sandbox::SandboxHooks::addFoodComponents = [](Sandbox::SandboxSlot& mainSlot) {
    auto* look = mainSlot.gameObject()->GetOrAddComponent<ChangeFoodState>();
    look->Init();
    // The look belongs to the slot and the fall to the object in it, so a slot without an object
    // gets only the look.
    if (Sandbox::SandboxObject* food = mainSlot.sandboxObject())
      food->gameObject()->GetOrAddComponent<CustomActionFoodFall>();
  };
  ToyKit::RegisterToy<HardStick>("HardStick");
  ToyKit::RegisterToy<SoftStick>("SoftStick");
  ToyKit::RegisterToy<MusicalInstrumentsManager>("MusicalInstrumentsManager");
  ToyKit::RegisterToy<MusicalInstrumentsCustomAction>("MusicalInstrumentsCustomAction");
  ToyKit::RegisterToy<InstrumentsP102::InstrumentsP102Manager>("InstrumentsP102.InstrumentsP102Manager");
  ToyKit::RegisterToy<InstrumentsP102::InstrumentsP102CustomAction>("InstrumentsP102.InstrumentsP102CustomAction");
  ToyKit::RegisterToy<CustumActionAfterDragAndPlayParticle>("CustumActionAfterDragAndPlayParticle");
  ToyKit::RegisterToy<CustomActionHoldChangeState>("CustomActionHoldChangeState");
  SandboxScene::checkDiyIsComplete = &ScenesSharedStartUp::CheckDiyIsComplete;
}

void ScenesSharedStartUp::CheckDiyIsComplete(std::function<void()> onDone) {
  // The mat takes over the continuation and decides when it runs, so this path must not call
  // onDone as well.
  if (WandMatController* mat = WandMatController::instance.Get()) {
    mat->CheckDiyIsComplete(std::move(onDone));
    return;
  }
  if (onDone) onDone();
}
