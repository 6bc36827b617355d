/*
 * Ties the farm's classes to the string names they are created by, then fills in two things that
 * other farm code looks up at run time. One is the function through which the fishing rod reaches
 * a gift box's content, which keeps the rod's own code free of the garden's types. The other is a
 * program for the cooked look, added just when no shader of that name is found.
 */
#include "scenes/p103_farm/farm_start_up.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "engine/render/shader.h"
#include "scenes/p004_garden/seagull.h"
#include "scenes/p103_farm/click_scarecrow.h"
#include "scenes/p103_farm/cooked.h"
#include "scenes/p103_farm/cooked_look.h"
#include "scenes/p103_farm/custom_action_after_drag_planting_tool.h"
#include "scenes/p103_farm/custom_action_after_drag_seed_pack.h"
#include "scenes/p103_farm/custom_action_after_place_fish_tank.h"
#include "scenes/p103_farm/custom_action_after_place_flower.h"
#include "scenes/p103_farm/custom_action_after_place_lake.h"
#include "scenes/p103_farm/custom_action_after_place_pot.h"
#include "scenes/p103_farm/display_board_painting_manager.h"
#include "scenes/p103_farm/display_board_tool.h"
#include "scenes/p103_farm/fishing_controller.h"
#include "scenes/p103_farm/gopher.h"
#include "scenes/p103_farm/items_creator.h"
#include "scenes/p103_farm/pit_controller.h"
#include "scenes/p103_farm/sprinkler_controller.h"
#include "scenes/p103_farm/teapot_cup_action.h"
#include "scenes/p103_farm/whack_mole_controller.h"
#include "scenes/shared/toy_kit.h"

// The rod tests giftPrefabOf before calling it, so a box hooked before this has run would simply
// hang on the line with its gift still inside.
void FarmStartUp::Run() {
  // The names are written out by hand, not derived from the types: classes in Runtime::P103 carry
  // the "Runtime.P103." prefix and global ones stand bare. Renaming a C++ class therefore leaves
  // its key alone, while changing a string cuts off the content that uses it.
  ToyKit::RegisterToy<Runtime::P103::Cooked>("Runtime.P103.Cooked");
  ToyKit::RegisterToy<Runtime::P103::PitController>("Runtime.P103.PitController");
  ToyKit::RegisterToy<Runtime::P103::CustomActionAfterDragPlantingTool>("Runtime.P103.CustomActionAfterDragPlantingTool");
  ToyKit::RegisterToy<Runtime::P103::CustomActionAfterDragSeedPack>("Runtime.P103.CustomActionAfterDragSeedPack");
  ToyKit::RegisterToy<SprinklerController>("SprinklerController");
  ToyKit::RegisterToy<Runtime::P103::ItemsCreator>("Runtime.P103.ItemsCreator");
  ToyKit::RegisterToy<Runtime::P103::CustomActionAfterPlacePot>("Runtime.P103.CustomActionAfterPlacePot");
  ToyKit::RegisterToy<CustomActionAfterPlaceLake>("CustomActionAfterPlaceLake");
  ToyKit::RegisterToy<CustomActionAfterPlaceFishTank>("CustomActionAfterPlaceFishTank");
  ToyKit::RegisterToy<FishingController>("FishingController");
  ToyKit::RegisterToy<WhackMoleController>("WhackMoleController");
  ToyKit::RegisterToy<Gopher>("Gopher");
  ToyKit::RegisterToy<DisplayBoardPaintingManager>("DisplayBoardPaintingManager");
  ToyKit::RegisterToy<CustomActionAfterDragPencil>("CustomActionAfterDragPencil");
  ToyKit::RegisterToy<CustomActionAfterDragEraser>("CustomActionAfterDragEraser");
  ToyKit::RegisterToy<TeapotCupAction>("TeapotCupAction");
  ToyKit::RegisterToy<Runtime::P103::ClickScarecrow>("Runtime.P103.ClickScarecrow");
  ToyKit::RegisterToy<CustomActionAfterPlaceFlower>("CustomActionAfterPlaceFlower");
  // A gift box caught on the rod keeps its gift until it is landed: the rod reads the garden's box.
  FishingController::giftPrefabOf = [](Sandbox::SandboxObject& obj) -> std::string* {
    // The box may sit on a child, and the true argument takes in inactive ones. The result points
    // into the live component, so the rod can empty the gift and later write it back through it;
    // null means the object has no box.
    auto* box = obj.gameObject()->GetComponentInChildren<P004::ClickSlotGiftBox>(true);
    return box != nullptr ? &box->giftPrefab : nullptr;
  };
  // Off the GPU the cooked look is drawn by the same shift the GLSL program makes.
  if (engine::Shader::Find(Runtime::P103::Cooked::kCookedShaderName) == nullptr) {
    engine::Shader::Register(Runtime::P103::Cooked::kCookedShaderName, [](const engine::FragmentInput& in) {
      // The settings are read from the material for each fragment, so every object can be cooked
      // to its own degree with this one function.
      const engine::Material& m = *in.material;
      // The tint goes in before the shift, so hue, saturation and brightness act on the tinted
      // colour.
      const engine::Color c = in.SampleMain() * m.GetColor();
      return Runtime::P103::CookedLook::Shift(c, m.GetFloat("_Hue"), m.GetFloat("_Saturation"), m.GetFloat("_Brightness"));
    });
  }
}
