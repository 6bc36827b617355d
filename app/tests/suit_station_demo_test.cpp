// The suit-painting station as a child sees it at the far end of the snow village: the glitter pen
// taken from its cup paints the skirt and the body on the easel, the finish button dresses the
// mannequin of the cabinet beside it in the painted suit, and the next start finds her wearing it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/suit_station.script";
const fs::path kAgain = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/suit_station_again.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The glitter pen's pink in a box of the 1280 x 720 screen, every other pixel.
int Pink(const engine::PngCodec::Image& image, int left, int top, int right, int bottom) {
  int pink = 0;
  for (int x = left; x <= right; x += 2)
    for (int y = top; y <= bottom; y += 2) {
      const engine::Color32 c = AtScreen(image, static_cast<float>(x), static_cast<float>(y));
      pink += c.r > 200 && c.g < 160 && c.b > 110 && c.b < 200;
    }
  return pink;
}

// The skirt on the easel, and the mannequin in the cabinet at the village's right end.
int OnSkirt(const engine::PngCodec::Image& image) { return Pink(image, 760, 390, 1040, 560); }
int OnMannequin(const engine::PngCodec::Image& image) { return Pink(image, 1100, 520, 1160, 610); }
// The easel's cork board beside the suit's body: the view is at the village's far end.
bool AtTheStation(const engine::PngCodec::Image& image) {
  return game_run::Near(AtScreen(image, 770, 200), engine::Color32(236, 214, 176, 255));
}

TEST(SuitStationDemoTest, ThePenPaintsTheSuitOnTheEaselAndTheMannequinKeepsItOn) {
  const fs::path home = kScratch / "suit_station_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "cannot be read from content", "没找到柜子列表"}));
  std::optional<engine::PngCodec::Image> station = Picture(home / "shots/station.png");
  std::optional<engine::PngCodec::Image> painted = Picture(home / "shots/painted.png");
  std::optional<engine::PngCodec::Image> dressed = Picture(home / "shots/dressed.png");
  ASSERT_TRUE(station && painted && dressed);
  EXPECT_TRUE(AtTheStation(*station) && AtTheStation(*painted) && AtTheStation(*dressed));
  EXPECT_EQ(OnSkirt(*station), 0) << "a blank suit on the easel";
  EXPECT_GT(OnSkirt(*painted), 200) << "the pen's strokes on the skirt";
  EXPECT_EQ(OnMannequin(*painted), 0) << "the mannequin waits bare";
  EXPECT_GT(OnMannequin(*dressed), 10) << "the mannequin wears the painted suit";
  EXPECT_EQ(OnSkirt(*dressed), 0) << "the next suit starts blank";

  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots_again", kAgain);
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<engine::PngCodec::Image> restored = Picture(home / "shots_again/restored.png");
  ASSERT_TRUE(restored);
  ASSERT_TRUE(AtTheStation(*restored));
  EXPECT_GT(OnMannequin(*restored), 10) << "the painted suit is still on the mannequin";
}

}  // namespace
