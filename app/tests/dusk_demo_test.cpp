// The dusk demo as a child sees it: the snow village opens by day as it always has, a tap on the
// sun brings the dusk, and the lamp post and the houses' windows glow in the darkened village.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDuskDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/snow_village_dusk.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// World points of the village: the blue house's left window, the sky to the left of the lamp
// post's lantern and, farther off, the open sky beside the little brown house.
constexpr float kWindowX = -1.022f, kWindowY = 0.025f;
constexpr float kNearLampX = 0.05f, kNearLampY = 0.43f;
constexpr float kSkyX = 1.99f, kSkyY = 0.48f;

int Brightness(engine::Color32 c) { return int{c.r} + int{c.g} + int{c.b}; }

TEST(DuskDemoTest, ATapOnTheSunBringsTheDuskAndTheLampsGlowInIt) {
  const fs::path home = kScratch / "dusk_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDuskDemo);
  ASSERT_EQ(run.status, 0) << run.log;

  std::optional<engine::PngCodec::Image> day = Picture(home / "shots/day.png");
  std::optional<engine::PngCodec::Image> dusk = Picture(home / "shots/dusk.png");
  ASSERT_TRUE(day && dusk);
  // By day the village is as it was: the sky and the windows untinted.
  EXPECT_TRUE(game_run::Near(At(*day, kSkyX, kSkyY), engine::Color32(168, 214, 242, 255)));
  EXPECT_TRUE(game_run::Near(At(*day, kWindowX, kWindowY), engine::Color32(255, 232, 150, 255)));

  // At dusk the open sky is dark and blue; the window and the air by the lantern stay bright.
  const engine::Color32 sky = At(*dusk, kSkyX, kSkyY);
  EXPECT_LT(Brightness(sky), Brightness(At(*day, kSkyX, kSkyY)) / 2 + 40)
      << "dusk sky: " << int{sky.r} << "," << int{sky.g} << "," << int{sky.b};
  EXPECT_GT(sky.b, sky.r + 40) << "a blue dusk";
  const engine::Color32 window = At(*dusk, kWindowX, kWindowY);
  EXPECT_GT(window.r, 200) << "the window glows: " << int{window.r} << "," << int{window.g} << "," << int{window.b};
  const engine::Color32 nearLamp = At(*dusk, kNearLampX, kNearLampY);
  EXPECT_GT(Brightness(nearLamp), Brightness(At(*dusk, kNearLampX + 0.9f, kNearLampY)) + 60)
      << "the lamp lights the sky around it";
}

}  // namespace
