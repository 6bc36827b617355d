// The hop toy's demo as a child sees it: a tap on the snow bunny in front of the shelf sends it up
// in a hop, and the picture taken a moment later shows it in the air.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kHopDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/hop_toy.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The bunny's feet stand at this world point; its pink ears' tips are 0.39 units above them.
constexpr float kFeetX = -2.3f, kFeetY = -1.55f, kEarX = -2.377f, kEarHeight = 0.39f;

bool Pink(engine::Color32 c) { return c.r > 220 && c.g > 120 && c.g < 200 && c.b > 150 && c.b < 215; }

// The highest world height at which the left ear's pink shows, or the feet's height without one.
float EarTop(const engine::PngCodec::Image& image) {
  float top = kFeetY;
  for (float y = kFeetY; y < kFeetY + 1.5f; y += 0.01f)
    for (float dx = -0.02f; dx <= 0.02f; dx += 0.01f)
      if (Pink(At(image, kEarX + dx, y))) top = y;
  return top;
}

TEST(HopToyDemoTest, ATapSendsTheBunnyUpInAHop) {
  const fs::path home = kScratch / "hop_toy_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kHopDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "[SkeletonJson]", "[Atlas]", "no component type",
                                       "ClickToPlaySkeletonAnimation"}));

  std::optional<engine::PngCodec::Image> hop = Picture(home / "shots/hop.png");
  ASSERT_TRUE(hop);
  const float lifted = EarTop(*hop) - (kFeetY + kEarHeight);
  EXPECT_GT(lifted, 0.2f) << "the bunny is in the air";
  EXPECT_LT(lifted, 0.65f) << "no higher than the hop goes";
  // Where its feet stood, the snow shows through.
  const engine::Color32 under = At(*hop, kFeetX, kFeetY + 0.05f);
  EXPECT_FALSE(Pink(under));
}

}  // namespace
