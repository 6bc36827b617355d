// The bedroom's small toys as a child plays with them on the bedroom's second screen: a tissue
// pulled out of its box shows, put back it is gone into the box again; the make-up remover held
// over the doll's face lets its drop fall until it is let go; the tapped clock turns its hands; the
// horse rocks with the doll put on it; the toy bird spreads its wings while carried; the candle
// burns; the doll put to bed is tucked in by a tap on the quilt and let up by another.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::ChangedIn;
using game_run::Picture;
using game_run::PixelsIn;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = game_run::DemoScript(kMossfold, "bedroom_toys");
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// Places on the 1280 x 720 screen (left, top, right, bottom).
constexpr int kCarriedTissue[] = {320, 370, 400, 430};
constexpr int kTissueBox[] = {200, 540, 320, 660};
constexpr int kAboveTheFace[] = {480, 400, 580, 560};
constexpr int kClock[] = {280, 170, 380, 270};
constexpr int kRockers[] = {610, 600, 790, 660};
constexpr int kOnTheHorse[] = {640, 420, 760, 540};
constexpr int kCarriedBird[] = {800, 380, 920, 480};
constexpr int kFlame[] = {895, 510, 945, 580};
constexpr int kBedUnderTheQuilt[] = {1040, 530, 1160, 590};

const engine::Color32 kDrop(80, 150, 225, 255);
const engine::Color32 kDress(240, 112, 150, 255);
const engine::Color32 kWing(120, 205, 170, 255);
const engine::Color32 kFlameOrange(255, 150, 60, 255);
const engine::Color32 kQuilt(176, 140, 230, 255);

class BedroomToysDemoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = new fs::path(game_run::FreshHome(kScratch / "bedroom_toys_demo"));
    run_ = new game_run::GameRun(game_run::RunScript(kMossfold, *home_, *home_ / "shots", kDemo));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete home_;
    run_ = nullptr;
    home_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(run_->status, 0) << run_->log;
    for (const char* unwanted : {"[Json]", "[SkeletonJson]", "no component type", "cannot be read from content", "cannot be made"})
      EXPECT_EQ(run_->log.find(unwanted), std::string::npos) << unwanted << "\n" << run_->log;
  }
  static engine::PngCodec::Image Shot(const std::string& name) {
    std::optional<engine::PngCodec::Image> image = Picture(*home_ / "shots" / (name + ".png"));
    EXPECT_TRUE(image) << name;
    return image ? *image : engine::PngCodec::Image{};
  }

  static fs::path* home_;
  static game_run::GameRun* run_;
};

fs::path* BedroomToysDemoTest::home_ = nullptr;
game_run::GameRun* BedroomToysDemoTest::run_ = nullptr;

TEST_F(BedroomToysDemoTest, ATissuePulledOutShowsAndPutBackGoesInvisiblyIntoItsBox) {
  const engine::PngCodec::Image before = Shot("bedroom_toys"), out = Shot("tissue_out"), back = Shot("tissue_back");
  ASSERT_GT(before.width, 0);
  EXPECT_GT(ChangedIn(before, out, kCarriedTissue), 400) << "the dry tissue shows in the child's hand";
  EXPECT_LT(ChangedIn(before, back, kCarriedTissue), 20) << "and is gone from there once put back";
  EXPECT_LT(ChangedIn(before, back, kTissueBox), 20) << "inside the box it is not seen";
}

TEST_F(BedroomToysDemoTest, TheRemoverHeldOverTheDollsFaceDropsUntilItIsLetGo) {
  const engine::PngCodec::Image before = Shot("bedroom_toys"), held = Shot("remover"), after = Shot("remover_after");
  EXPECT_EQ(PixelsIn(before, kAboveTheFace, {kDrop}), 0);
  EXPECT_GT(PixelsIn(held, kAboveTheFace, {kDrop}), 20) << "a drop falls from the bottle's nozzle";
  EXPECT_EQ(PixelsIn(after, kAboveTheFace, {kDrop}), 0) << "no drop once the bottle is let go";
}

TEST_F(BedroomToysDemoTest, TheTappedClockTurnsItsHandsFromTwelve) {
  const engine::PngCodec::Image before = Shot("bedroom_toys"), turning = Shot("clock"), done = Shot("clock_after");
  EXPECT_GT(ChangedIn(before, turning, kClock), 200) << "the hands started again from twelve";
  EXPECT_GT(ChangedIn(turning, done, kClock), 200) << "and went on turning";
}

TEST_F(BedroomToysDemoTest, TheHorseRocksWithTheDollPutOnIt) {
  const engine::PngCodec::Image rocking = Shot("horse"), still = Shot("horse_after");
  EXPECT_GT(ChangedIn(rocking, still, kRockers), 200) << "tilted on its rockers, then at rest";
  EXPECT_GT(PixelsIn(still, kOnTheHorse, {kDress}), 200) << "the doll stays on the horse";
}

TEST_F(BedroomToysDemoTest, TheBirdSpreadsItsWingsWhileCarried) {
  const engine::PngCodec::Image carried = Shot("bird"), before = Shot("bedroom_toys");
  const int spread = PixelsIn(carried, kCarriedBird, {kWing});
  EXPECT_GT(spread, 2 * PixelsIn(before, kCarriedBird, {kWing}) + 100);
}

TEST_F(BedroomToysDemoTest, TheCandleBurns) {
  EXPECT_GT(PixelsIn(Shot("bedroom_toys"), kFlame, {kFlameOrange}), 100);
}

TEST_F(BedroomToysDemoTest, ATapOnTheQuiltTucksTheDollInAndAnotherLetsHerUp) {
  const engine::PngCodec::Image inBed = Shot("in_bed"), tucked = Shot("tucked"), up = Shot("quilt_open");
  EXPECT_LT(PixelsIn(inBed, kBedUnderTheQuilt, {kQuilt}), 50) << "the quilt lies folded at the foot";
  EXPECT_GT(PixelsIn(tucked, kBedUnderTheQuilt, {kQuilt}), 1000) << "the quilt is over her";
  EXPECT_LT(PixelsIn(up, kBedUnderTheQuilt, {kQuilt}), 50) << "folded back again";
}

}  // namespace
