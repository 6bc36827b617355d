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

TEST(DoodlingDoorDemoTest, ATapOnTheBubbleInTheSnowVillageOpensTheDoodlingPage) {
  const fs::path home = kScratch / "doodling_door_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDoorDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  for (const char* unwanted : {"[Json]", "no component type", "cannot be read from content"})
    EXPECT_EQ(run.log.find(unwanted), std::string::npos) << unwanted << "\n" << run.log;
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
}

}  // namespace
