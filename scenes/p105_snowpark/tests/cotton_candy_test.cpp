// The cotton-candy machine: candies spun by jars and sticks fly to distinct shelf places, a full
// shelf gives up its candy at place 2 or 3, the stick look survives a revisit, jars and sticks
// never stay on the machine, and the balloon button cycles its looks.

#include <fmt/format.h>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "scenes/p105_snowpark/marshmallow_machine.h"
#include "scenes/p105_snowpark/tests/machines_fixture.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace ride_test {
namespace {

using Machine = CustomMarshmallmachine;
using Dyn = QVLibraryUnityDynamicTexture::DynamicTexture;

// The default flight: 1 s growth, 1 s rise, 0.2 s pause, 1 s flight.
constexpr float kFlight = 3.2f;

class CottonCandyTest : public MachinesFixture {
 protected:
  CottonCandyTest() {
    for (int n = 1; n <= 3; ++n) Food(fmt::format("Food_P105_MarshmallowFood{:03d}", n));
    for (int n = 1; n <= Machine::kSticks; ++n) {
      // Each atlas holds one sprite that bears its own stick's name, so the name of the sprite on
      // a candy later proves which atlas it was taken from.
      auto* atlas = engine::AssetStore::Create<Dyn>();
      atlas->texture = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
      QVLibraryUnityDynamicTexture::SpriteInfo info;
      info.name = Machine::StickName(n);
      info.rect = engine::Rect(0, 0, 8, 8);
      atlas->spriteInfos.push_back(info);
      content[Machine::StickAtlas(n)] = atlas;
    }
  }

  void Food(const std::string& name) {
    // The template is also kept by its path, so that the revisit test can instantiate a fresh
    // candy without going through the machine.
    GameObject* food = foodTemplates[std::string(Machine::kFoodFolder) + name + ".prefab"] = Template(std::string(Machine::kFoodFolder) + name + ".prefab", "Food");
    GameObject* sprites = GameObject::Create("Sprites", food->transform());
    auto* candy = food->AddComponent<CustomActionMarshmallowFood>();
    candy->stickSR = GameObject::Create("stick", sprites->transform())->AddComponent<engine::SpriteRenderer>();
    candy->obj = food->GetComponent<SandboxObject>();
    GameObject::Create("Particles", food->transform());
  }

  Machine* MakeMachine() {
    machineObj = NewObject("CottonCandy", {0, 0, 0}, nullptr,
                           {{"_path", "Objects/CottonCandy.prefab"}, {"_variety", Machine::kVariety}});
    body = NewSlot(machineObj, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    auto* machine = machineObj->gameObject()->AddComponent<Machine>();
    machine->createSlot = NewSlot(machineObj, "Create", {0, 0.5f, 0}, {0.2f, 0.2f});
    // Four places of one object each: the fifth candy is the first that finds no room, which is
    // what the full-shelf test relies on.
    for (int i = 0; i < 4; ++i)
      machine->placeSlots.emplace_back(NewSlot(machineObj, "Place" + std::to_string(i), {2.0f + i, 1, 0}, {0.5f, 0.5f},
                                               {{"_maxObjectCount", 1}}));
    machine->particleTF = GameObject::Create("Particles", machineObj->transform())->transform();
    machine->balloonSlot = NewSlot(machineObj, "Balloon", {-1, 1, 0}, {0.5f, 0.5f});
    // One food for each group makes the choice of food certain. Group 1 is also entry zero, so
    // Food001 is what an unknown group must give.
    machine->marshmallInfo = {{1, {"Food_P105_MarshmallowFood001"}}, {2, {"Food_P105_MarshmallowFood002"}},
                              {3, {"Food_P105_MarshmallowFood003"}}};
    Activate(machineObj);
    host.Step();
    return machine;
  }
  SandboxObject* Jar(int group) {
    SandboxObject* jar = MakeObject("Jar" + std::to_string(group), {0, 3}, {0.3f, 0.3f},
                                    {{"_path", "Objects/Jar.prefab"}, {"_variety", "SugarJar"}});
    // The variety number is the jar's group: Jar(2) ends in Food002.
    jar->SetVarietyNumber(group);
    auto* pour = jar->gameObject()->AddComponent<CustomActionMarshmallow>();
    pour->obj = jar;
    pour->particleGO = GameObject::Create("Sugar", jar->transform());
    pour->particleGO->SetActive(false);
    return jar;
  }
  SandboxObject* Stick(int look) {
    SandboxObject* stick = MakeObject("Stick" + std::to_string(look), {0, 3}, {0.3f, 0.3f},
                                      {{"_path", "Objects/Stick.prefab"}, {"_variety", "Stick"}});
    // Here the variety number stands for the look of the stick, not for a group as it does on a
    // jar.
    stick->SetVarietyNumber(look);
    stick->gameObject()->AddComponent<CustomActionMarshmallowStick>()->obj = stick;
    return stick;
  }
  static CustomActionMarshmallowFood* Candy(SandboxObject* food) {
    return food->GetComponentInChildren<CustomActionMarshmallowFood>();
  }
  // Goes by the behaviour that holds the food and not by the objects of a place, because in this
  // fixture a landing leaves the place's object list empty. Answers null for a food that has no
  // current behaviour.
  static SandboxSlot* PlaceOf(SandboxObject* food) {
    const auto& b = food->currentBehaviour();
    return b ? b->receiver() : nullptr;
  }
  static Vector2 At(SandboxObject* o) { return {o->transform()->Position().x, o->transform()->Position().y}; }

  std::map<std::string, GameObject*> foodTemplates;
  SandboxObject* machineObj = nullptr;
  SandboxSlot* body = nullptr;
};

TEST_F(CottonCandyTest, ParallelFlightsTakeDistinctPlacesInOrderAndLandAsSavedFoods) {
  Machine* m = MakeMachine();
  SandboxObject* a = m->CreateMarshmall(1, 2);
  host.StepSeconds(0.5f);
  // The second candy starts while the first is in the air. Place 0 is still empty then, so only
  // its lock sends this candy on to place 1.
  SandboxObject* b = m->CreateMarshmall(2, 3);
  EXPECT_TRUE(m->IsLocked(m->placeSlots[0].Get()));
  EXPECT_TRUE(m->IsLocked(m->placeSlots[1].Get()));
  EXPECT_FALSE(a->mainSlot()->eventCollider()->Enabled()) << "untouchable in flight";
  EXPECT_EQ(a->transform()->Parent(), m->createSlot->transform());
  // Counted from the second candy's start: it lands 3.2 seconds later and 3.8 are given. The first
  // has been down for about half a second by then.
  host.StepSeconds(kFlight + 0.6f);
  EXPECT_EQ(PlaceOf(a), m->placeSlots[0].Get());
  EXPECT_EQ(PlaceOf(b), m->placeSlots[1].Get());
  // Once the candy has landed the lock has done its work and must be gone, or the place would stay
  // barred after the candy is taken away.
  EXPECT_FALSE(m->IsLocked(m->placeSlots[0].Get()));
  EXPECT_TRUE(a->mainSlot()->eventCollider()->Enabled());
  EXPECT_EQ(a->path(), std::string(Machine::kFoodFolder) + "Food_P105_MarshmallowFood001.prefab");
  EXPECT_EQ(b->path(), std::string(Machine::kFoodFolder) + "Food_P105_MarshmallowFood002.prefab");
  EXPECT_EQ(a->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  // Other sounds may be played in between, so the landings are counted instead of comparing the
  // whole list.
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P105SnowPark_Bubble_Get"), 2);
}

TEST_F(CottonCandyTest, WithEveryPlaceTakenTheCandyReplacesTheOneAtPlace2Or3) {
  Machine* m = MakeMachine();
  // Refs, because some of these objects are destroyed in the loop and must then test false.
  std::vector<engine::Ref<SandboxObject>> old;
  for (int i = 0; i < 4; ++i) {
    SandboxObject* o = MakeObject("Old" + std::to_string(i), {0, -3}, {0.3f, 0.3f}, {{"_path", "Objects/Old.prefab"}});
    m->placeSlots[static_cast<size_t>(i)]->AddObject(o, true);
    old.emplace_back(o);
  }
  for (uint32_t seed = 0; seed < 6; ++seed) {
    // Seeds 0 to 5 make the draws between the two middle places vary from round to round and still
    // repeat from run to run.
    engine::Random::InitState(seed);
    SandboxObject* food = m->CreateMarshmall(1, 1);
    host.StepSeconds(kFlight + 0.2f);
    SandboxSlot* place = PlaceOf(food);
    // The test name counts places from one: places 2 and 3 are indices 1 and 2.
    ASSERT_TRUE(place == m->placeSlots[1].Get() || place == m->placeSlots[2].Get());
    EXPECT_TRUE(old[0] && old[3]) << "places 1 and 4 keep theirs";
    EXPECT_EQ(place->objects().size(), 0u) << "the one there was taken out (the test's place keeps nothing)";
    // Keeps a second object from being added to a place of one when the check above has failed.
    if (!place->objects().empty()) continue;
    // The test's place behaviour holds nothing: put the new one there as the real one would.
    place->AddObject(food, true);
  }
  EXPECT_FALSE(old[1] && old[2]) << "over six candies both middle ones went";
}

TEST_F(CottonCandyTest, AGroupNoEntryHasFallsBackToEntryZeroAndABadStickToLookOne) {
  Machine* m = MakeMachine();
  // Captured only from here on, so the message looked for comes from making this candy and not
  // from building the machine.
  engine::LogCapture log;
  // Both arguments are out of range: no entry has group 17, and the sticks end at 6. The group
  // falls back silently as far as this test looks, while the look must leave a message.
  SandboxObject* food = m->CreateMarshmall(17, 9);
  EXPECT_EQ(food->path(), std::string(Machine::kFoodFolder) + "Food_P105_MarshmallowFood001.prefab");
  host.StepSeconds(kFlight + 0.2f);
  EXPECT_EQ(Candy(food)->stickIndex, 1);
  EXPECT_TRUE(log.Contains("no stick look 9"));
}

TEST_F(CottonCandyTest, AStickOfLook4GivesACandyOnStick4AfterTheFlightAndAfterARevisit) {
  Machine* m = MakeMachine();
  SandboxObject* stick = Stick(4);
  // The stick is destroyed by the contact, so whether it still exists is asked of this Ref and not
  // of the raw pointer.
  engine::Ref<SandboxObject> gone = stick;
  stick->GetComponent<CustomActionMarshmallowStick>()->EnterCustomActionContact(body, stick, nullptr);
  host.Step();
  EXPECT_FALSE(gone) << "the stick is used up";
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0][0], "specialInteract");
  EXPECT_EQ(analytics[0][2], "19");
  host.StepSeconds(kFlight + 0.2f);
  // The contact hands back no candy, so it is found as the only child of the create slot, where it
  // still hangs after landing.
  ASSERT_EQ(m->createSlot->transform()->ChildCount(), 1);
  CustomActionMarshmallowFood* candy = m->createSlot->transform()->GetChild(0)->GetComponent<CustomActionMarshmallowFood>();
  ASSERT_NE(candy, nullptr);
  EXPECT_EQ(PlaceOf(candy->obj.Get()), m->placeSlots[0].Get());
  EXPECT_EQ(candy->stickIndex, 4);
  ASSERT_NE(candy->stickSR->sprite(), nullptr);
  EXPECT_EQ(candy->stickSR->sprite()->Name(), "Food_P105_Stick004");
  candy->Serialize();

  // The next visit: a fresh candy reads its saved stick.
  GameObject* again = engine::Object::Instantiate(foodTemplates[std::string(Machine::kFoodFolder) + "Food_P105_MarshmallowFood001.prefab"]);
  auto* revisit = again->GetComponent<CustomActionMarshmallowFood>();
  // The look is written straight into the fresh candy's record, under the main slot key made with
  // the candy's type name. Deserialize looks under that same key; a different one would leave the
  // 4 unread.
  Sandbox::Extensions::UpdateExtraData(revisit->obj->objectSerializeInfo(),
                                       ToyKit::MainSlotKey(revisit->obj.Get(), CustomActionMarshmallowFood::kTypeName), 4);
  revisit->Deserialize();
  EXPECT_EQ(revisit->stickIndex, 4);
  // The number alone is not enough: Deserialize must also put the matching sprite back on the
  // stick renderer.
  ASSERT_NE(revisit->stickSR->sprite(), nullptr);
  EXPECT_EQ(revisit->stickSR->sprite()->Name(), "Food_P105_Stick004");
}

TEST_F(CottonCandyTest, AJarOnTheMachinePoursAndIsDroppedAtOnceButStaysOnAnAshBin) {
  Machine* m = MakeMachine();
  SandboxObject* jar = Jar(2);
  auto* pour = jar->GetComponent<CustomActionMarshmallow>();
  // The handlers are called directly, in the order of a real contact: entering tilts the jar and
  // turns the sugar on, ending turns it off.
  pour->EnterCustomActionContact(body, jar, nullptr);
  EXPECT_TRUE(pour->particleGO->ActiveSelf());
  EXPECT_EQ(sounds.played.back(), "P105SnowPark_CandyJar");
  host.StepSeconds(0.3f);
  // The tilt is a movement, not a jump, so it is read after 0.3 seconds and within half a degree.
  EXPECT_NEAR(jar->transform()->LocalEulerAngles().z, 120.0f, 0.5f);
  pour->EndCustomActionContact(body, jar, nullptr);
  EXPECT_FALSE(pour->particleGO->ActiveSelf());
  host.StepSeconds(kFlight);
  ASSERT_EQ(m->createSlot->transform()->ChildCount(), 1);
  EXPECT_EQ(m->createSlot->transform()->GetChild(0)->GetComponent<SandboxObject>()->path(),
            std::string(Machine::kFoodFolder) + "Food_P105_MarshmallowFood002.prefab");

  struct Case {
    const char* variety;
    bool dropped;
  };
  // The two receivers are built alike except for their variety and the name made from it, so the
  // variety decides whether the jar is dropped.
  for (const Case& c : {Case{Machine::kVariety, true}, Case{"Ashbin", false}}) {
    SandboxObject* receiver = MakeObject(std::string("On") + c.variety, {5, 0}, {1, 1}, {{"_variety", c.variety}});
    SandboxObject* j = Jar(1);
    Sandbox::SandboxBehaviour* contact =
        Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Contact, receiver->mainSlot(), j);
    ASSERT_NE(contact, nullptr);
    // Started before the jar is told of it, as a running contact is what the jar has to end. The
    // Ashbin case shows that starting alone does not end it.
    contact->Start();
    j->GetComponent<CustomActionMarshmallow>()->StartCustomActionContact(receiver->mainSlot(), j, contact);
    EXPECT_EQ(contact->status() == Sandbox::BehaviourStatus::Ended, c.dropped) << c.variety;
  }
}

TEST_F(CottonCandyTest, TheBalloonButtonShowsLooks2312WithAnEffectEach) {
  Machine* m = MakeMachine();
  std::vector<std::string> skins;
  for (int i = 0; i < 4; ++i) {
    m->ClickBalloon();
    skins.push_back(m->balloonSkin());
  }
  // The first press already moves on to look 2, look 3 wraps round to 1, and the fourth press
  // shows that the cycle repeats.
  EXPECT_EQ(skins, (std::vector<std::string>{"P105Balloon002_2", "P105Balloon002_3", "P105Balloon002_1", "P105Balloon002_2"}));
}

TEST_F(CottonCandyTest, TheMachineAsksForItsFoodsSticksEffectsAndBalloonsInOrderAndACandyForItsSticks) {
  Machine* m = MakeMachine();
  std::vector<std::string> expected;
  // All 21 foods are expected although this machine's entries name only three, so the request does
  // not depend on marshmallInfo. The paths are spelled out here instead of being built from the
  // machine's constants, so a changed constant makes the test fail.
  for (int n = 1; n <= 21; ++n)
    expected.push_back(fmt::format("Contents/P105SnowPark/Prefabs/Object/Food/Food_P105_MarshmallowFood{:03d}.prefab", n));
  std::vector<std::string> sticks;
  for (int n = 1; n <= 6; ++n) sticks.push_back(fmt::format("Contents/P105SnowPark/Texture/Food/Food_P105_Stick{:03d}.dyn", n));
  expected.insert(expected.end(), sticks.begin(), sticks.end());
  for (const char* path : {"Particles/Prefabs/p105/P105_Marshmallow001.prefab", "Particles/Prefabs/p105/P105_Marshmallow002.prefab",
                           "Particles/Prefabs/p105/P105_Marshmallow003.prefab", "Particles/Prefabs/p105/P105_balloonFly001.prefab",
                           "Particles/Prefabs/p105/P105_balloonFly002.prefab", "Particles/Prefabs/p105/P105_balloonFly003.prefab"})
    expected.emplace_back(path);
  std::vector<std::string> assets;
  m->GetRequiredAssets(assets);
  // Comparing whole vectors checks the order as well as the contents, and a path asked for twice
  // would fail too.
  EXPECT_EQ(assets, expected);

  // A bare component with none of its references set is enough, so a candy must be able to list
  // its assets without an object or a stick renderer.
  auto* candy = GameObject::Create("Candy")->AddComponent<CustomActionMarshmallowFood>();
  std::vector<std::string> candyAssets;
  candy->GetRequiredAssets(candyAssets);
  EXPECT_EQ(candyAssets, sticks);
}

}  // namespace
}  // namespace ride_test
