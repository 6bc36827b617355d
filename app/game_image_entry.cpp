// Entry point of the game's code image, called by the launcher once the image is loaded: names
// the image's component types for the content files and installs its services. Answers 0 when
// the image is ready.

#include <stdexcept>
#include <string>

#include "platform/ads/platform_start_up.h"
#include "platform/qv_capture_helper.h"
#include "app/game_page_changes.h"
#include "config/content_table_byte_source.h"
#include "dolls/dolls_start_up.h"
#include "pets/actions/pets_actions_start_up.h"
#include "pets/pets_start_up.h"
#include "effects/foldcloth/fold_cloth_start_up.h"
#include "effects/ragdoll/ragdoll_start_up.h"
#include "effects/shadertoy/shader_toy_start_up.h"
#include "effects/triggers/triggers_start_up.h"
#include "flow/input_components.h"
#include "flow/pages/pages_start_up.h"
#include "flow/view_framework_setup.h"
#include "painting/painting_start_up.h"
#include "painting/tools/painting_tools_start_up.h"
#include "panels/panels_start_up.h"
#include "panels/promotion/promotion_start_up.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_start_up.h"
#include "scene/scene_start_up.h"
#include "scenes/p102_snow/snow_toys_start_up.h"
#include "scenes/p104_sweets/p104_sweets_start_up.h"
#include "scenes/p103_farm/farm_start_up.h"
#include "scenes/p105_snowpark/p105_snowpark_start_up.h"
#include "scenes/p106_horse/horse_stable_start_up.h"
#include "scenes/p003_bedroom/bedroom_start_up.h"
#include "scenes/p003_bedroom/star_manager.h"
#include "scenes/p004_garden/garden_start_up.h"
#include "scenes/p005_party/party_start_up.h"
#include "scenes/p006_pet_room/pet_room_start_up.h"
#include "scenes/p007_magic/magic_start_up.h"
#include "scenes/p151_market/market_start_up.h"
#include "scenes/p152_cloth/cloth_start_up.h"
#include "scenes/hair_machines/hair_machines_start_up.h"
#include "scenes/p154_salon/salon_start_up.h"
#include "scenes/p153_gift/gift_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/p102_snow/snowballs_start_up.h"
#include "scenes/p106_horse/snow_shovel_start_up.h"
#include "scenes/p005_party/balloon_start_up.h"
#include "scenes/p006_pet_room/pet_room_play_start_up.h"

namespace {

// Every behaviour kind has a class in the game; a kind whose own class is not built yet gets the
// behaviour base, which the behaviour manager reports as "not override type" and skips.
void RegisterPendingBehaviourKinds() {
  using Sandbox::BehaviourType;
  using Sandbox::SandboxBehaviourTypes;
  for (int v = static_cast<int>(BehaviourType::Contact); v <= static_cast<int>(BehaviourType::Hang); ++v) {
    const auto type = static_cast<BehaviourType>(v);
    if (type == BehaviourType::Manager || type == BehaviourType::Types) continue;
    try {
      SandboxBehaviourTypes::GetClassType(type);
    } catch (const std::runtime_error&) {
      SandboxBehaviourTypes::RegisterClass<Sandbox::SandboxBehaviour>("SandboxBehaviour" +
                                                                      std::string(Sandbox::BehaviourTypeName(type)));
    }
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int MossfoldGameImageEntry() {
  static ContentTableByteSource tables;
  ITableByteSource::Install(&tables);
  Framework::RegisterViewFrameworkComponents();
  Framework::InstallViewFrameworkSceneServices();
  GamePageChanges::Install();
  RegisterInputComponents();
  Sandbox::SandboxStartUp::Run();
  Sandbox::SceneStartUp::Run();
  SkeletonPainter::PaintingStartUp::Run();
  OSTREL::PointCache::FoldClothStartUp::Run();
  ShaderToyStartUp::Run();
  TriggersStartUp::Run();
  PaintingToolsStartUp::Run();
  DollsStartUp::Run();
  RagdollStartUp::Run();
  PetsStartUp::Run();
  PetsActionsStartUp::Run();
  ScenesSharedStartUp::Run();
  SnowballsStartUp::Run();
  SnowShovelStartUp::Run();
  P104SweetsStartUp::Run();
  FarmStartUp::Run();
  P105SnowParkStartUp::Run();
  HorseStableStartUp::Run();
  BedroomStartUp::Run();
  GardenStartUp::Run();
  PartyStartUp::Run();
  PetRoomStartUp::Run();
  MagicStartUp::Run();
  MarketStartUp::Run();
  ClothStartUp::Run();
  HairMachinesStartUp::Run();
  SalonStartUp::Run();
  GiftStartUp::Run();
  BalloonStartUp::Run();
  PetRoomPlayStartUp::Run();
  RegisterPendingBehaviourKinds();
  // Before the pages: the analytics client fills the game's one route, which the pages keep.
  PlatformStartUp::Run();
  PagesStartUp::Run();
  PanelsStartUp::Run();
  PromotionStartUp::Run();
  SnowToysStartUp::Run();
  QVCaptureHelper::InstallNativeHooks();
  // The first-use star's manager lives across every page from the start, so that the make-up
  // tools' first uses reach it wherever they happen.
  StarManager::Initialize();
  return 0;
}
