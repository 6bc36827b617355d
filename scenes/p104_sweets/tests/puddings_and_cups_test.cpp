// The jumping puddings that throw what lands on them along their chain, the cup ride's speed
// steps and pause, and the height sorting.

#include "engine/render/sorting_group.h"
#include "scenes/p104_sweets/cup_rotator.h"
#include "scenes/p104_sweets/custom_action_after_place_pudding.h"
#include "scenes/p104_sweets/dynamic_change_sortingorder.h"
#include "scenes/p104_sweets/tests/sweets_fixture.h"

namespace sweets_test {
namespace {

using Pudding = CustomActionAfterPlacePudding;

// The list of puddings and the two doll hooks are static and shared by every pudding, so the
// constructor empties the list and puts recorders in the hooks, and the destructor undoes both.
// Left in place, the recorders would point at a fixture that no longer exists.
class PuddingTest : public SweetsFixture {
 protected:
  PuddingTest() {
    Pudding::puddings().clear();
    Pudding::dollGoesLimp = [this](SandboxObject& d) { dolls.push_back("limp:" + d.Name()); };
    Pudding::dollSettles = [this](SandboxObject& d) { dolls.push_back("settle:" + d.Name()); };
    CakeTemplate();
  }
  ~PuddingTest() override {
    Pudding::dollGoesLimp = &Pudding::GoLimp;
    Pudding::dollSettles = &Pudding::Settle;
    Pudding::puddings().clear();
  }

  // "Bu_P104_Pudding" and its number at position 15, throwing to pudding `target`.
  Pudding* MakePudding(int number, int target, float x) {
    // "Bu_P104_Pudding" is 15 characters long, so the number lands at position 15, counted from 0,
    // where PuddingNumber reads it.
    SandboxObject* p = MakeObject("Bu_P104_Pudding" + std::to_string(number), {x, 1}, {1, 0.5f});
    MakeSlot(p, FactoryFoods::kContainer, Tag::Platform, {0, 0.5f}, {1, 0.5f}, {{"_configs", FreePlace()}});
    auto* pudding = p->gameObject()->AddComponent<Pudding>();
    // index is the number of the pudding to throw to, not this pudding's own, which stands only in
    // the name.
    pudding->index = target;
    pudding->obj = p;
    pudding->JumpHigh = 1.0f;
    pudding->JumpTime = 0.5f;
    pudding->jumpSound = "P104Sweets_Jelly";
    return pudding;
  }
  void PutOn(Pudding* pudding, SandboxObject* what) {
    what->transform()->SetPosition(pudding->obj->FindSlot(FactoryFoods::kContainer)->transform()->Position());
    FactoryFoods::StartPlace(what, pudding->obj->FindSlot(FactoryFoods::kContainer));
  }
  int Jumps() const { return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), "P104Sweets_Jelly")); }

  std::vector<std::string> dolls;
};

TEST_F(PuddingTest, WithFewerThanFourPuddingsNoneIsLinkedAndEachThrowsToTheFloorPoint) {
  // The three point at each other in a ring, 1 to 2 to 3 to 1, so the missing link comes from
  // their being too few and not from a missing target.
  Pudding* first = MakePudding(1, 2, 0);
  MakePudding(2, 3, 2);
  MakePudding(3, 1, 4);
  host.Step();
  EXPECT_EQ(first->Container.Get(), nullptr);
  SandboxObject* cake = Food(CakeTemplate(), {0, 3});
  PutOn(first, cake);
  host.Step(2);
  EXPECT_EQ(Jumps(), 1);
  host.StepSeconds(0.5f);
  EXPECT_NEAR(World(cake).x, 106.1f, 0.05f);
  EXPECT_NEAR(World(cake).y, 4.84f, 0.05f);
}

TEST_F(PuddingTest, AnUnlinkedPuddingWithALandingPointThrowsThereInPlaceOfTheFloorPoint) {
  Pudding* first = MakePudding(1, 2, 0);
  GameObject* spot = GameObject::Create("Landing");
  spot->transform()->SetPosition({3.5f, -1.2f, 0});
  first->landingPoint = spot->transform();
  host.Step();
  SandboxObject* cake = Food(CakeTemplate(), {0, 3});
  PutOn(first, cake);
  // The flight takes 0.5 of these 0.6 seconds; in the rest the cake already falls, so its height
  // is only checked to be below 0.
  host.StepSeconds(0.6f);
  EXPECT_NEAR(World(cake).x, 3.5f, 0.05f) << "the page's own spot";
  EXPECT_LT(World(cake).y, 0.0f) << "it lands at the spot's height, then drops from there";
}

TEST_F(PuddingTest, AChainOfFourRelaysACakeSilentlyToTheFloorPoint) {
  // Linking needs four puddings. The fourth throws to 7, a number none of them has, so it stays
  // unlinked and ends the chain at the floor point.
  Pudding* p[4] = {MakePudding(1, 2, 0), MakePudding(2, 3, 2), MakePudding(3, 4, 4), MakePudding(4, 7, 6)};
  host.Step();
  EXPECT_EQ(p[0]->Container.Get(), p[1]->obj->FindSlot(FactoryFoods::kContainer));
  EXPECT_EQ(p[3]->Container.Get(), nullptr) << "no pudding carries number 7";
  SandboxObject* cake = Food(CakeTemplate(), {0, 3});
  PutOn(p[0], cake);
  std::vector<std::string> landings;
  bool silentInFlight = true;
  // The slot is looked at after every step so that no short stop is missed. A name is noted only
  // when it differs from the last one, so one landing counts once however many steps it lasts.
  for (int i = 0; i < 180; ++i) {
    host.Step();
    SandboxSlot* on = cake->belongSlot();
    const std::string name = on ? on->sandboxObject()->Name() : "";
    if (!name.empty() && (landings.empty() || landings.back() != name)) landings.push_back(name);
    // On puddings 1 to 3 the cake must carry the fall sound " ", which stands for silence. Pudding
    // 4 is left out because its throw takes the override away again.
    if (name.find("Pudding4") == std::string::npos && !name.empty())
      silentInFlight = silentInFlight && cake->configs().sound.customFallSound == std::optional<std::string>(" ");
  }
  EXPECT_EQ(landings, (std::vector<std::string>{"Bu_P104_Pudding1", "Bu_P104_Pudding2", "Bu_P104_Pudding3",
                                                "Bu_P104_Pudding4"}));
  EXPECT_TRUE(silentInFlight) << "no landing sound until the last flight";
  EXPECT_EQ(Jumps(), 4);
  EXPECT_FALSE(cake->configs().sound.customFallSound.has_value()) << "the last flight gives the sound back";
  EXPECT_NEAR(World(cake).x, 106.1f, 0.05f);
}

TEST_F(PuddingTest, AThrownDollIsLimpFromTheFirstThrowUntilItLeavesTheLastPudding) {
  Pudding* p[4] = {MakePudding(1, 2, 0), MakePudding(2, 3, 2), MakePudding(3, 4, 4), MakePudding(4, 9, 6)};
  host.Step();
  SandboxObject* doll = Toy("Npc012", {0, 3}, Json::object(), {0.5f, 1.5f});
  doll->SetVariety("Adult");
  PutOn(p[0], doll);
  // 0.4 seconds is less than one flight of 0.5, so only the first throw has happened and the doll
  // has gone limp once.
  host.StepSeconds(0.4f);
  EXPECT_EQ(dolls, std::vector<std::string>{"limp:Npc012"});
  // By the end of this wait 2.6 seconds have passed. Four flights take 4 x 0.5 = 2.0, which leaves
  // 0.6 for the landings between them.
  host.StepSeconds(2.2f);
  ASSERT_FALSE(dolls.empty());
  EXPECT_EQ(dolls.back(), "settle:Npc012") << "it settles once its flight from the last pudding is over";
  EXPECT_EQ(std::count(dolls.begin(), dolls.end(), "settle:Npc012"), 1);
}

TEST_F(PuddingTest, GrabbingAFlyerStopsItsFlightWhereItIs) {
  Pudding* p[4] = {MakePudding(1, 2, 0), MakePudding(2, 3, 2), MakePudding(3, 4, 4), MakePudding(4, 9, 6)};
  host.Step();
  SandboxObject* cake = Food(CakeTemplate(), {0, 3});
  PutOn(p[0], cake);
  host.StepSeconds(0.3f);
  // The flight is ended 0.3 seconds in, with about 0.2 still to go. The half second that follows
  // would carry the cake on if it were still flying.
  cake->currentBehaviour()->End();
  const Vector2 stopped = World(cake);
  host.StepSeconds(0.5f);
  EXPECT_EQ(World(cake), stopped);
}

TEST_F(PuddingTest, ANameWithoutADigitAtPosition15LeavesNoPuddingLinkedToIt) {
  EXPECT_EQ(Pudding::PuddingNumber("Bu_P104_Pudding3"), 3);
  // "Pudding3" has only 8 characters, so there is no position 15 to read; "Bu_P104_PuddingX" has
  // one, but with a letter there. Both give -1.
  EXPECT_EQ(Pudding::PuddingNumber("Pudding3"), -1);
  EXPECT_EQ(Pudding::PuddingNumber("Bu_P104_PuddingX"), -1);
  Pudding* a = MakePudding(1, 2, 0);
  MakePudding(3, 1, 4);
  MakePudding(4, 1, 6);
  // This is the fourth pudding, so linking does take place, and a looks for number 2. The 2 in
  // "Pudding2" stands at position 7, so it is not found.
  SandboxObject* odd = MakeObject("Pudding2", {2, 1}, {1, 0.5f});
  auto* b = odd->gameObject()->AddComponent<Pudding>();
  b->obj = odd;
  host.Step();
  EXPECT_EQ(a->Container.Get(), nullptr);
  EXPECT_TRUE(log.Contains("no pudding number at position 15 of \"Pudding2\""));
}

class CupTest : public SweetsFixture {
 protected:
  CupTest() {
    rideObj = MakeObject("CupRide", {0, 0}, {3, 3});
    ride = rideObj->gameObject()->AddComponent<CupRotator>();
    ride->sandbox = rideObj;
    play = GameObject::Create("Play", rideObj->transform());
    pause = GameObject::Create("Pause", rideObj->transform());
    ride->playIcon = play;
    ride->pauseIcon = pause;
  }
  void Press(void (CupRotator::*button)()) {
    (ride->*button)();
    // The wait outlasts the interval in which a further press is ignored, so a run of Press calls
    // has each one heard.
    host.StepSeconds(0.25f);
  }

  SandboxObject* rideObj;
  CupRotator* ride;
  GameObject* play;
  GameObject* pause;
};

TEST_F(CupTest, SpeedStepsClimbToTheMaximumAndDoNotGoBelowZero) {
  Press(&CupRotator::SlowDown);
  EXPECT_EQ(ride->speedStep(), 0);
  EXPECT_FLOAT_EQ(ride->timeScale(), 0.3f);
  // Six presses give five steps, as the sixth meets the maximum. The speed goes from 0.3 at step 0
  // to 2.8 at step 5, on average 0.5 a step.
  for (int i = 0; i < 6; ++i) Press(&CupRotator::SpeedUp);
  EXPECT_EQ(ride->speedStep(), 5);
  EXPECT_FLOAT_EQ(ride->timeScale(), 2.8f);
}

TEST_F(CupTest, TheButtonsReachTheRideByTheirMessages) {
  for (const char* message : {"SpeedUp", "SpeedUp"}) {
    EXPECT_TRUE(engine::SendMessage(rideObj->gameObject(), message));
    host.StepSeconds(0.25f);
  }
  EXPECT_EQ(ride->speedStep(), 2);
  EXPECT_TRUE(engine::SendMessage(rideObj->gameObject(), "SlowDown"));
  host.StepSeconds(0.25f);
  EXPECT_EQ(ride->speedStep(), 1);
  EXPECT_TRUE(engine::SendMessage(rideObj->gameObject(), "PlayOrPause"));
  EXPECT_TRUE(ride->paused());
  EXPECT_FALSE(engine::SendMessage(rideObj->gameObject(), "Spin", {}, engine::SendMessageOptions::DontRequireReceiver));
}

TEST_F(CupTest, APressWithinTheIntervalOfTheLastIsIgnored) {
  ride->SpeedUp();
  host.StepSeconds(0.1f);
  ride->SpeedUp();
  EXPECT_EQ(ride->speedStep(), 1);
  host.StepSeconds(0.15f);
  ride->SpeedUp();
  EXPECT_EQ(ride->speedStep(), 2);
}

TEST_F(CupTest, PauseStopsTheRideAndPlayStartsItAgainAtStepZero) {
  for (int i = 0; i < 3; ++i) Press(&CupRotator::SpeedUp);
  Press(&CupRotator::PlayOrPause);
  EXPECT_TRUE(ride->paused());
  EXPECT_EQ(ride->timeScale(), 0.0f);
  EXPECT_TRUE(play->ActiveSelf());
  EXPECT_FALSE(pause->ActiveSelf());
  Press(&CupRotator::SpeedUp);
  EXPECT_EQ(ride->speedStep(), 0) << "no speed while paused";
  Press(&CupRotator::PlayOrPause);
  EXPECT_FALSE(ride->paused());
  // The step 3 reached before the pause is not taken up again: play starts at step 0, whose speed
  // is 0.3.
  EXPECT_FLOAT_EQ(ride->timeScale(), 0.3f);
  EXPECT_TRUE(pause->ActiveSelf());
}

TEST_F(CupTest, ARideSavedPausedAtStepTwoComesBackPausedWithItsStep) {
  Press(&CupRotator::SpeedUp);
  Press(&CupRotator::SpeedUp);
  ride->Serialize();
  // The pause is written into the save by hand, since the pause button leaves the step at 0 and a
  // pause at step 2 could not be reached with it.
  Sandbox::Extensions::UpdateExtraData(rideObj->objectSerializeInfo(), CupRotator::kPauseKey, true);
  auto* again = rideObj->gameObject()->AddComponent<CupRotator>();
  again->sandbox = rideObj;
  again->playIcon = play;
  again->pauseIcon = pause;
  // The play icon is hidden first so that only Deserialize can show it again.
  play->SetActive(false);
  again->Deserialize();
  EXPECT_TRUE(again->paused());
  EXPECT_EQ(again->speedStep(), 2);
  EXPECT_EQ(again->timeScale(), 0.0f);
  EXPECT_TRUE(play->ActiveSelf());
  again->PlayOrPause();
  EXPECT_EQ(again->speedStep(), 0);
  EXPECT_FLOAT_EQ(again->timeScale(), 0.3f);
}

TEST_F(CupTest, TheHigherAnObjectStandsTheFurtherBackItIsDrawn) {
  // The order is the height times -100: 1.5 gives -150 and -0.25 gives 25.
  EXPECT_EQ(DynamicChangeSortingorder::OrderOf(1.5f), -150);
  EXPECT_EQ(DynamicChangeSortingorder::OrderOf(-0.25f), 25);
  GameObject* cup = GameObject::Create("Cup");
  auto* sorting = cup->AddComponent<DynamicChangeSortingorder>();
  cup->transform()->SetLocalPosition({0, 1.5f, 0});
  host.Step(2);
  ASSERT_NE(sorting->sort.Get(), nullptr) << "a sorting group is added when there is none";
  EXPECT_EQ(sorting->sort->SortingOrder(), -150);
}

}  // namespace
}  // namespace sweets_test
