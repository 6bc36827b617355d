// The experience bar: eating counts up to the threshold and reports growth, drinking lasts by the
// share still missing and reports only when it completes, a threshold that is not positive counts
// as reached, and the bar's holder follows the pet's facing.

#include "pets/pet_exp_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Report = std::optional<std::pair<bool, int>>;

// Builds a small pet by hand: a body whose scale gives the facing, and a holder with the content
// and its fill image. The bar is stepped once before a test uses it.
class PetExpUITest : public ::testing::Test {
 protected:
  PetExpUITest() {
    GameObject* pet = GameObject::Create("Pet");
    body = GameObject::Create("Body", pet->transform())->transform();
    GameObject* holder = GameObject::Create("Holder", pet->transform());
    // The mirroring test expects x to change its sign and y to stay at 2.
    holder->transform()->SetLocalPosition({0.8f, 2.0f, 0.0f});
    GameObject* content = GameObject::Create("Content", holder->transform());
    fill = GameObject::Create("Fill", content->transform())->AddComponent<engine::Image>();
    bar = pet->AddComponent<PetExpUI>();
    bar->mainTF = body;
    bar->contentRt = content->transform();
    bar->fill = fill;
    host.Step();
  }
  // A running tween may still hold a Recorder callback that points to this fixture, so the tweens
  // are dropped before the members go.
  ~PetExpUITest() override { engine::Tweens::Clear(); }

  // The callback writes into the fixture's report. An empty report therefore means that nothing
  // has been called since the last reset.
  PetExpUI::GrowUpCall Recorder() {
    return [this](bool growUp, int exp) { report = std::make_pair(growUp, exp); };
  }
  bool Shown() const { return bar->contentRt->gameObject()->ActiveSelf(); }

  engine::testing::TestHost host;
  engine::Transform* body = nullptr;
  engine::Image* fill = nullptr;
  PetExpUI* bar = nullptr;
  Report report;
};

TEST_F(PetExpUITest, EatingCountsUpToTheThresholdAndReportsGrowthOnlyWhenItIsReached) {
  struct Case {
    int value;
    std::pair<bool, int> expected;
  };
  // From 30 of 50, a meal of 20 lands exactly on the threshold and counts as growth, 19 stops at
  // 49, and 40 would make 70 but is capped at 50.
  for (const Case& c : {Case{20, {true, 50}}, Case{19, {false, 49}}, Case{40, {true, 50}}}) {
    report.reset();
    bar->SetExp(30, 50);
    bar->StartCoroutine(bar->UpdateExp(c.value, Recorder(), 2.0f));
    EXPECT_TRUE(Shown());
    // Half of the two seconds: the count has moved, but the report must wait for the end.
    host.StepSeconds(1.0f);
    EXPECT_FALSE(report) << "not before the count-up's time";
    EXPECT_GT(bar->curExp, 30);
    host.StepSeconds(1.1f);
    ASSERT_TRUE(report) << c.value;
    EXPECT_EQ(*report, c.expected) << c.value;
    EXPECT_FLOAT_EQ(fill->fillAmount, static_cast<float>(c.expected.second) / 50.0f);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(PetExpUITest, DrinkingLastsByTheShareStillMissingWhateverIsDrunk) {
  struct Case {
    int cur;
    int value;
    float seconds;
  };
  // The time is 3.5 s times the missing share: 0 of 50 takes all 3.5 s, 25 of 50 takes 1.75 s, and
  // a full bar takes none. Drinking 5 or 40 from 25 lasts equally long.
  for (const Case& c : {Case{0, 5, 3.5f}, Case{25, 5, 1.75f}, Case{25, 40, 1.75f}, Case{50, 10, 0.0f}}) {
    report.reset();
    bar->SetExp(c.cur, 50);
    engine::Sequence s = bar->UpdateRealExp(c.value, 3.5f, "petdrink1", Recorder());
    EXPECT_FLOAT_EQ(s.Duration(), c.seconds) << c.cur;
    host.StepSeconds(c.seconds + 0.1f);
    ASSERT_TRUE(report) << c.cur;
    // The same cap as for eating: 25 + 40 gives 50, not 65.
    const int reached = std::min(c.cur + c.value, 50);
    EXPECT_EQ(*report, std::make_pair(reached >= 50, reached));
    EXPECT_FLOAT_EQ(fill->fillAmount, static_cast<float>(reached) / 50.0f);
  }
}

TEST_F(PetExpUITest, AKilledDrinkReportsNothingAndTheNextCountStartsWhereItStopped) {
  bar->SetExp(0, 50);
  bar->UpdateRealExp(30, 3.5f, "petdrink7", Recorder());
  host.StepSeconds(1.0f);
  // The result is the number of tweens ended, so 1 shows that the drink was found under the id it
  // was given.
  EXPECT_EQ(engine::Tweens::Kill("petdrink7"), 1);
  // Longer than the whole 3.5 s, so a report that was merely late would show up.
  host.StepSeconds(4.0f);
  EXPECT_FALSE(report);
  // The exact stop depends on the frames, so the test reads it back and builds the next
  // expectation on it. It is below 30, so five more points stay under 50 and report no growth.
  const int stopped = bar->curExp;
  EXPECT_GT(stopped, 0);
  EXPECT_LT(stopped, 30);
  bar->StartCoroutine(bar->UpdateExp(5, Recorder(), 0.5f));
  host.StepSeconds(0.6f);
  EXPECT_EQ(*report, std::make_pair(false, stopped + 5));
}

TEST_F(PetExpUITest, AThresholdThatIsNotPositiveCountsAsReached) {
  engine::LogCapture log;
  bar->SetExp(0, 0);
  // With a threshold of 0 the share cannot be found by dividing, and the bar must show full.
  EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
  engine::Sequence s = bar->UpdateRealExp(10, 3.5f, "petdrink2", Recorder());
  EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
  host.Step(2);
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->first);
  EXPECT_GT(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(PetExpUITest, TheHolderIsMirroredToThePetsFacingWhenShown) {
  engine::Transform* holder = bar->contentRt->Parent();
  // The holder's side is opposite in sign to the body's x scale: -1 gives 0.8 and 1 gives -0.8.
  // Only showing applies it, so after the body turns, hiding keeps the old side until the next
  // show.
  body->SetLocalScale({-1, 1, 1});
  bar->ShowUI(true);
  EXPECT_FLOAT_EQ(holder->LocalPosition().x, 0.8f);
  body->SetLocalScale({1, 1, 1});
  bar->ShowUI(false);
  EXPECT_FLOAT_EQ(holder->LocalPosition().x, 0.8f) << "hiding leaves it";
  bar->ShowUI(true);
  EXPECT_FLOAT_EQ(holder->LocalPosition().x, -0.8f);
  EXPECT_FLOAT_EQ(holder->LocalPosition().y, 2.0f);
}

}  // namespace
