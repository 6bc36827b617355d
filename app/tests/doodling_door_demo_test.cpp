// The door demo as a child sees it: the bubble with the palette floats in the snow village's sky, right of the table,
// a tap on it bounces it and the doodling page opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDoorDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/doodling_door.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

TEST(DoodlingDoorDemoTest, ATapOnTheBubbleInTheSnowVillageOpensTheDoodlingPageWhereTheFingerPaints) {
  const fs::path home = kScratch / "doodling_door_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDoorDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "cannot be read from content"}));
  EXPECT_NE(run.log.find("CustomActionDrinkLocker_DynamicTexturePath:Contents/Common/Textures/UI/Btn/NextBubble_P008.dyn"),
            std::string::npos)
      << run.log;

  // The bubble's pale blue and the palette's brown at its middle.
  std::optional<engine::PngCodec::Image> door = Picture(home / "shots/door.png");
  ASSERT_TRUE(door);
  const engine::Color32 palette = AtScreen(*door, 1130, 278);
  EXPECT_TRUE(palette.r > 180 && palette.g > 130 && palette.g < 170 && palette.b < 120)
      << int(palette.r) << "," << int(palette.g) << "," << int(palette.b);
  EXPECT_TRUE(Picture(home / "shots/doodling.png"));

  // The zigzag painted across the suit's body: the pen's red inside the stroke's band, the board's
  // white beside it.
  std::optional<engine::PngCodec::Image> painted = Picture(home / "shots/painted.png");
  ASSERT_TRUE(painted);
  int red = 0;
  for (int x = 500; x <= 620; x += 2)
    for (int y = 225; y <= 275; y += 2) {
      const engine::Color32 c = AtScreen(*painted, static_cast<float>(x), static_cast<float>(y));
      red += c.r > 180 && c.g < 120 && c.b < 120;
    }
  EXPECT_GT(red, 40) << "the stroke shows on the body";
  EXPECT_TRUE(game_run::Near(AtScreen(*painted, 560, 300), engine::Color32(255, 255, 255, 255)))
      << "below the stroke the body is still white";
}

}  // namespace
