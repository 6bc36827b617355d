// The prize wheel on a test engine with seeded draws: taps while it spins, the weighted draw among
// the levels left, limited and endless levels, the saved progress across a visit, a prize kept when
// the page is left while it is still in the air, a prize that cannot be made, and saved indices
// outside their lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/tests/saving_fixture.h"
#include "scenes/p151_market/custom_action_after_operate_prize_wheel.h"
#include "scenes/p151_market/market_start_up.h"
#include "sound/sound_gate.h"
#include "state/sandbox_extensions.h"

namespace market_test {
namespace {

using saving_test::kBall;
using saving_test::kBasket;
using Sandbox::SandboxObject;
using Wheel = CustomActionAfterOperatePrizeWheel;

constexpr const char* kWheel = "Contents/P151Market/Prefabs/Obj_P151_PrizeWheel.prefab";

TEST(PrizeDrawTest, EachLevelLeftWinsInProportionToItsWeightAndAZeroDrawGivesTheLastLevel) {
  const std::vector<int> weights = {5, 5, 5, 2, 3, 5};
  std::vector<int> wins(Wheel::kLevels, 0);
  // With levels 0 to 2 excluded the weights left add up to 2 + 3 + 5 = 10, so the draws 0 to 9
  // cover the range exactly once and the tally must equal the weights themselves.
  for (int a = 0; a < 10; ++a) ++wins[Wheel::Winner(weights, {0, 1, 2}, a)];
  EXPECT_EQ(wins, (std::vector<int>{0, 0, 0, 2, 3, 5})) << "levels 0 to 2 used up: only 3 to 5, by weight";
  std::fill(wins.begin(), wins.end(), 0);
  for (int a = 0; a < 25; ++a) ++wins[Wheel::Winner(weights, {}, a)];
  EXPECT_EQ(wins, (std::vector<int>{5, 5, 5, 2, 3, 5}));
  // In the first list level 5 weighs nothing, and in the second nothing weighs anything, so weight
  // alone could not pick level 5 in either.
  for (const std::vector<int>& w : {std::vector<int>{9, 9, 9, 9, 9, 0}, std::vector<int>{0, 0, 0, 0, 0, 0}})
    EXPECT_EQ(Wheel::Winner(w, {}, 0), 5) << "a draw of 0 gives level 5 whatever the weights";
  EXPECT_EQ(Wheel::LevelKey("PrizeWheel", 3), "PrizeLevelPrizeWheel3_Index");
}

class PrizeWheelTest : public saving_test::SavingTest {
 protected:
  PrizeWheelTest() {
    MarketStartUp::Run();
    // The installed function captures this fixture, so the destructor puts an empty one in its
    // place before the sounds member goes away.
    SoundGate::Install([this] { return &sounds; });
    templates[kWheel] = WheelTemplate();
    ShipDesigner("P151", {});
    // A fixed seed makes the wheel's draws repeat from run to run; level 5's share of the first
    // draw is only 1 in 1001.
    engine::Random::InitState(5);
  }
  ~PrizeWheelTest() override { SoundGate::Install({}); }

  static engine::GameObject* WheelTemplate() {
    // The template has no Wheel component; PlaceWheel adds it and looks up CreatePos and FallPos
    // by name, so the names here and there must agree.
    return engine::ObjectTemplate::FromJsonText(std::string(R"({"name": "Obj_P151_PrizeWheel", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")") + kWheel + R"(", "_variety": "PrizeWheel"}}],
      "children": [
        {"name": "Body", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}},
                                        {"type": "SandboxSlot", "fields": {"_isMain": true}}]},
        {"name": "CreatePos", "transform": {"localPosition": {"x": 0, "y": 1, "z": 0}}},
        {"name": "FallPos", "transform": {"localPosition": {"x": 1, "y": 0, "z": 0}}}]})");
  }

  // The wheel placed in the market, its level 0 (almost always drawn) with one ball, its level 5
  // with one basket.
  Wheel* PlaceWheel(std::vector<std::string> level0 = {kBall}) {
    Enter(PageNumber::P151);
    SandboxObject* obj = SceneObject(kWheel, 1);
    // The object is inactive while the component is added and filled, so the wheel starts with its
    // slot, positions, weights and prize lists already in place.
    obj->gameObject()->SetActive(false);
    auto* wheel = obj->gameObject()->AddComponent<Wheel>();
    wheel->mainSlot = obj->mainSlot();
    wheel->createPos = obj->transform()->Find("CreatePos");
    wheel->fallPos = obj->transform()->Find("FallPos");
    // Levels 3 and 4 get no prizes either, yet the tests never expect them in the used-up list;
    // their zero weight is what keeps them from being drawn.
    wheel->winningProbability = {1000, 0, 0, 0, 0, 1};
    wheel->prize0Path = std::move(level0);
    wheel->prize5Path = {kBasket};
    obj->gameObject()->SetActive(true);
    // Reads the saved progress of each level and works out which are used up, so a test can check
    // both before any tap.
    wheel->Deserialize();
    return wheel;
  }
  // A tap and the whole spin with the prize's jump.
  void Spin(Wheel* wheel) {
    wheel->mainSlot->onClick().Invoke();
    // The step must outlast the turning, because a tap during it is ignored and a following Spin
    // would then do nothing.
    host.StepSeconds(3.7f);
  }
  // Counts by the path in each object's save data, skipping empty references, so it works the same
  // for prizes just made and for those restored on a later visit.
  int LiveOf(const char* path) {
    int n = 0;
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj && obj->objectSerializeInfo().Path == path) ++n;
    return n;
  }

  engine::LogCapture log;
  actions_test::RecordingSounds sounds;
};

TEST_F(PrizeWheelTest, ATapWhileSpinningPlaysNothingAndStartsNothing) {
  Wheel* wheel = PlaceWheel();
  wheel->mainSlot->onClick().Invoke();
  EXPECT_TRUE(wheel->isRotating());
  host.StepSeconds(1.0f);
  wheel->mainSlot->onClick().Invoke();
  // Now 3.9 s have passed since the first tap but only 2.9 s since the second, so one sound and
  // one ball show that the second tap neither restarted nor queued a spin.
  host.StepSeconds(2.9f);
  EXPECT_FALSE(wheel->isRotating());
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P151Market_Wheel"), 1);
  EXPECT_EQ(LiveOf(kBall), 1) << "one spin, one prize";
}

TEST_F(PrizeWheelTest, ALimitedLevelGivesItsOnePrizeOnceAnEndlessOneEveryTimeAndBothPersistAcrossAVisit) {
  Wheel* wheel = PlaceWheel();
  Spin(wheel);
  EXPECT_EQ(LiveOf(kBall), 1);
  EXPECT_EQ(wheel->prizeIndex()[0], 1);
  // The order tells the history: the empty levels 1 and 2 were listed at the start, and level 0
  // was appended when its index reached its count, 1 of 1.
  EXPECT_EQ(wheel->invalid(), (std::vector<int>{1, 2, 0})) << "levels 1 and 2 have no prizes at all";
  EXPECT_TRUE(log.Contains("中1等奖了，奖品发放进度=1:1======发放奖品的路径====Toys/Ball.prefab"));
  Spin(wheel);
  Spin(wheel);
  EXPECT_EQ(LiveOf(kBall), 1) << "level 0 left the draw";
  EXPECT_EQ(LiveOf(kBasket), 2) << "level 5 gives its one prize every time";
  // For an endless level the index is still 0 after two baskets, so it never reaches the count of
  // 1 that would end a limited level.
  EXPECT_EQ(wheel->prizeIndex()[5], 0);

  Leave();
  Relaunch();
  // Start-up and the template are set up again after Relaunch, as the constructor did for the
  // first visit, before the wheel is placed.
  MarketStartUp::Run();
  templates[kWheel] = WheelTemplate();
  Wheel* again = PlaceWheel();
  EXPECT_EQ(again->prizeIndex(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
  // The list is rebuilt in level order here, hence 0, 1, 2 instead of the 1, 2, 0 of the first
  // visit.
  EXPECT_EQ(again->invalid(), (std::vector<int>{0, 1, 2})) << "the used-up level stays out of the draw";
  Restore();
  EXPECT_EQ(LiveOf(kBall), 1) << "the prizes were saved with the scene";
  EXPECT_EQ(LiveOf(kBasket), 2);
}

TEST_F(PrizeWheelTest, APrizeInTheAirWhenThePageIsLeftIsThereOnTheNextVisitAndTheIndexAdvancedOnce) {
  Wheel* wheel = PlaceWheel();
  wheel->mainSlot->onClick().Invoke();
  // At 3.1 s the prize already exists but has not landed; the whole spin with its jump fits in the
  // 3.7 s of Spin.
  host.StepSeconds(3.1f);
  ASSERT_EQ(LiveOf(kBall), 1) << "the prize is jumping";
  Leave();
  Relaunch();
  MarketStartUp::Run();
  templates[kWheel] = WheelTemplate();
  Wheel* again = PlaceWheel();
  Restore();
  EXPECT_EQ(LiveOf(kBall), 1) << "the prize was kept";
  // An index of 0 here would let the same limited ball be won a second time although the first one
  // was kept.
  EXPECT_EQ(again->prizeIndex()[0], 1);
}

TEST_F(PrizeWheelTest, APrizeThatCannotBeMadeUsesUpNothing) {
  Wheel* wheel = PlaceWheel({"Toys/Missing.prefab"});
  Spin(wheel);
  // The index moves on only for a prize that was really made, so the failed one can still be won
  // later.
  EXPECT_EQ(wheel->prizeIndex()[0], 0);
  EXPECT_EQ(std::count(wheel->invalid().begin(), wheel->invalid().end(), 0), 0) << "level 0 stays in the draw";
}

TEST_F(PrizeWheelTest, SavedIndicesOutsideTheirListsAreClampedLogged) {
  Enter(PageNumber::P151);
  SandboxObject* obj = SceneObject(kWheel, 1);
  // The bad values go into the save data before the wheel exists, under the key built from the
  // template's variety. Each list holds one prize, so 9 lies past the end and -2 before the start.
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), Wheel::LevelKey("PrizeWheel", 0), 9);
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), Wheel::LevelKey("PrizeWheel", 5), -2);
  obj->gameObject()->SetActive(false);
  auto* wheel = obj->gameObject()->AddComponent<Wheel>();
  wheel->mainSlot = obj->mainSlot();
  wheel->prize0Path = {kBall};
  wheel->prize5Path = {kBasket};
  obj->gameObject()->SetActive(true);
  wheel->Deserialize();
  // 9 is clamped to the count, 1, and -2 to 0. For level 0 an index equal to the count means that
  // nothing is left to win.
  EXPECT_EQ(wheel->prizeIndex(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(wheel->invalid(), (std::vector<int>{0, 1, 2})) << "beyond the count reads as used up; empty lists are used up too";
  EXPECT_TRUE(log.Contains("clamped"));
}

}  // namespace
}  // namespace market_test
