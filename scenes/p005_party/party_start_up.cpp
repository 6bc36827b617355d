/*
 * Registers the party's component types with ToyKit, one call per type, pairing each class with
 * the name that content files use for it. The includes above Run belong to this job: the field
 * readers are instantiated here and need the pointed-at types complete, for example Material and
 * MeshRenderer for the cannon's VisitFields.
 */
#include "scenes/p005_party/party_start_up.h"

// The types a template may point at, complete for the registry's field readers.
#include "assets/dynamic_texture_holder.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p005_party/barbecue.h"
#include "scenes/p005_party/change_stage.h"
#include "scenes/p005_party/click_mixer.h"
#include "scenes/p005_party/custom_action_click_acoustics.h"
#include "scenes/p005_party/dolphin_and_roll.h"
#include "scenes/p005_party/drink.h"
#include "scenes/p005_party/party_cannon.h"
#include "scenes/shared/toy_kit.h"
#include "sound/audio_map_data_generator.h"
#include "sound/audio_map_data_handler.h"

void PartyStartUp::Run() {
  // The string is the key content refers to, and it is independent of the C++ class name. Renaming
  // a class may leave it alone, but changing the string cuts off the content that uses it.
  ToyKit::RegisterToy<CustomActionAfterPlaceBBQPlate>("CustomActionAfterPlaceBBQPlate");
  ToyKit::RegisterToy<CustomActionAfterPlacePlateCover>("CustomActionAfterPlacePlateCover");
  ToyKit::RegisterToy<CustomActionAfterContactChocolateTower>("CustomActionAfterContactChocolateTower");
  ToyKit::RegisterToy<StartBBQ>("StartBBQ");
  ToyKit::RegisterToy<CustomActionAfterContactDrinkMachine>("CustomActionAfterContactDrinkMachine");
  ToyKit::RegisterToy<DrinkData>("DrinkData");
  ToyKit::RegisterToy<DrinkMachineManager>("DrinkMachineManager");
  ToyKit::RegisterToy<CustomActionAfterPlaceCannon>("CustomActionAfterPlaceCannon");
  ToyKit::RegisterToy<DolphinMove>("DolphinMove");
  ToyKit::RegisterToy<ClickToPlayRoll>("ClickToPlayRoll");
  // Here the key comes from the class's own constant, so a change of kTypeName also changes what
  // is registered.
  ToyKit::RegisterToy<ChangeStage>(ChangeStage::kTypeName);
  // The spectrum analyser on the stage, listening to the stage's music.
  ToyKit::RegisterToy<AudioMapDataGenerator>("AudioMapDataGenerator");
  ToyKit::RegisterToy<ClickMixer>(ClickMixer::kTypeName);
  ToyKit::RegisterToy<CustomActionClickAcoustics>(CustomActionClickAcoustics::kTypeName);
}
