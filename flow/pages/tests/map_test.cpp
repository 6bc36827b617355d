// The map hub and its entrances: the bubble rule (and no endless redraw with two or three
// bubbles), the building pulse cycle, the input lock of a page change, the sword-fish loop; the
// ambient characters' bubble pictures, plots and the swimmer's bob.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "config/init_config_tables.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scriptable_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/function.h"
#include "engine/ui/input.h"
#include "flow/control_manager.h"
#include "flow/controller_manager.h"
#include "flow/pages/p001_npc.h"
#include "flow/pages/p001_spine.h"
#include "flow/pages/p101_main.h"
#include "flow/pages/p102_building.h"
#include "flow/pages/p103_building.h"
#include "flow/pages/p105_building.h"
#include "flow/pages/p106_building.h"
#include "flow/pages/p150_building.h"
#include "flow/pages/tests/recorders.h"
#include "flow/pages/ui_button_map.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/tests/saving_fixture.h"
#include "scene/npc_picker_hook.h"
#include "scene/water_wave.h"
#include "state/scene_model.h"

namespace flow_test {
namespace {

using Framework::ControlManager;

TEST(BubbleRuleTest, TwoShownBubblesAreNeverAPairNorAmongTheLastTwo) {
  // A fixed seed makes the 300 rounds repeatable.
  engine::Random::InitState(7);
  for (int count : {4, 6}) {
    SCOPED_TRACE(count);
    // No bubble has index -1, so the first round excludes nothing.
    int last1 = -1, last2 = -1;
    for (int round = 0; round < 300; ++round) {
      std::optional<std::pair<int, int>> pick = P101Main::PickBubbles(count, last1, last2);
      ASSERT_TRUE(pick) << "four bubbles or more always have an allowed pair";
      const auto [a, b] = *pick;
      EXPECT_NE(a, b);
      // Neighbours 0 and 1, 2 and 3, and so on form pairs, which index / 2 identifies. With four
      // bubbles, after showing 0 and 2 the bubbles 1 and 3 remain, which come from different
      // pairs, so a pick exists in each round.
      EXPECT_NE(a / 2, b / 2) << a << " and " << b << " are a pair";
      for (int last : {last1, last2}) {
        EXPECT_NE(a, last);
        EXPECT_NE(b, last);
      }
      last1 = a;
      last2 = b;
    }
  }
}

TEST(BubbleRuleTest, TwoOrThreeBubblesRunOutOfAllowedIndicesInsteadOfDrawingForEver) {
  engine::Random::InitState(11);
  // Indices 0 and 1 both give 0 when halved, so no second bubble is allowed. The pick has to come
  // back empty here, where drawing again until one fits would not end.
  EXPECT_FALSE(P101Main::PickBubbles(2, -1, -1)) << "the only second bubble is the first one's partner";
  EXPECT_FALSE(P101Main::PickBubbles(1, -1, -1));
  // Bubbles 0 and 1 are a pair and 2 stands alone, so an allowed pick is 2 with 0 or 1. After 0
  // and 2 only 1 is left, and the next pick is empty. Twenty seeds vary which bubble is drawn
  // first.
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::InitState(static_cast<uint32_t>(seed));
    std::optional<std::pair<int, int>> first = P101Main::PickBubbles(3, -1, -1);
    ASSERT_TRUE(first);
    EXPECT_NE(first->first / 2, first->second / 2);
    EXPECT_FALSE(P101Main::PickBubbles(3, first->first, first->second))
        << "one bubble is left and it has no partner to show with";
  }
}

TEST(BubblePathTest, TheNumberHasAtLeastThreeDigits) {
  struct Case {
    PageNumber page;
    const char* variety;
    int number;
    const char* path;
  };
  // Three digits are a minimum, not a limit: 7 is padded to 007, while 123 and 1234 stay as they
  // are.
  const Case cases[] = {
      {PageNumber::P101, "Npc", 7, "Contents/P001Main/Textures/UI/P101NpcDem007.dyn"},
      {PageNumber::P101, "Pet", 123, "Contents/P001Main/Textures/UI/P101PetDem123.dyn"},
      {PageNumber::P102, "Npc", 1234, "Contents/P001Main/Textures/UI/P102NpcDem1234.dyn"},
  };
  for (const Case& c : cases) EXPECT_EQ(P001Spine::BubblePath(c.page, c.variety, c.number), c.path);
}

TEST(BobTest, ThePhaseComesFromTheSlotRecordsTimeStamp) {
  struct Case {
    int64_t sinceStamp;  // milliseconds between the slot record's time stamp and now
    float offset;
  };
  // The cases fit a period of 5000 ms and a height of 0.25: a quarter period gives the top, three
  // quarters the bottom. 6250 is one period and a quarter, 51250 ten periods and a quarter, so
  // both are at the top again.
  const Case cases[] = {{0, 0.0f}, {1250, 0.25f}, {2500, 0.0f}, {3750, -0.25f}, {6250, 0.25f}, {51250, 0.25f}};
  // As large as a real clock value in milliseconds. At this size neighbouring floats lie 131072 ms
  // apart, so a phase worked out in float from the absolute time would miss the tolerance.
  const int64_t now = 1'767'000'000'000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sinceStamp);
    EXPECT_NEAR(P001Npc::BobOffset(now, now - c.sinceStamp), c.offset, 1e-4f);
  }
}

// The map page on the test engine: its roots, the sandbox UI templates served as content, the
// building, bubble, fish and character objects.
class MapTest : public saving_test::SavingTest {
 protected:
  void SetUp() override {
    // The static state goes first, so that nothing left by an earlier test reaches the objects
    // created below.
    PBase::ResetStaticsForTests();
    ControlManager::Reset();
    Framework::ControllerManager::Reset();
    InitConfigTables::ResetForTesting();
    engine::Input::Reset();
    MakeNativeReceiver();
    QVNative::SetTransport(&native);
    // An empty function rather than none, so the hook can be called without doing anything.
    // TearDown removes it again.
    Sandbox::NpcPickerHook::initHumanAndPetList = [] {};
    P101Main::Instance = {};
    // Templates are served by path, so the sandbox UI has to be entered here before a map starts
    // and asks for it.
    templates[SandboxScene::kGameUIGroupPath] = engine::ObjectTemplate::Create("SandboxGameUIGroup");
    templates[SandboxScene::kAnchorUIGroupPath] = engine::ObjectTemplate::Create("SandboxAnchorUIGroup");
    templates[SandboxScene::kScrollListNpcPath] =
        Template("SandboxScrollListNpc", SandboxScene::kScrollListNpcPath, false);
    ShipDesigner("P101", {});
    engine::GameObject* game = engine::GameObject::Create("Game");
    engine::GameObject::Create("AnchorWorld", game->transform());
    map = engine::GameObject::Create("Map", game->transform())->transform();
    engine::GameObject::Create("GameUI");
    engine::GameObject::Create("AnchorUI");
    engine::GameObject::Create("RendererClipperManager")->AddComponent<Sandbox::RendererClipperManager>();
  }
  void TearDown() override {
    Sandbox::NpcPickerHook::initHumanAndPetList = nullptr;
    QVNative::ResetInstance();
    ControlManager::Reset();
    InitConfigTables::ResetForTesting();
    engine::Input::Reset();
    P101Main::Instance = {};
  }

  // A building of the map: a sandbox object with its main slot "Body".
  SandboxObject* Building(const char* name) {
    const std::string path = std::string("Buildings/") + name + ".prefab";
    // A template already entered under this path is kept. That lets a test supply its own first,
    // as the pulse test does with a building twice the size.
    if (!templates.contains(path)) templates[path] = Template(name, path, false);
    engine::GameObject* go = engine::Object::Instantiate(static_cast<engine::GameObject*>(templates[path]), map);
    return go->GetComponent<SandboxObject>();
  }
  // The map's scene script, filled by `fill` before it starts, run until its preload has ended.
  P101Main* StartMap(const std::function<void(P101Main&)>& fill) {
    engine::GameObject* go = engine::GameObject::Create("P101Main");
    // The object stays inactive while the script is added and filled, so its start-up code runs
    // only on activation and finds the fields set. Adding it to an active object would run that
    // code before fill.
    go->SetActive(false);
    auto* page = go->AddComponent<P101Main>();
    fill(*page);
    go->SetActive(true);
    // Loading takes a varying number of frames, so this steps until the preload ends. After 200
    // frames it gives up and the check below reports it.
    for (int i = 0; i < 200 && PBase::isPreloading(); ++i) host.Step();
    EXPECT_FALSE(PBase::isPreloading()) << "the map never loaded";
    return page;
  }
  std::vector<engine::Ref<engine::Transform>> Bubbles(int count) {
    std::vector<engine::Ref<engine::Transform>> made;
    for (int i = 0; i < count; ++i)
      made.emplace_back(engine::GameObject::Create("Bubble" + std::to_string(i), map)->transform());
    return made;
  }
  static int Shown(const std::vector<engine::Ref<engine::Transform>>& bubbles) {
    int shown = 0;
    // Counts only bubbles grown to practically full size. One still growing or shrinking is left
    // out, so the tests have to look between the animations.
    for (const auto& bubble : bubbles) shown += bubble->LocalScale().x > 0.99f;
    return shown;
  }

  engine::LogCapture log;
  RecordingNative native;
  engine::Transform* map = nullptr;
};

TEST_F(MapTest, BubblesShowInPairsAndTwoOrThreeBubblesDoNotHangTheMap) {
  struct Case {
    int bubbles;
    int firstRound;
    int secondRound;
  };
  // Two bubbles are partners and do not show at all. Three show 2 with 0 or 1 once, and then the
  // one left has nothing to show with. Four can go on with the other two.
  for (const Case& c : {Case{2, 0, 0}, Case{3, 2, 0}, Case{4, 2, 2}}) {
    SCOPED_TRACE(c.bubbles);
    const auto bubbles = Bubbles(c.bubbles);
    P101Main* page = StartMap([&](P101Main& p) { p.bubbles = bubbles; });
    // Long enough for the first round to be fully grown, while the 6 seconds further down lead
    // into the second round.
    host.StepSeconds(0.55f);
    EXPECT_EQ(Shown(bubbles), c.firstRound);
    host.StepSeconds(6.0f);
    EXPECT_EQ(Shown(bubbles), c.secondRound);
    // The next case starts its own map in the same test. The old page, its bubbles and the tweens
    // that move them have to be gone, or they would run on beside it.
    engine::Object::DestroyImmediate(page->gameObject());
    for (const auto& bubble : bubbles) engine::Object::DestroyImmediate(bubble->gameObject());
    engine::Tweens::KillAll();
  }
}

TEST_F(MapTest, ThreeBuildingsPulseInACycleOfFifteenPointTwoSeconds) {
  // Entered before Building is called for this name, which then uses it. The rest scale of 2 shows
  // whether a pulse returns to the building's own scale or simply to 1.
  auto* big = Template("P103building", "Buildings/P103building.prefab", false);
  big->transform()->SetLocalScale({2, 2, 1});
  templates["Buildings/P103building.prefab"] = big;
  std::vector<SandboxObject*> buildings = {Building("P102Building"), Building("P103building"), Building("P104Building")};
  P101Main* page = StartMap([&](P101Main& p) {
    for (SandboxObject* b : buildings) p.buildings.emplace_back(b->transform());
  });
  // Each building waits 2.0 s and is squashed for 0.4 s, which makes 7.2 s for three, and a pause
  // of 8.0 s follows: 15.2 s in all. The argument false asks for the length of one cycle, since
  // the loops are endless.
  EXPECT_NEAR(page->buildingPulses().Duration(false), 3 * (2.0f + 0.4f) + 8.0f, 1e-4f);
  EXPECT_EQ(page->buildingPulses().Loops(), -1);

  // Measured against the building's own rest height, so the limit is 1.01 for the first building
  // and 2.02 for the double-sized one.
  auto squashed = [](SandboxObject* b) { return b->transform()->LocalScale().y > b->initialLocalScale().y * 1.01f; };
  // The first squash runs from 2.0 to 2.4 s, so 2.2 s is in its middle and 2.5 s, after the next
  // step, is past it.
  host.StepSeconds(2.2f);
  EXPECT_TRUE(squashed(buildings[0]));
  EXPECT_FALSE(squashed(buildings[1]));
  host.StepSeconds(0.3f);
  EXPECT_FALSE(squashed(buildings[0])) << "back to its rest scale when the squash ends";
  EXPECT_EQ(buildings[0]->transform()->LocalScale(), engine::Vector3(1, 1, 1));
  // Now at 4.7 s, inside the second building's squash from 4.4 to 4.8 s. The next step, to 5.0 s,
  // is past it.
  host.StepSeconds(2.2f);
  EXPECT_TRUE(squashed(buildings[1]));
  host.StepSeconds(0.3f);
  EXPECT_EQ(buildings[1]->transform()->LocalScale(), engine::Vector3(2, 2, 1)) << "each its own rest scale";
  // From 5.0 s this goes to 17.4 s, which is 2.2 s into the second cycle, the same point at which
  // the first building was seen squashed before.
  host.StepSeconds(15.2f - 5.0f + 2.2f);
  EXPECT_TRUE(squashed(buildings[0])) << "the cycle starts again";
}

TEST_F(MapTest, AnEntranceLocksInputForOnePointFiveSecondsThenLeavesForItsPage) {
  SandboxObject* snow = Building("P102Building");
  auto* entrance = snow->gameObject()->AddComponent<P102Building>();
  entrance->main = snow->mainSlot();
  SandboxObject* farm = Building("P103building");
  auto* farmEntrance = farm->gameObject()->AddComponent<P103building>();
  farmEntrance->main = farm->mainSlot();
  P101Main* page = StartMap([](P101Main&) {});
  EXPECT_EQ(P101Main::Instance.Get(), page);
  host.Step();
  // Shows that the map itself left input unlocked, so the lock seen next comes from the tap.
  ASSERT_FALSE(ControlManager::isLocked());

  snow->mainSlot()->onClick().Invoke();
  EXPECT_TRUE(ControlManager::isLocked()) << "at once: no other entrance can be tapped";
  // Just short of the 1.5 s: the lock still holds and no page change has been logged. The next
  // step of 0.1 s goes past the limit, and both change.
  host.StepSeconds(1.45f);
  EXPECT_TRUE(ControlManager::isLocked());
  EXPECT_FALSE(log.Contains("GotoPage:"));
  host.StepSeconds(0.1f);
  EXPECT_FALSE(ControlManager::isLocked());
  EXPECT_TRUE(log.Contains("GotoPage:P102"));
  EXPECT_FALSE(log.Contains("GotoPage:P103"));

  // The second entrance works once the first has released the lock, so a page change does not
  // leave the others blocked.
  farm->mainSlot()->onClick().Invoke();
  host.StepSeconds(1.6f);
  EXPECT_TRUE(log.Contains("GotoPage:P103"));
}

TEST_F(MapTest, TheSnowParksEntranceLeavesForTheSnowPark) {
  SandboxObject* park = Building("P105Building");
  auto* entrance = park->gameObject()->AddComponent<P105Building>();
  entrance->main = park->mainSlot();
  StartMap([](P101Main&) {});
  host.Step();
  park->mainSlot()->onClick().Invoke();
  // Longer than the 1.5 s for which an entrance holds the input, so the page change has been
  // logged by now.
  host.StepSeconds(1.6f);
  EXPECT_TRUE(log.Contains("GotoPage:P105"));
}

TEST_F(MapTest, TheMapStartsAsASandboxPageAndShowsTheRatingPromptDueThere) {
  // The prompt depends on stored preferences and leaves a mark in them. They are emptied at both
  // ends so that this test neither sees nor leaves any.
  engine::Prefs::DeleteAll();
  engine::Prefs::SetInt("First_Entry_P102", 1);
  native.channel = "GOOGLE_PLAY";
  native.prompts.clear();
  // Set to something other than the map, so that P101 afterwards can only come from the page's
  // initialisation.
  UIButtonMap::currentScene = PageNumber::None;
  StartMap([](P101Main&) {});
  EXPECT_EQ(UIButtonMap::currentScene, PageNumber::P101) << "the sandbox page's initialisation ran";
  EXPECT_EQ(System()->CurrentScene(), PageNumber::P101);
  // The prompt comes some frames after loading. The loop stops at the first one and allows 20
  // frames, so a missing prompt fails the comparison below instead of waiting on.
  for (int i = 0; i < 20 && native.prompts.empty(); ++i) host.Step();
  EXPECT_EQ(native.prompts, std::vector<std::string>{"PromptForRating "}) << "the sandbox page's start ran";
  EXPECT_EQ(engine::Prefs::GetInt("225_RateUs"), 1);
  engine::Prefs::DeleteAll();
}

TEST_F(MapTest, TheSwordFishIdlesThenJumpsForEver) {
  auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  data->animations = {{"aniIdle", 1.0f}, {"aniJump", 0.5f}};
  auto* fish = engine::GameObject::Create("SwordFish", map)->AddComponent<engine::SkeletonAnimation>();
  // The asset has to be in place before Initialize, which builds the animation state from it.
  fish->skeletonDataAsset = data;
  fish->Initialize(false);
  StartMap([&](P101Main& p) { p.swordFish = fish; });
  std::vector<std::string> seen;
  // One idle and one jump take 1.5 s, so the third jump begins about 4.0 s in and would end at 4.5
  // s. The run has to stop between the two to see exactly three rounds.
  for (int i = 0; i < 64 * 4; ++i) {
    host.Step();
    const std::string now = fish->GetCurrent(0)->animationName();
    // Only changes are noted, so the list holds the order of the animations and not one entry per
    // frame.
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"aniIdle", "aniJump", "aniIdle", "aniJump", "aniIdle", "aniJump"}));
}

// A character of the map with a fake skeleton: a mesh child and the body animator on "Main".
class AmbientCharacterTest : public MapTest {
 protected:
  // Builds a controller that has nothing but the named integer parameters, which is enough to read
  // back what a character sets on its animator.
  static engine::AnimatorController* Controller(std::initializer_list<const char*> parameters) {
    auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    for (const char* name : parameters) {
      engine::AnimatorControllerParameter parameter;
      parameter.name = name;
      parameter.type = engine::AnimatorControllerParameterType::Int;
      controller->parameters.push_back(parameter);
    }
    return controller;
  }
};

TEST_F(AmbientCharacterTest, APlotSetsTheBodyValueAndShowsItsBubblePicture) {
  engine::GameObject* npc = engine::GameObject::Create("Npc101", map);
  engine::GameObject* body = engine::GameObject::Create("Main", npc->transform());
  auto* animator = body->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(Controller({"aniBodyNum"}));
  auto* mesh = engine::GameObject::Create("Mesh", body->transform())->AddComponent<engine::MeshRenderer>();
  // The test keeps hold of the shared material, so it can read from it what the character sets
  // when it is activated.
  auto* material = engine::AssetStore::Create<engine::Material>(nullptr);
  mesh->SetSharedMaterial(material);
  // Inactive until the fields are set, for the same reason as in StartMap.
  npc->SetActive(false);
  auto* spine = npc->AddComponent<P001Spine>();
  spine->isNpc = true;
  spine->poltPage = PageNumber::P101;
  // No sounds and bubble number 7. Together with isNpc and the page P101 this leads to the picture
  // P101NpcDem007.
  spine->plots = {P001Spine::Plot{{}, 7}};
  npc->SetActive(true);
  EXPECT_EQ(material->GetFloat("_StencilRef"), 1.0f);
  EXPECT_EQ(material->GetFloat("_StencilComp"), 8.0f);
  EXPECT_EQ(material->GetFloat("_Cull"), 0.0f);

  engine::GameObject* bubble = engine::GameObject::Create("Bubble", map);
  // The body value is one of 31, 32 and 33. Ten seeds try different draws, and clearing the log
  // each time ties the messages to the current plot.
  for (uint32_t seed = 0; seed < 10; ++seed) {
    engine::Random::InitState(seed);
    log.Clear();
    spine->PlayPlot(bubble);
    const int value = animator->GetInteger("aniBodyNum");
    EXPECT_TRUE(value >= 31 && value <= 33) << value;
    EXPECT_TRUE(log.Contains("P001NpcBubble_DynamicTexturePath:Contents/P001Main/Textures/UI/P101NpcDem007.dyn"))
        << "a plot without sounds still shows its bubble";
    EXPECT_TRUE(log.Contains("P101NpcDem007.dyn")) << "the missing picture is logged";
  }
}

TEST_F(AmbientCharacterTest, TheSwimmerBobsFromItsSlotRecordsTimeStamp) {
  for (auto type : {Sandbox::SandboxObjectConfigs::BehaviourConfigSwimming::AnimationType::UpAndDown,
                    Sandbox::SandboxObjectConfigs::BehaviourConfigSwimming::AnimationType::LeftAndRight}) {
    SandboxObject* swimmer = Building("Npc108");
    swimmer->gameObject()->SetName("Npc108");
    // Type, position and time stamp are all set before the component is added, so it starts from
    // them.
    swimmer->configs().swimming.animationType = type;
    Sandbox::SandboxObjectDataT& record = swimmer->objectSerializeInfo();
    record.LocalPosition = Sandbox::Vec2T{2.0f, 3.0f};
    // A quarter of the 5000 ms period ago, so the swimmer is at the top of its bob. There the few
    // milliseconds the test itself takes hardly change the offset, which stays within 0.01 of
    // 0.25.
    record.BelongSlotInfo->Timestamp = P001Npc::NowMilliseconds() - 1250;
    swimmer->gameObject()->AddComponent<P001Npc>();
    host.Step(2);
    const float offset = P001Npc::BobOffset(P001Npc::NowMilliseconds(), record.BelongSlotInfo->Timestamp);
    EXPECT_NEAR(offset, 0.25f, 0.01f);
    // The offset is added to the recorded position on one axis only: up and down gives y = 3.25,
    // left and right gives x = 2.25.
    const engine::Vector2 at = swimmer->localPosition();
    if (type == Sandbox::SandboxObjectConfigs::BehaviourConfigSwimming::AnimationType::UpAndDown)
      EXPECT_NEAR(at.y, 3.0f + offset, 1e-3f);
    else
      EXPECT_NEAR(at.x, 2.0f + offset, 1e-3f);
    // Removed so that the second round builds a new swimmer, untouched by the first one's
    // settings.
    engine::Object::DestroyImmediate(swimmer->gameObject());
  }
}

TEST_F(MapTest, TheHorseStablesHouseLeadsToTheStable) {
  SandboxObject* stable = Building("P106Building");
  auto* entrance = stable->gameObject()->AddComponent<P106Building>();
  entrance->main = stable->mainSlot();
  StartMap([](P101Main&) {});
  host.Step();
  stable->mainSlot()->onClick().Invoke();
  host.StepSeconds(1.6f);
  EXPECT_TRUE(log.Contains("GotoPage:P106"));
}

// The market street: four door slots on one building and a cart in front of it.
TEST_F(MapTest, TheMarketStreetsDoorsBounceTheBuildingAndLeadToTheirFloorsOrStayLogged) {
  // The bounce reads its curve from this path. The curve is 0 at both ends and, with tangents of 2
  // and -2, rises to 0.5 halfway, so the building swells and returns to its rest scale.
  auto* curve = engine::AssetStore::Create<AnimationCurveAsset>();
  curve->curve = AnimationCurve({{0, 0, 0, 2}, {1, 0, -2, 0}});
  templates[Function::kBounceCurvePath] = curve;
  SandboxObject* street = Building("P150Building");
  auto* entrance = street->gameObject()->AddComponent<P150Building>();
  // The four doors are children with slots of their own, but the bounce applies to this one
  // object, the whole building.
  entrance->sandboxObject = street;
  std::vector<Sandbox::SandboxSlot*> doors;
  for (const char* name : {"Door151", "Door152", "Door153", "Door154"}) {
    engine::GameObject* door = engine::GameObject::Create(name, street->transform());
    doors.push_back(door->AddComponent<Sandbox::SandboxSlot>());
  }
  entrance->p151 = doors[0];
  entrance->p152 = doors[1];
  entrance->p153 = doors[2];
  entrance->p154 = doors[3];
  StartMap([](P101Main&) {});
  host.Step();

  struct Case {
    int door;
    const char* leads;  // the page change logged
  };
  for (const Case& c : {Case{0, "GotoPage:P151"}, Case{1, "GotoPage:P152"}, Case{2, "GotoPage:P153"}, Case{3, "GotoPage:P154"}}) {
    SCOPED_TRACE(c.door);
    // Without this, a page change logged for an earlier door would still be there to be found.
    log.Clear();
    doors[c.door]->onClick().Invoke();
    // A tenth of a second is within the bounce, and the page change is still to come.
    host.StepSeconds(0.1f);
    EXPECT_GT(street->transform()->LocalScale().y, 1.01f) << "every door bounces the whole building";
    // Now 1.7 s after the tap: the bounce has ended at the exact rest scale and the input lock of
    // 1.5 s is over, so the next door can be tapped.
    host.StepSeconds(1.6f);
    EXPECT_EQ(street->transform()->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(log.Contains(c.leads));
  }
}

TEST_F(MapTest, TheMarketStreetsCartShuttlesForEver) {
  SandboxObject* street = Building("P150Building");
  engine::Transform* cart = engine::GameObject::Create("Cart", street->transform())->transform();
  // Placed before the map starts, as the shuttle leaves from here and comes back to it.
  cart->SetLocalPosition({-3.2f, 0, 0});
  auto* entrance = street->gameObject()->AddComponent<P150Building>();
  entrance->cart = cart;
  StartMap([](P101Main&) {});
  EXPECT_EQ(entrance->cartShuttle().Loops(), -1);
  // One cycle is 3 s out and 3 s back.
  EXPECT_NEAR(entrance->cartShuttle().Duration(false), 6.0f, 1e-4f);
  host.StepSeconds(3.05f);
  // Just past the turning point at 3 s, 0.45 to the right of the start: -3.2 + 0.45 = -2.75. The
  // tolerance covers the 0.05 s already spent on the way back.
  EXPECT_NEAR(cart->LocalPosition().x, -2.75f, 0.02f);
  host.StepSeconds(3.0f);
  // At 6.05 s the second cycle has only just begun, so the cart is practically at its start again.
  EXPECT_NEAR(cart->LocalPosition().x, -3.2f, 0.02f);
}

}  // namespace
}  // namespace flow_test
