/*
 * Binds the magic room's toy classes to the string names under which content refers to them, each
 * name spelled exactly like its class. Run is a flat list with no branches: toys go to ToyKit, the
 * one state machine behaviour goes to the engine's own registry, and one static hook is filled in
 * between. The hook is how sandbox code can make an elf fly without including the elf's class.
 */
#include "scenes/p007_magic/magic_start_up.h"

// The toys' referenced types, complete for the content files' references.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p005_party/drink.h"
#include "engine/anim/state_machine_behaviour.h"
#include "scenes/p007_magic/beauty_box.h"
#include "scenes/p007_magic/broom.h"
#include "scenes/p007_magic/custom_action_after_contact_magic_revert_skin.h"
#include "scenes/p007_magic/custum_action_after_drag_magic_potions.h"
#include "scenes/p007_magic/custum_action_after_place_pot.h"
#include "scenes/p007_magic/custum_action_skin_color_tube.h"
#include "scenes/p007_magic/custum_action_spoon.h"
#include "scenes/p007_magic/elf_custom_action.h"
#include "scenes/p007_magic/magic_carpet.h"
#include "scenes/p007_magic/magic_small_toys.h"
#include "scenes/p007_magic/telescope_action_after_click_slot.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "scenes/shared/toy_kit.h"

// One registration a line.
void MagicStartUp::Run() {
  // The string is a contract with saved content. Renaming a class lets the compiler find the
  // template argument but not the quoted name, so the name has to stay as content spells it.
  ToyKit::RegisterToy<MagicHatCustomAction>("MagicHatCustomAction");
  ToyKit::RegisterToy<MagicLetterCustomAction>("MagicLetterCustomAction");
  ToyKit::RegisterToy<P007MusicBox>("P007MusicBox");
  ToyKit::RegisterToy<CustomActionPaperTxt>("CustomActionPaperTxt");
  // Registered with the animation registry instead of ToyKit, because this type is a state machine
  // behaviour and not a toy component.
  engine::StateMachineBehaviourRegistry::Register<PaperTxtAnimatorBehaviour>("PaperTxtAnimatorBehaviour");
  ToyKit::RegisterToy<BeautyBoxActionAfterClickSlot>("BeautyBoxActionAfterClickSlot");
  ToyKit::RegisterToy<CustumActionAfterDragBeautyBoxKey>("CustumActionAfterDragBeautyBoxKey");
  ToyKit::RegisterToy<CustumActionAfterDragSpecMagicPen>("CustumActionAfterDragSpecMagicPen");
  ToyKit::RegisterToy<BroomCustomAction>("BroomCustomAction");
  ToyKit::RegisterToy<CustomActionAfterPlaceBroomContainer>("CustomActionAfterPlaceBroomContainer");
  ToyKit::RegisterToy<MagicCarpetActionAfterClickSlot>("MagicCarpetActionAfterClickSlot");
  ToyKit::RegisterToy<CustomActionAfterPlaceMagicCarpet>("CustomActionAfterPlaceMagicCarpet");
  ToyKit::RegisterToy<ElfCustomAction>("ElfCustomAction");
  ToyKit::RegisterToy<TelescopeActionAfterClickSlot>("TelescopeActionAfterClickSlot");
  ToyKit::RegisterToy<CustomActionElfPlants>("CustomActionElfPlants");
  // The lambda captures nothing, so it keeps no elf alive and works for whichever object is passed
  // in. Running this again only replaces the hook with an equal one.
  Sandbox::SandboxObjectBehaviourHooks::elfFly = [](Sandbox::SandboxObject& elf, float worldY) {
    // The component is looked up on each call, and an object without one is left alone.
    if (auto* flier = elf.GetComponentInChildren<ElfCustomAction>()) flier->Fly(worldY);
  };
  ToyKit::RegisterToy<CustumActionAfterPlacePot>("CustumActionAfterPlacePot");
  ToyKit::RegisterToy<CustumActionSkinColorTube>("CustumActionSkinColorTube");
  ToyKit::RegisterToy<CustumActionSpoon>("CustumActionSpoon");
  ToyKit::RegisterToy<CustumActionAfterDragMagicPotions>("CustumActionAfterDragMagicPotions");
  ToyKit::RegisterToy<CustomActionAfterContactMagicRevertSkin>("CustomActionAfterContactMagicRevertSkin");
}
