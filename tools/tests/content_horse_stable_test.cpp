// The committed horse stable is what the drawing program makes, and its scene and templates name
// only component types the game registers, with the toys' references resolving; the tree door's
// state machine, driven by the door, shows the door shut, opened by the key, and shut and open again.

#include "tools/content_horse_stable.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/scriptable_object.h"
#include "engine/testing/test_host.h"
#include "scenes/p106_horse/custom_action_after_operate_horse.h"
#include "scenes/p106_horse/forage_creator.h"
#include "scenes/p106_horse/surprise_tree_door.h"
#include "scenes/p106_horse/tack_shelves.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

std::string FileOf(const std::string& wanted) {
  for (const auto& [path, bytes] : ContentHorseStable::Files())
    if (path == wanted) return bytes;
  return {};
}

TEST(ContentHorseStableTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentHorseStable::Files());
}

TEST(ContentHorseStableTest, TheSceneHoldsTheHorseTheShowerTheTackHoldersTheTreeAndTheGroundOfPageP106) {
  std::string scene;
  for (const auto& [path, bytes] : ContentHorseStable::Files())
    if (path == ContentHorseStable::kScenePath) scene = bytes;
  const engine::Json doc = engine::Json::parse(scene);
  std::vector<std::string> names;
  std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
    names.push_back(node.value("name", ""));
    for (const engine::Json& child : node.value("children", engine::Json::array())) walk(child);
  };
  for (const engine::Json& root : doc["roots"]) walk(root);
  for (const char* wanted : {"SandboxScene", "AnchorWorld", "Ground_P106_001", "Obj_P106_Horse001", "Obj_P106_ShowerHead", "Hose",
                             "SaddleContainer", "ReinContainer", "Obj_P106_SaddleShelf", "Obj_P106_LanyardShelf", "Obj_P106_Stand",
                             "Big_container", "Obj_P106_Tree", "Obj_P106_Duct"})
    EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
  EXPECT_NE(scene.find("\"_currentScene\": 106"), std::string::npos);
}

TEST(ContentHorseStableTest, TheTreeDoorShowsShutOpenedByTheKeyThenShutAndOpenAgainAndIgnoresClicksWhileMoving) {
  engine::testing::TestHost host;
  engine::StateMachineBehaviourRegistry::Register<TreeDoorLookBehaviour>("TreeDoorLookBehaviour");
  auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  ASSERT_TRUE(engine::OverwriteFromJsonText(FileOf(ContentHorseStable::kTreeDoorAnimatorPath), *controller));
  engine::GameObject* tree = engine::GameObject::Create("Obj_P106_Tree");
  engine::GameObject* door = engine::GameObject::Create("Door", tree->transform());
  engine::GameObject* closed = engine::GameObject::Create("Closed", door->transform());
  engine::GameObject* open = engine::GameObject::Create("Open", door->transform());
  auto* animator = door->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  auto* slot = door->AddComponent<Sandbox::SandboxSlot>();
  auto* component = tree->AddComponent<CustomActionAfterClickTreeDoor>();
  component->animator = animator;
  component->slot = slot;
  component->Awake();
  host.Step(2);
  auto shows = [&](bool shownOpen) { return open->ActiveSelf() == shownOpen && closed->ActiveSelf() == !shownOpen; };
  EXPECT_TRUE(shows(false));

  // Locked, a click only rattles the door.
  slot->onClick().Invoke();
  host.StepSeconds(0.1f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("aniShake"));
  host.StepSeconds(0.5f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Empty"));
  EXPECT_TRUE(shows(false));

  ASSERT_TRUE(component->Unlock(nullptr));
  host.Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("aniLoclOpen"));
  EXPECT_TRUE(shows(true));

  slot->onClick().Invoke();
  host.Step(2);
  EXPECT_FALSE(component->isOpened);
  EXPECT_TRUE(shows(false));
  // Still shutting: the click is ignored.
  slot->onClick().Invoke();
  host.Step(2);
  EXPECT_FALSE(component->isOpened);
  host.StepSeconds(0.5f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("aniIdle"));

  slot->onClick().Invoke();
  host.StepSeconds(0.5f);
  EXPECT_TRUE(component->isOpened);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("aniOpen"));
  EXPECT_TRUE(shows(true));
  engine::Object::Destroy(tree);
}

// Each horse's state machine has a state for every clip the animal's states play (idling,
// landing, dragged, sleeping, jumping, eating, the change, and the first show and dance that the
// states pick by number), and each horse's skeleton has an animation of that name.
TEST(ContentHorseStableTest, TheHorsesPlayEveryClipTheAnimalStatesAskFor) {
  const engine::Json animator = engine::Json::parse(FileOf(ContentHorseStable::kHorseAnimatorPath));
  std::set<std::string> states;
  for (const engine::Json& state : animator["layers"][0]["states"]) states.insert(state["name"].get<std::string>());
  for (const char* folder : {"Horse001", "Horse002"}) {
    const std::string data = FileOf(std::string("Spines/") + folder + "/" + folder + "_SkeletonData.asset");
    ASSERT_FALSE(data.empty()) << folder;
    const engine::Json animations = engine::Json::parse(data)["skeletonJson"]["animations"];
    for (const char* clip : {"aniIdle", "aniDrag", "aniIn", "aniSleep", "aniJump", "aniEat", "aniChange001", "aniShow001", "aniDance001"}) {
      EXPECT_TRUE(states.count(clip)) << clip;
      EXPECT_TRUE(animations.contains(clip)) << folder << " " << clip;
    }
  }
  EXPECT_EQ(animator["layers"][0]["defaultState"], "aniIdle");
}

// What the horse, the forage rack and the peg rail ask to have loaded with them (the needs'
// particles, the dung, the 14 reins' worn and hanging pictures, the rack's forage) is all in the
// content, drawn by this program or by another.
TEST(ContentHorseStableTest, EveryAssetTheHorseTheRackAndThePegRailRequireIsInTheContent) {
  engine::testing::TestHost host;
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  std::vector<std::string> assets;
  holder->AddComponent<CustomActionAfterOperateHorse>()->GetRequiredAssets(assets);
  holder->AddComponent<ForageCreator>()->GetRequiredAssets(assets);
  holder->AddComponent<CustomActionAfterPlaceLanyardShelf>()->GetRequiredAssets(assets);
  EXPECT_EQ(assets.size(), 10u + 14u + 5u + 14u);
  for (const std::string& path : assets)
    EXPECT_TRUE(!FileOf(path).empty() || std::filesystem::exists(kContent / path)) << path;
  engine::Object::Destroy(holder);
}

}  // namespace
