// The bedroom corner as a child sees it: the comb held on the doll's hair gives her a new hair
// style, and the teddy carried into the ash bin is swallowed; the next start finds the doll with
// her new hair.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Changed;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = game_run::DemoScript(kMossfold, "bedroom");
const fs::path kAgain = game_run::DemoScript(kMossfold, "bedroom_again");
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The teddy's place, on the 1280 x 720 screen.
constexpr float kTeddy[] = {1030, 380, 1090, 450};

// The golden points of hair style 46 on the doll's head.
int GoldenHair(const engine::PngCodec::Image& image) {
  int n = 0;
  for (float y = 420; y < 500; y += 2)
    for (float x = 320; x < 440; x += 2) {
      const engine::Color32 c = game_run::AtScreen(image, x, y);
      n += c.r > 215 && c.g > 160 && c.g < 200 && c.b < 100;
    }
  return n;
}

game_run::GameRun Play(const fs::path& home, const fs::path& script, const std::string& shots) {
  game_run::GameRun run = game_run::RunScript(kMossfold, home, home / shots, script);
  for (const char* unwanted : {"[Json]", "[SkeletonJson]", "no component type", "cannot be read from content", "cannot be made"})
    EXPECT_EQ(run.log.find(unwanted), std::string::npos) << unwanted << "\n" << run.log;
  return run;
}

TEST(BedroomDemoTest, TheCombRestylesTheDollTheBinSwallowsTheTeddyAndTheHairStaysNextTime) {
  const fs::path home = game_run::FreshHome(kScratch / "bedroom_demo");
  const game_run::GameRun first = Play(home, kDemo, "shots");
  ASSERT_EQ(first.status, 0) << first.log;
  std::optional<engine::PngCodec::Image> bedroom = Picture(home / "shots/bedroom.png");
  std::optional<engine::PngCodec::Image> restyled = Picture(home / "shots/restyled.png");
  std::optional<engine::PngCodec::Image> binned = Picture(home / "shots/binned.png");
  ASSERT_TRUE(bedroom && restyled && binned);
  EXPECT_LT(GoldenHair(*bedroom), 20) << "brown hair before, but for her hair clip";
  EXPECT_GT(GoldenHair(*restyled), 100) << "a new hair style";
  EXPECT_GT(Changed(*restyled, *binned, kTeddy[0], kTeddy[1], kTeddy[2], kTeddy[3]), 40) << "the teddy is gone";

  const game_run::GameRun second = Play(home, kAgain, "again_shots");
  ASSERT_EQ(second.status, 0) << second.log;
  std::optional<engine::PngCodec::Image> again = Picture(home / "again_shots/again.png");
  ASSERT_TRUE(again);
  EXPECT_GT(GoldenHair(*again), 100) << "the hair style is kept";
}

}  // namespace
