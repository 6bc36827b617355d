// The fishing rod: a cast over the lake, the bite after 3 s, the pull, the catch taken off the
// hook in list order, gift boxes only on the first pass, and the rod's place in the list saved.

#include "engine/physics2d/box_collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "scenes/p004_garden/seagull.h"
#include "scenes/p103_farm/farm_start_up.h"
#include "scenes/p103_farm/fishing_controller.h"
#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

// The lengths given to the fake skeleton's aniStart and aniEnd. The waits in the tests are
// computed from them, so a change here moves both together.
constexpr float kStartSeconds = 0.6f;
constexpr float kEndSeconds = 0.4f;
constexpr const char* kCatchFolder = "Contents/P103Planting/Prefabs/Fishing/";

// The gift of a fake gift box, by object name.
std::map<std::string, std::string> gifts;

// Sets up a lake, a rod above it and a short catch list. The tests move the rod through its states
// with taps and elapsed time, and take a catch by starting a drag on it.
class FishingTest : public FarmFixture {
 protected:
  FishingTest() {
    // The map lives outside the fixture and would carry gifts over from one test to the next.
    gifts.clear();
    // Hands out a pointer into the map, not a copy, so the rod can change the gift in place and
    // put it back later. An object without an entry gives null.
    FishingController::giftPrefabOf = [](SandboxObject& obj) -> std::string* {
      auto it = gifts.find(obj.Name());
      return it == gifts.end() ? nullptr : &it->second;
    };
    for (const char* name : {"Fish1", "Fish2", "Box", "Boot"}) FoodTemplate(std::string(kCatchFolder) + name + ".prefab", "P103Fish", name);
    lake = GameObject::Create(FishingController::kLakeCollider);
    // The collider spans x 2 to 8 and y -3.5 to -0.5. The rod stands at (3, 0) and its line end is
    // offset by (2, -2), so the line meets the lake at its centre, (5, -2).
    lake->transform()->SetPosition({5, -2, 0});
    lake->AddComponent<engine::BoxCollider2D>()->SetSize({6, 3});
    rod = MakeRod();
  }
  // The hook is static and outlives the fixture, so it is taken back here, including the one that
  // FarmStartUp installs in the last test.
  ~FishingTest() override { FishingController::giftPrefabOf = nullptr; }

  // Builds a rod as a scene load would: with a record, its saved data is in place before
  // activation, and Deserialize then reads it.
  FishingController* MakeRod(const Sandbox::SandboxObjectDataT* record = nullptr) {
    SandboxObject* obj = NewObject("Rod", {3, 0, 0}, world->transform(), {{"_path", "Contents/P103Planting/Prefabs/Object/Obj_P103_FishingRod.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    GameObject* spine = SkeletonNode(obj->gameObject(), obj->transform(), "Spine", PlantSkeleton(),
                                     {{"aniStart", kStartSeconds}, {"aniIdle01", 1}, {"aniIdle02", 1}, {"aniCheck", 0.5f}, {"aniEnd", kEndSeconds}});
    GameObject* end = GameObject::Create("LineEnd", obj->transform());
    end->transform()->SetLocalPosition({2, -2, 0});
    auto* endCol = end->AddComponent<engine::BoxCollider2D>();
    endCol->SetSize({0.1f, 0.1f});
    GameObject* node = GameObject::Create("FishNode", obj->transform());
    GameObject* wave = GameObject::Create("Wave", obj->transform());
    wave->transform()->SetLocalScale({0, 0, 0});
    auto* r = obj->gameObject()->AddComponent<FishingController>();
    r->sandbox = obj;
    r->col = endCol;
    r->fishingPole = spine->GetComponent<engine::SkeletonAnimation>();
    r->fishNode = node->transform();
    r->waterWave = wave->transform();
    r->niceSound = "P103Planting_FishingNice";
    r->badSound = "P103Planting_FishingBad";
    // The order matters to the tests. Counting from 0, position 1 is the gift box, which is left
    // out after the first pass, position 2 does not appear among the expected catches, and
    // position 3 is the one that counts as a bad catch.
    r->fishingItems = {{FishingItem::Item01, std::string(kCatchFolder) + "Fish1.prefab", {0, -0.5f, 0}, {0, 0, 90}},
                       {FishingItem::Item16, std::string(kCatchFolder) + "Box.prefab", {}, {}},
                       {FishingItem::Item04, "", {}, {}},
                       {FishingItem::Item20, std::string(kCatchFolder) + "Boot.prefab", {}, {}}};
    if (record) obj->objectSerializeInfo().ExtraDatas = record->ExtraDatas;
    Activate(obj);
    host.Step();
    r->Deserialize();
    return r;
  }
  // The same click serves for casting and pulling; the rod's state decides what it does.
  void Tap() { rod->sandbox->mainSlot()->onClick().Invoke(); }
  // Cast, bite, pull: the catch hangs ready to be taken.
  SandboxObject* Catch() {
    Tap();
    // Covers the throw, 0.6 s, and the bite, 3 s, with 0.1 s to spare.
    host.StepSeconds(kStartSeconds + FishingController::kBiteSeconds + 0.1f);
    EXPECT_EQ(rod->state(), FishingState::Hooked);
    Tap();
    host.StepSeconds(kEndSeconds + 0.1f);
    EXPECT_EQ(rod->state(), FishingState::Take);
    return rod->fishingItem();
  }
  // Taking the catch is simply the start of a drag on it, so the catch must carry a
  // CustomActionAfterDragItem.
  void TakeOff(SandboxObject* caught) {
    caught->GetComponent<Sandbox::CustomActionAfterDragItem>()->StartCustomActionDrag(nullptr, caught, nullptr);
  }
  // An unset predicate means that nothing restricts dragging.
  bool RodDraggable() const { return !rod->sandbox->dragPredicate || rod->sandbox->dragPredicate(); }

  GameObject* lake = nullptr;
  FishingController* rod = nullptr;
};

TEST_F(FishingTest, ACastOffTheLakeDoesNothing) {
  // Puts the lake at x 47 to 53, far from the line end at x 5.
  lake->transform()->SetPosition({50, 0, 0});
  host.Step();
  Tap();
  EXPECT_EQ(rod->state(), FishingState::None);
  EXPECT_FALSE(Played("P103Planting_FishingThrow"));
}

TEST_F(FishingTest, TapsDuringTheCastThePullAndTheTakeDoNothing) {
  Tap();
  EXPECT_EQ(rod->state(), FishingState::Throwing);
  EXPECT_FALSE(RodDraggable());
  EXPECT_TRUE(Played("P103Planting_FishingThrow"));
  Tap();
  EXPECT_EQ(rod->state(), FishingState::Throwing);
  // 0.65 s ends the 0.6 s throw. The bite time runs from there, so the next 3 s reach 3.65 s in
  // total, just past the bite at 3.6 s.
  host.StepSeconds(kStartSeconds + 0.05f);
  EXPECT_EQ(rod->state(), FishingState::Waiting);
  host.StepSeconds(FishingController::kBiteSeconds);
  EXPECT_EQ(rod->state(), FishingState::Hooked);
  EXPECT_TRUE(Played("P103Planting_Hint"));
  ASSERT_NE(rod->fishingItem(), nullptr);
  EXPECT_FALSE(rod->fishingItem()->dragPredicate()) << "the catch cannot be dragged on the hook";
  Tap();
  EXPECT_EQ(rod->state(), FishingState::Pulling);
  Tap();
  EXPECT_EQ(rod->state(), FishingState::Pulling);
  host.StepSeconds(kEndSeconds + 0.05f);
  EXPECT_EQ(rod->state(), FishingState::Take);
  Tap();
  EXPECT_EQ(rod->state(), FishingState::Take);
  EXPECT_TRUE(Played("P103Planting_FishingUp_Big"));
  EXPECT_TRUE(Played("P103Planting_FishingNice"));
  EXPECT_EQ(ParticleCount(FishingController::kGoodParticle), 1);
  // The predicate that blocked dragging on the hook is removed altogether once the catch is up.
  EXPECT_TRUE(rod->fishingItem()->dragPredicate == nullptr);
}

TEST_F(FishingTest, APullWithinThreeSecondsComesUpEmpty) {
  Tap();
  // Of these 1.6 s, 0.6 s go to the throw, so the pull comes after 1 s of waiting.
  host.StepSeconds(kStartSeconds + 1.0f);
  Tap();
  host.StepSeconds(kEndSeconds + 0.1f);
  EXPECT_TRUE(Played("P103Planting_FishingUp_Empty"));
  EXPECT_EQ(rod->state(), FishingState::None);
  EXPECT_TRUE(RodDraggable());
  // An empty pull uses up no entry: the next cast still starts from the same place in the list.
  EXPECT_EQ(rod->index(), 0);
}

TEST_F(FishingTest, CatchesComeInListOrderAndGiftBoxesOnlyOnTheFirstPass) {
  std::vector<std::string> caught;
  // Five catches run through the list once and into the second pass: positions 0, 1 and 3, then 0
  // and 3, since the gift box at 1 is now passed over.
  for (int i = 0; i < 5; ++i) {
    SandboxObject* c = Catch();
    ASSERT_NE(c, nullptr);
    caught.push_back(c->Name());
    EXPECT_NE(rod->particle(), nullptr) << "the particle stays until the catch is taken";
    TakeOff(c);
    EXPECT_EQ(rod->particle(), nullptr);
    EXPECT_EQ(c->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
    host.Step();
  }
  EXPECT_EQ(caught, (std::vector<std::string>{"Fish1", "Box", "Boot", "Fish1", "Boot"}));
  EXPECT_TRUE(rod->loop());
  EXPECT_TRUE(Played("P103Planting_FishingBad"));
  // Boot was caught twice in the five rounds, once in each pass.
  EXPECT_EQ(ParticleCount(FishingController::kBadParticle), 2);
}

TEST_F(FishingTest, AfterTheLastEntryTheIndexWrapsAndTheRodSavesIt) {
  // Three catches take positions 0, 1 and 3. Position 3 is the last, so the index returns to 0 and
  // the loop flag is set.
  for (int i = 0; i < 3; ++i) TakeOff(Catch());
  EXPECT_EQ(rod->index(), 0);
  EXPECT_TRUE(rod->loop());
  rod->Serialize();
  // Both start with values that differ from the expected ones, so a read that left them untouched
  // would fail the checks below.
  bool looped = false;
  int32_t index = -1;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(rod->sandbox->objectSerializeInfo(), FishingController::kLoopKey, looped));
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(rod->sandbox->objectSerializeInfo(), FishingController::kIndexKey, index));
  EXPECT_TRUE(looped);
  EXPECT_EQ(index, 0);
}

TEST_F(FishingTest, ARestoredIndexBeforeSkippedEntriesWrapsAndOneOutsideTheListStartsOver) {
  struct Case {
    int32_t saved;
    bool looped;
    const char* first;
  } cases[] = {{1, true, "Boot"}, {2, false, "Boot"}, {3, true, "Boot"}, {9, false, "Fish1"}, {-1, false, "Fish1"}};
  for (const Case& c : cases) {
    Sandbox::SandboxObjectDataT record;
    Sandbox::Extensions::UpdateExtraData(record, FishingController::kIndexKey, c.saved);
    Sandbox::Extensions::UpdateExtraData(record, FishingController::kLoopKey, c.looped);
    // The old rod goes before the new one is built, and the member is reassigned because Tap and
    // Catch work on it.
    engine::Object::DestroyImmediate(rod->gameObject());
    rod = MakeRod(&record);
    SandboxObject* caught = Catch();
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->Name(), c.first) << c.saved;
    TakeOff(caught);
  }
}

TEST_F(FishingTest, AGiftBoxOnTheHookCannotOpenAndOpensOnceTaken) {
  // Uses up Fish1, so the next catch is the box at position 1.
  TakeOff(Catch());
  // Must be set before the box is hooked, because the rod takes the gift away while the box hangs
  // there.
  gifts["Box"] = "Contents/P103Planting/Prefabs/Object/Obj_P103_Gift.prefab";
  SandboxObject* box = Catch();
  ASSERT_EQ(box->Name(), "Box");
  EXPECT_EQ(gifts["Box"], "") << "no gift while on the hook";
  TakeOff(box);
  EXPECT_EQ(gifts["Box"], "Contents/P103Planting/Prefabs/Object/Obj_P103_Gift.prefab");
}

TEST_F(FishingTest, AListWithNothingToCatchComesUpEmptyAndLogsOnce) {
  rod->fishingItems = {{FishingItem::Item16, std::string(kCatchFolder) + "Box.prefab", {}, {}}, {FishingItem::Item01, "", {}, {}}};
  Sandbox::SandboxObjectDataT record;
  // With the loop flag set, the gift box is passed over too, which leaves the rod nothing to
  // offer.
  Sandbox::Extensions::UpdateExtraData(record, FishingController::kLoopKey, true);
  rod->sandbox->objectSerializeInfo().ExtraDatas = record.ExtraDatas;
  rod->Deserialize();
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    Tap();
    // Waits 2 s beyond the bite. The rod still reaches Hooked, but without a catch and without the
    // hint sound, and the next tap pulls it in as usual.
    host.StepSeconds(kStartSeconds + FishingController::kBiteSeconds + 2.0f);
    EXPECT_EQ(rod->state(), FishingState::Hooked);
    EXPECT_EQ(rod->fishingItem(), nullptr);
    Tap();
    host.StepSeconds(kEndSeconds + 0.1f);
    EXPECT_EQ(rod->state(), FishingState::None);
  }
  EXPECT_TRUE(Played("P103Planting_FishingUp_Empty"));
  EXPECT_FALSE(Played("P103Planting_Hint"));
  EXPECT_TRUE(log.Contains("nothing in the catch list"));
  // Two casts found nothing, yet the error is logged a single time.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(FishingTest, TheRequiredAssetsAreTheParticlesAndEveryEntry) {
  std::vector<std::string> assets;
  rod->GetRequiredAssets(assets);
  // Two particles plus the four list entries make six. The particles come first, so assets[4]
  // belongs to the entry at position 2.
  ASSERT_EQ(assets.size(), 6u);
  EXPECT_EQ(assets[0], FishingController::kGoodParticle);
  EXPECT_EQ(assets[4], "");
}

// In the game the rod takes a caught gift box's gift from the garden's gift box among its children.
TEST_F(FishingTest, InTheGameTheRodReadsTheGardensGiftBoxAmongTheCatchsChildren) {
  // Replaces the fixture's fake lookup with the one the game installs.
  FarmStartUp::Run();
  SandboxObject* box = NewObject("Box", {0, 0, 0}, world->transform(), {});
  // The component sits on a child, not on the box itself, so a lookup on the object alone would
  // miss it.
  auto* gift = GameObject::Create("Ball", box->transform())->AddComponent<P004::ClickSlotGiftBox>();
  gift->giftPrefab = "Contents/P004Garden/Prefabs/Gift.prefab";
  SandboxObject* boot = NewObject("Boot", {0, 0, 0}, world->transform(), {});
  ASSERT_TRUE(FishingController::giftPrefabOf);
  // Compares addresses: the rod needs the gift box's own field, since it changes the gift on the
  // hook and restores it later.
  EXPECT_EQ(FishingController::giftPrefabOf(*box), &gift->giftPrefab);
  EXPECT_EQ(FishingController::giftPrefabOf(*boot), nullptr);
}

}  // namespace
}  // namespace farm_test
