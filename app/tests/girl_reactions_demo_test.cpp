// The girl's reactions as a child sees them: she sits on the little chair, chews the gum into a pink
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

TEST(GirlReactionsDemoTest, TheGirlSitsBlowsABubbleSleepsUnderTheQuiltAndTheMapBubbleLeadsToTheMap) {
  const fs::path home = kScratch / "girl_reactions_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  for (const char* unwanted : {"[Json]", "no component type", "cannot be read from content", "no bubble "})
    EXPECT_EQ(run.log.find(unwanted), std::string::npos) << unwanted << "\n" << run.log;
  EXPECT_NE(run.log.find("Sandbox.SandboxBehaviourSit:Start"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("Bubble_P105_003"), std::string::npos) << "the gum becomes its bubble";
  EXPECT_NE(run.log.find("Sandbox.SandboxBehaviourSleep:Start"), std::string::npos) << run.log;
  EXPECT_TRUE(Picture(home / "shots/map.png")) << "the map bubble opened the map";

  // The pink bubble at her mouth on the chair, then under the quilt's blue in the bed.
  std::optional<engine::PngCodec::Image> bubble = Picture(home / "shots/bubble.png");
  ASSERT_TRUE(bubble);
  const engine::Color32 pink = At(*bubble, -1.8f, -0.75f);
  EXPECT_TRUE(pink.r > 220 && pink.g < 190 && pink.b > 150) << int(pink.r) << "," << int(pink.g) << "," << int(pink.b);
  std::optional<engine::PngCodec::Image> sleeping = Picture(home / "shots/sleeping.png");
  ASSERT_TRUE(sleeping);
  const engine::Color32 quilt = At(*sleeping, -2.95f, -1.5f);
  EXPECT_TRUE(quilt.b > 200 && quilt.r < 140) << int(quilt.r) << "," << int(quilt.g) << "," << int(quilt.b);
}

}  // namespace
