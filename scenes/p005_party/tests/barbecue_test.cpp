// The barbecue plate, the plate cover, the chocolate tower and the stand-alone over-cook look.

#include <gtest/gtest.h>

#include "scenes/p005_party/barbecue.h"
#include "scenes/p005_party/tests/party_fixture.h"
#include "state/sandbox_extensions.h"

namespace {

using namespace party_test;

// A plate with a grill slot, two cooking effects and one over-cook burst. Place and TakeOff call
// the plate's hooks by hand, in step with the life of a place behaviour.
class PlateTest : public PartyFixture {
 protected:
  PlateTest() {
    plateObj = MakeObject("Plate", {0, 0}, {3, 1}, {{"_path", "Contents/P005Party/Prefabs/Obj_P005_BBQ.prefab"}});
    grill = MakeSlot(plateObj, "Grill", Tag::Platform, {0, 0.5f}, {3, 0.5f}, {{"_maxObjectCount", 3}});
    GameObject::Create("Sounds", plateObj->transform());
    plate = plateObj->gameObject()->AddComponent<CustomActionAfterPlaceBBQPlate>();
    plate->CookPars = {Effect("Smoke", plateObj->transform()), Effect("Sparks", plateObj->transform())};
    plate->OverCookPars = {Effect("Burst", plateObj->transform())};
  }
  // The food placed on the grill, as the place behaviour does it.
  SandboxBehaviour* Place(SandboxObject* food, bool restoring = false) {
    SandboxBehaviour* b = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, grill, food);
    b->SetIsDeserializing(restoring);
    b->Start();
    Take();
    // The food is already on the grill when the plate's hook runs, and TakeOff likewise calls the
    // end hook before removing it.
    Hold(grill, food);
    plate->StartCustomActionAfterPlace(grill, food, b);
    return b;
  }
  // Must be given the behaviour that Place returned: the plate ends the grilling only for a
  // placement that had started, as the hover test shows.
  void TakeOff(SandboxObject* food, SandboxBehaviour* b) {
    b->End();
    Take();
    plate->EndCustomActionAfterPlace(grill, food, b);
    grill->RemoveObject(food, world->transform());
  }
  // Both effects have to play, so one left behind counts as not cooking.
  bool Cooking() const { return plate->CookPars[0]->isPlaying() && plate->CookPars[1]->isPlaying(); }
  static bool Saved(SandboxObject* food) {
    // Starts at a value that is no expected state, so a food without the record can't pass. State
    // 2 is what a grilled food saves; the chocolate test expects 1.
    int32_t state = -1;
    return Sandbox::Extensions::GetExtraData(food->objectSerializeInfo(), "Main_ChangeFoodStateFoodState", state) &&
           state == 2;
  }

  SandboxObject* plateObj;
  SandboxSlot* grill;
  CustomActionAfterPlaceBBQPlate* plate;
};

TEST_F(PlateTest, PlacingAFoodGrillsItSavesItAndStartsTheSmoke) {
  SandboxObject* sausage = Food("Sausage");
  Place(sausage);
  EXPECT_EQ(sounds.Count("Common_Barbecue"), 1);
  EXPECT_EQ(Look(sausage)->CurrentState(), FoodState::BBQ);
  EXPECT_TRUE(Look(sausage)->BeginBBQ());
  EXPECT_TRUE(Saved(sausage));
  EXPECT_TRUE(Cooking());
  ASSERT_EQ(plate->FoodStates.size(), 1u);

  // Placing the same food again must not add a second entry, or taking it off once would leave one
  // behind.
  Place(sausage);
  EXPECT_EQ(plate->FoodStates.size(), 1u) << "listed once";

  SandboxObject* restored = Food("Restored");
  // While restoring, the food grills as usual but its state isn't written again.
  Place(restored, true);
  EXPECT_TRUE(Look(restored)->BeginBBQ());
  EXPECT_FALSE(Saved(restored)) << "not saved again while restoring";

  SandboxObject* toy = MakeObject("Toy", {0, 0});
  Place(toy);
  // The two entries are the sausage and the restored food.
  EXPECT_EQ(plate->FoodStates.size(), 2u) << "a toy without a food look is ignored";
}

TEST_F(PlateTest, TheSmokeGoesOnWhileAFoodIsLeftAndAHoverEndsNothing) {
  SandboxObject* a = Food("SausageA");
  SandboxObject* b = Food("SausageB");
  SandboxBehaviour* placeA = Place(a);
  SandboxBehaviour* placeB = Place(b);

  SandboxObject* hovering = Food("Hovering");
  SandboxBehaviour* hover = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, grill, hovering);
  // Entered and ended but never started, as when an object is only held over the grill.
  hover->Enter();
  hover->End();
  Take();
  // The hook gets the grilling food a together with the hover's behaviour, so only the behaviour's
  // state can tell the plate to leave it grilling.
  plate->EndCustomActionAfterPlace(grill, a, hover);
  EXPECT_TRUE(Look(a)->BeginBBQ()) << "a mere hover ends no grilling";

  TakeOff(a, placeA);
  EXPECT_FALSE(Look(a)->BeginBBQ());
  EXPECT_TRUE(Cooking()) << "another food still lies there";
  EXPECT_EQ(plate->FoodStates.size(), 1u);
  TakeOff(b, placeB);
  EXPECT_FALSE(Cooking());
  EXPECT_TRUE(plate->FoodStates.empty());
}

TEST_F(PlateTest, ADoneFoodBurstsOnceOnAFifthFrameAndStaysOnThePlate) {
  SandboxObject* sausage = Food("Sausage");
  Place(sausage);
  // A second progress of 1 means done, so the test needs no real cooking time.
  Look(sausage)->SetProgress2(1.0f);
  // 7 isn't a multiple of 5, so the done food goes unnoticed; 10 is, and the burst plays.
  plate->CheckDone(7);
  EXPECT_FALSE(plate->OverCookPars[0]->isPlaying()) << "only frames that are multiples of 5";
  plate->CheckDone(10);
  EXPECT_TRUE(plate->OverCookPars[0]->isPlaying());
  EXPECT_TRUE(plate->FoodStates.empty());
  // Stopped by hand, so a second burst at frame 15 would show as playing again.
  plate->OverCookPars[0]->Stop();
  plate->CheckDone(15);
  EXPECT_FALSE(plate->OverCookPars[0]->isPlaying()) << "once";
  EXPECT_EQ(grill->ObjectCountExcept(nullptr), 1);
  // The list is empty by now, yet the smoke goes on: a burst food leaves the list but not the
  // grill.
  EXPECT_TRUE(Cooking());
}

TEST_F(PartyFixture, TheCoverLocksTheFoodUnderItWhileItIsOn) {
  SandboxObject* dish = MakeObject("Dish", {0, 0}, {2, 1});
  SandboxSlot* food = MakeSlot(dish, "Container", Tag::Platform, {0, 0}, {2, 0.5f});
  SandboxSlot* lid = MakeSlot(dish, "ContainerCover", Tag::Platform, {0, 0.5f}, {2, 0.5f});
  auto* cover = dish->gameObject()->AddComponent<CustomActionAfterPlacePlateCover>();
  cover->ContainerCover = lid;
  cover->Container = food;
  SandboxObject* top = MakeObject("Cover", {0, 0.5f});

  // The same cover object is first put on the food slot, which shows that the lock depends on the
  // receiving slot and not on what is placed.
  SandboxBehaviour* onFood = Begin(BehaviourType::Place, food, top);
  cover->StartCustomActionAfterPlace(food, top, onFood);
  EXPECT_TRUE(food->Interactive()) << "only the cover's own slot locks";

  SandboxBehaviour* on = Begin(BehaviourType::Place, lid, top);
  cover->StartCustomActionAfterPlace(lid, top, on);
  EXPECT_FALSE(food->Interactive());
  SandboxObject* other = MakeObject("OtherCover", {0, 0.5f});
  // The last argument leaves this behaviour as a hover, while the real cover is still on the lid;
  // ending it must not unlock the food.
  SandboxBehaviour* hover = Begin(BehaviourType::Place, lid, other, false);
  hover->End();
  cover->EndCustomActionAfterPlace(lid, other, hover);
  EXPECT_FALSE(food->Interactive()) << "a hover lifts nothing";
  on->End();
  cover->EndCustomActionAfterPlace(lid, top, on);
  EXPECT_TRUE(food->Interactive());
}

TEST_F(PartyFixture, TheTowerCoatsAFoodButNotAGrilledOneAndReportsEveryTouch) {
  SandboxObject* towerObj = MakeObject("Tower", {0, 0}, {1, 2}, {{"_path", "Contents/P005Party/Prefabs/Obj_P005_ChocolateTower.prefab"}});
  auto* tower = towerObj->gameObject()->AddComponent<CustomActionAfterContactChocolateTower>();
  tower->soundEventName = "P005Party_chocolate";
  SandboxObject* banana = Food("Banana");
  SandboxObject* sausage = Food("Sausage");
  // Set directly, so the tower meets a food that is already grilled without a plate being needed.
  Look(sausage)->SetCurrentState(FoodState::BBQ);
  SandboxObject* toy = MakeObject("Toy", {0, 0});

  tower->EnterCustomActionContact(towerObj->mainSlot(), banana, nullptr);
  EXPECT_EQ(Look(banana)->CurrentState(), FoodState::Chocolate);
  // rfind with position 0 is a starts-with test, so whatever follows in the material's name
  // doesn't matter.
  EXPECT_EQ(Drawn(banana)->Name().rfind("Food_P005_ManFoodCommon", 0), 0u);
  int32_t state = -1;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(banana->objectSerializeInfo(), "Main_ChangeFoodStateFoodState", state));
  EXPECT_EQ(state, 1) << "saved";
  EXPECT_EQ(sounds.Count("P005Party_chocolate"), 1);

  tower->EnterCustomActionContact(towerObj->mainSlot(), sausage, nullptr);
  EXPECT_EQ(Look(sausage)->CurrentState(), FoodState::BBQ) << "a grilled food keeps its look";
  EXPECT_EQ(Drawn(sausage)->Name().rfind("Unlit_Overcooked", 0), 0u);

  tower->EnterCustomActionContact(towerObj->mainSlot(), toy, nullptr);
  // Three touches but two sounds: the banana and the grilled sausage each made one, the toy none.
  EXPECT_EQ(sounds.Count("P005Party_chocolate"), 2) << "a toy only reports";
  const std::vector<Lines> events = Interacts();
  // All three touches are reported, including those that changed no look. The values follow the
  // order of PartyKit::Interact: page, "2", the actor's path, the second path.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0][1], "2");
  EXPECT_EQ(events[0][2], banana->path());
  EXPECT_EQ(events[0][3], "Contents/P005Party/Prefabs/Obj_P005_ChocolateTower.prefab");
  EXPECT_EQ(events[2][2], toy->path());
}

TEST_F(PartyFixture, TheStandAloneLookBrownsInThreeSecondsAndBurnsInSix) {
  // The material has to be in the asset table before the object is activated and takes up its
  // over-cook look.
  assets[ChangeFoodState::kOverCookMaterial] = Mat("Unlit_Overcooked", {{"_Progress0", 0.0f}, {"_Progress1", 0.0f}});
  // The food starts as a giver, so losing that at the end is a real change.
  SandboxObject* obj = NewObject("Roast", {0, 0, 0}, world->transform(),
                                 {{"_configs", {{"feed", {{"isGiver", true}, {"isLiquid", true}}}}}});
  GameObject::Create("Look", obj->transform())->AddComponent<engine::SpriteRenderer>();
  NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
  auto* roast = obj->gameObject()->AddComponent<StartBBQ>();
  Activate(obj);
  host.Step();
  ASSERT_NE(roast->sp(), nullptr);
  EXPECT_EQ(roast->sp()->sharedMaterial()->Name().rfind("Unlit_Overcooked", 0), 0u);
  host.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(roast->progress1(), 0.0f) << "waits for BeginBBQ";

  roast->SetBeginBBQ(true);
  // 29 steps make 2.9 s, just short of browned. Two more steps reach 3.1 s, so the rounding of
  // many 0.1 additions can't decide the check.
  for (int i = 0; i < 29; ++i) roast->Grill(0.1f);
  EXPECT_LT(roast->progress1(), 1.0f);
  roast->Grill(0.1f);
  roast->Grill(0.1f);
  EXPECT_GE(roast->progress1(), 1.0f) << "browned at about 3 s";
  EXPECT_GT(roast->progress2(), 0.0f);
  // 31 + 29 steps make 6.0 s in all.
  for (int i = 0; i < 29; ++i) roast->Grill(0.1f);
  EXPECT_GE(roast->progress2(), 1.0f) << "burnt at about 6 s";
  // The names are shifted by one: the material's _Progress1 carries what the component calls
  // progress2.
  EXPECT_FLOAT_EQ(roast->sp()->material()->GetFloat("_Progress1"), roast->progress2());
  EXPECT_TRUE(obj->configs().feed.isGiver);
  // Reaching full progress alone changes nothing else; the next step ends the grilling and takes
  // away the giver flag, which is why the flag is checked both before and after it.
  roast->Grill(0.1f);
  EXPECT_FALSE(roast->BeginBBQ());
  EXPECT_FALSE(obj->configs().feed.isGiver) << "burnt: no giver any more";
}

}  // namespace
