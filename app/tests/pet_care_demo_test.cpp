// The pet-care corner's demo as a child sees it: the soap foams on the egg, the egg bobs in the
// fish tank (half a wave apart it stands above and then below its resting height), a tap on the
// catmint basin gives a piece of catmint, and the open door leads to the map.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kPetCareDemo = game_run::DemoScript(kMossfold, "pet_care");
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

using Test = std::function<bool(engine::Color32)>;

// The points of the box (from the view's centre, in world units) whose colour passes the test.
int Count(const engine::PngCodec::Image& image, float x0, float x1, float y0, float y1, const Test& test) {
  int n = 0;
  for (float x = x0; x < x1; x += 0.01f)
    for (float y = y0; y < y1; y += 0.01f) n += test(At(image, x, y));
  return n;
}

// The foam's blue dots; the pool's water is greyer, the sky paler.
bool Foam(engine::Color32 c) { return c.b >= 240 && c.r < 135 && c.g < 195; }
// The egg's shell.
bool Shell(engine::Color32 c) { return c.r > 230 && c.b > 180 && c.b < 225; }
// The catmint leaf's dark green.
bool Leaf(engine::Color32 c) { return c.r > 50 && c.r < 70 && c.g > 130 && c.g < 150 && c.b > 70 && c.b < 90; }

TEST(PetCareDemoTest, TheEggFoamsBobsInTheTankTheBasinGivesCatmintAndTheDoorLeadsToTheMap) {
  const fs::path home = kScratch / "pet_care_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kPetCareDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "[SkeletonJson]", "[Atlas]", "no component type"}));

  // The soap rubbed on the egg beside the pool: blue foam over both.
  std::optional<engine::PngCodec::Image> before = Picture(home / "shots/care.png");
  std::optional<engine::PngCodec::Image> bubbles = Picture(home / "shots/bubbles.png");
  ASSERT_TRUE(before && bubbles);
  EXPECT_GT(Count(*bubbles, -2.1f, -1.3f, -1.6f, -0.6f, Foam), 100) << "foam on the egg";
  EXPECT_EQ(Count(*before, -2.1f, -1.3f, -1.6f, -0.6f, Foam), 0) << "none before";

  // In the tank, 2.5 s apart: the egg's shell shows above the tank's rim, then not.
  std::optional<engine::PngCodec::Image> high = Picture(home / "shots/float_a.png");
  std::optional<engine::PngCodec::Image> low = Picture(home / "shots/float_b.png");
  ASSERT_TRUE(high && low);
  EXPECT_GT(Count(*high, -0.65f, -0.5f, -0.55f, -0.42f, Shell), 50) << "above its resting height";
  EXPECT_EQ(Count(*low, -0.65f, -0.5f, -0.55f, -0.42f, Shell), 0) << "below it half a wave later";

  // The basin's piece lies on the snow by its spout.
  std::optional<engine::PngCodec::Image> catmint = Picture(home / "shots/catmint.png");
  ASSERT_TRUE(catmint);
  EXPECT_GE(Count(*catmint, -1.0f, -0.75f, -0.7f, -0.5f, Leaf), Count(*low, -1.0f, -0.75f, -0.7f, -0.5f, Leaf) + 3);

  // The door's page.
  EXPECT_NE(run.log.find("screenshot of P101: " + (home / "shots/map.png").string()), std::string::npos) << run.log;
}

}  // namespace
