// The ragdolls' demo as a child sees it: the scarf dragged by its stand trails behind the move,
// and the girl carried up by the finger dangles from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/ragdolls.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The scarf's red stripes.
bool ScarfRed(engine::Color32 c) { return c.r > 205 && c.g > 45 && c.g < 80 && c.b > 55 && c.b < 90; }

TEST(RagdollsDemoTest, TheDraggedScarfTrailsBehindAndTheHeldGirlDangles) {
  const fs::path home = kScratch / "ragdolls_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "[SkeletonJson]", "[Atlas]", "no component type",
                                       "FreeSkeletonRagdoll2D:", "FreeSkeletonsRagdollNpc2D:"}));

  std::optional<engine::PngCodec::Image> scarf = Picture(home / "shots/scarf.png");
  ASSERT_TRUE(scarf);
  // Carried right at 400 pixels a second, the scarf trails behind: its lower end is left of its
  // top at the hook. In front of the dark board only the scarf is this red.
  engine::Vector2 top{0, 1e9f}, bottom{0, -1.0f};
  for (float y = 100.0f; y < 480.0f; y += 2.0f)
    for (float x = 780.0f; x < 1100.0f; x += 2.0f) {
      if (!ScarfRed(AtScreen(*scarf, x, y))) continue;
      if (y < top.y) top = {x, y};
      if (y > bottom.y) bottom = {x, y};
    }
  ASSERT_GT(bottom.y, top.y + 80.0f) << "the scarf hangs from the hook";
  EXPECT_LT(bottom.x, top.x - 15.0f) << "its end trails behind the move to the right";

  std::optional<engine::PngCodec::Image> held = Picture(home / "shots/held.png");
  ASSERT_TRUE(held);
  // The girl's pink dress is up where the finger holds her, and no longer by the snowman.
  auto pink = [](engine::Color32 c) { return c.r > 220 && c.g > 90 && c.g < 140 && c.b > 130 && c.b < 175; };
  int up = 0, down = 0;
  for (float dx = -30.0f; dx <= 30.0f; dx += 5.0f) {
    up += pink(AtScreen(*held, 1010.0f + dx, 270.0f));
    down += pink(AtScreen(*held, 1200.0f + dx, 580.0f));
  }
  EXPECT_GT(up, 3) << "held up by the finger";
  EXPECT_EQ(down, 0);
}

}  // namespace
