// The sweets factory's demo as a child sees it: a cake from the dispenser, lifted once so the
// cream pipe tops it, gets its fruit and rides into a box on the packing machine; unpacked, it is
// thrown along the puddings into the chocolate river; the cup ride is sped up and paused. On the
// next start the box, the cake in the river and the paused ride are still there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/sweets_factory.script";
const fs::path kAgain = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/sweets_factory_again.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The first box place of the packing machine, in the world the camera shows.
constexpr float kPlaceX = 1.85f, kPlaceY = 0.3f;

// One of the three boxes' colours: pink, blue or yellow card.
bool BoxColour(engine::Color32 c) {
  const engine::Color32 boxes[] = {{250, 190, 210, 255}, {180, 225, 250, 255}, {250, 230, 150, 255}};
  for (const engine::Color32& b : boxes)
    if (std::abs(c.r - b.r) <= 12 && std::abs(c.g - b.g) <= 12 && std::abs(c.b - b.b) <= 12) return true;
  return false;
}

// Whether a box shows on the first place: its card around the place's middle.
bool BoxOnFirstPlace(const engine::PngCodec::Image& image) {
  int card = 0;
  for (float dx = -0.2f; dx <= 0.2f; dx += 0.05f)
    for (float dy = -0.2f; dy <= 0.2f; dy += 0.05f) card += BoxColour(At(image, kPlaceX + dx, kPlaceY + dy));
  return card >= 10;
}

// Whether something other than chocolate floats in the river, across the first screen's floor.
bool SomethingInTheRiver(const engine::PngCodec::Image& image) {
  int other = 0;
  for (float x = -3.0f; x <= 3.0f; x += 0.05f) {
    const engine::Color32 c = At(image, x, -1.55f);
    const bool chocolate = c.r < 185 && c.g < 125 && c.b < 90 && c.r > c.g && c.g > c.b;
    other += !chocolate;
  }
  return other >= 3;
}

// Whether the cup ride's play button shows its play look (green): the ride is paused. The ride
// stands in the middle of the view slid to the page's right end.
bool RidePaused(const engine::PngCodec::Image& image) {
  const engine::Color32 c = At(image, -0.48f - 0.06f, -1.4f + 0.08f);
  return std::abs(c.r - 90) <= 12 && std::abs(c.g - 190) <= 12 && std::abs(c.b - 120) <= 12;
}

TEST(SweetsFactoryDemoTest, ACakeRidesFromTheDispenserIntoABoxThatIsThereOnTheNextStart) {
  const fs::path home = kScratch / "sweets_factory_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "CreateObject failed",
                                       "Cast target behaviour is null"}));
  EXPECT_NE(run.log.find("FactoryCream_P104_001"), std::string::npos) << "the first pipe topped the cake";
  EXPECT_NE(run.log.find("FactoryFruit_P104_002"), std::string::npos) << "the middle button dropped its fruit";

  std::optional<engine::PngCodec::Image> before = Picture(home / "shots/sweets_cream.png");
  ASSERT_TRUE(before);
  EXPECT_FALSE(BoxOnFirstPlace(*before)) << "no box before the first cake arrives";
  std::optional<engine::PngCodec::Image> boxed = Picture(home / "shots/sweets_boxed.png");
  ASSERT_TRUE(boxed);
  EXPECT_TRUE(BoxOnFirstPlace(*boxed)) << "the cake is boxed on the machine";
  EXPECT_NE(run.log.find("Bu_P104_River_P104_-1 / Water"), std::string::npos) << "the puddings threw the cake into the river";
  std::optional<engine::PngCodec::Image> river = Picture(home / "shots/sweets_river.png");
  ASSERT_TRUE(river);
  EXPECT_TRUE(SomethingInTheRiver(*river)) << "the cake drifts in the river";
  std::optional<engine::PngCodec::Image> running = Picture(home / "shots/sweets_cups.png");
  std::optional<engine::PngCodec::Image> paused = Picture(home / "shots/sweets_cups_paused.png");
  ASSERT_TRUE(running && paused);
  EXPECT_FALSE(RidePaused(*running));
  EXPECT_TRUE(RidePaused(*paused));

  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots_again", kAgain);
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<engine::PngCodec::Image> kept = Picture(home / "shots_again/sweets_again.png");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(BoxOnFirstPlace(*kept)) << "the machine keeps its box across starts";
  std::optional<engine::PngCodec::Image> early = Picture(home / "shots_again/sweets_again_early.png");
  ASSERT_TRUE(early);
  EXPECT_TRUE(SomethingInTheRiver(*early) || SomethingInTheRiver(*kept)) << "the river still carries the cake";
  std::optional<engine::PngCodec::Image> ride = Picture(home / "shots_again/sweets_cups_again.png");
  ASSERT_TRUE(ride);
  EXPECT_TRUE(RidePaused(*ride)) << "the ride is restored paused";
}

}  // namespace
