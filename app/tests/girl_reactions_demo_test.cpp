// The girl's toys as a child sees them: the snow globe swirls snow when tapped, the towel hangs open
// while dragged, the girl sits on the little chair, eats the cookie, chews the gum into a pink
// bubble at her mouth, sleeps in the doll's bed under its drawn-up quilt, and the map bubble leads
// to the map.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/girl_reactions.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

int CountOf(const std::string& log, const std::string& text) {
  int n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}

TEST(GirlReactionsDemoTest, TheGirlSitsEatsBlowsABubbleSleepsUnderTheQuiltAndTheMapBubbleLeadsToTheMap) {
  const fs::path home = kScratch / "girl_reactions_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "cannot be read from content", "no bubble "}));
  EXPECT_NE(run.log.find("Sandbox.SandboxBehaviourSit:Start"), std::string::npos) << run.log;
  EXPECT_EQ(CountOf(run.log, "Sandbox.SandboxBehaviourFeed:Start"), 2) << "the cookie and the gum\n" << run.log;
  EXPECT_NE(run.log.find("Bubble_P105_003"), std::string::npos) << "the gum becomes its bubble";
  EXPECT_NE(run.log.find("Sandbox.SandboxBehaviourSleep:Start"), std::string::npos) << run.log;
  EXPECT_TRUE(Picture(home / "shots/map.png")) << "the map bubble opened the map";

  // The globe's snow above it, white on the shelf's wall; the towel open under the finger, its
  // green reaching well below the finger, and folded again once let go.
  std::optional<engine::PngCodec::Image> globe = Picture(home / "shots/globe.png");
  std::optional<engine::PngCodec::Image> start = Picture(home / "shots/start.png");
  ASSERT_TRUE(globe && start);
  int snow = 0;
  for (float x = -3.2f; x < -2.3f; x += 0.01f)
    for (float y = -0.55f; y < 0.3f; y += 0.01f) {
      const engine::Color32 before = At(*start, x, y), after = At(*globe, x, y);
      snow += after.r > 235 && after.g > 235 && after.b > 235 && !(before.r > 235 && before.g > 235 && before.b > 235);
    }
  EXPECT_GT(snow, 20) << "the tap sent snow up out of the globe";
  std::optional<engine::PngCodec::Image> towel = Picture(home / "shots/towel.png");
  ASSERT_TRUE(towel);
  const engine::Color32 open = At(*towel, 0.62f, -0.6f);
  EXPECT_TRUE(open.g > 180 && open.r < 160 && open.b > 160) << int(open.r) << "," << int(open.g) << "," << int(open.b);

  // The pink bubble at her mouth on the chair, then under the quilt's blue in the bed.
  std::optional<engine::PngCodec::Image> bubble = Picture(home / "shots/bubble.png");
  ASSERT_TRUE(bubble);
  const engine::Color32 pink = At(*bubble, -1.8f, -0.75f);
  EXPECT_TRUE(pink.r > 220 && pink.g < 190 && pink.b > 150) << int(pink.r) << "," << int(pink.g) << "," << int(pink.b);
  std::optional<engine::PngCodec::Image> sleeping = Picture(home / "shots/sleeping.png");
  ASSERT_TRUE(sleeping);
  auto quiltBlue = [](engine::Color32 c) { return c.b > 200 && c.r < 140; };
  const engine::Color32 quilt = At(*sleeping, -2.95f, -1.5f), empty = At(*start, -2.95f, -1.5f);
  EXPECT_TRUE(quiltBlue(quilt)) << int(quilt.r) << "," << int(quilt.g) << "," << int(quilt.b);
  EXPECT_FALSE(quiltBlue(empty)) << "before she lies down the quilt lies folded at the bed's foot";
}

}  // namespace
