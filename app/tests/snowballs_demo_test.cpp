// The snowball as a child sees it: the girl steps aside, the snowman's small head is taken off and
// rolled on the snow until it has grown twice, the old body is set on it and the two twigs from the
// toy box in its hands, the view slides along to the ice hole, and on the next visit the snowman
// stands as it was left; the bear dropped into the hole comes up frozen in a bobbing cube, which
// the next visit finds floating there again and cracks to let the bear out.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/snowballs.script";
const fs::path kAgain = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/snowballs_again.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The snowman as the run's saved records list it: the old body on the big ball's top, a twig in
// each of the body's hands.
void ExpectSnowman(const std::string& log) {
  const std::string objects = "Contents/P102Snow/Prefabs/Objects/";
  for (const std::string& held :
       {objects + "Obj_P102_Toy003.prefab_P102_-1 in Contents/P102Snow/Prefabs/Object/Snowball_P102.prefab_P102_-1 / Head_L",
        objects + "Obj_P102_TwigL.prefab_P102_-1 in " + objects + "Obj_P102_Toy003.prefab_P102_-1 / Hand_L_M",
        objects + "Obj_P102_TwigR.prefab_P102_-1 in " + objects + "Obj_P102_Toy003.prefab_P102_-1 / Hand_R_M"})
    EXPECT_NE(log.find(held), std::string::npos) << held << "\n" << log;
}

int CountOf(const std::string& log, const std::string& text) {
  int n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}

const std::string kBearInCube =
    "Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy002.prefab_P102_-1 in "
    "Contents/P102Snow/Prefabs/Object/IceCube_P102_003.prefab_P102_0 / Container";

// The ice of a cube: light, unlike the dark blue water around it.
bool Ice(engine::Color32 c) { return c.r > 140 && c.b > 200; }

// The shaded rim of a snow disc: bluish grey, darker than the snow around it.
bool Shade(engine::Color32 c) { return c.b > c.r + 20 && c.r < 215; }

// Of the points on rings 0.15 to 0.21 around the ball's middle, those drawn in the disc's shade: a
// ball of L (radius 0.23) covers them with its lower right crescent; an S (0.12) or M (0.17) ball
// leaves most of them to the snow.
int ShadeAround(const engine::PngCodec::Image& image, float x, float y) {
  int n = 0;
  for (int degrees = 200; degrees < 360; degrees += 10)
    for (float r : {0.15f, 0.18f, 0.21f}) {
      const float a = static_cast<float>(degrees) * 3.14159265f / 180.0f;
      n += Shade(At(image, x + r * std::cos(a), y + r * std::sin(a)));
    }
  return n;
}

TEST(SnowballsDemoTest, TheSnowmanAndTheFrozenBearStayForTheNextVisitWhereTheCubeCracks) {
  const fs::path home = kScratch / "snowballs_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots1", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "cannot be read from content",
                                       "has no drawing for size"}));
  EXPECT_EQ(CountOf(run.log, "\"$action\":\"specialInteract\""), 2) << "two size steps, S to M to L\n" << run.log;
  EXPECT_NE(run.log.find("\"v3\":\"Contents/P102Snow/Prefabs/Object/Snowball_P102.prefab\""), std::string::npos);
  ExpectSnowman(run.log);
  std::optional<engine::PngCodec::Image> slid = Picture(home / "shots1/snowball.png");
  ASSERT_TRUE(slid);
  // The ice hole's water, dark blue in the lower middle of the slid view.
  const engine::Color32 water = At(*slid, 1.65f, -1.3f);
  EXPECT_TRUE(water.b > 150 && water.r < 110) << int(water.r) << "," << int(water.g) << "," << int(water.b);
  EXPECT_FALSE(Ice(At(*slid, 1.95f, -1.2f))) << "before the bear goes in, water";
  // The bear, frozen: a cube floats in the water's middle with the bear hidden in it.
  EXPECT_NE(run.log.find(kBearInCube), std::string::npos) << run.log;
  std::optional<engine::PngCodec::Image> frozen = Picture(home / "shots1/frozen.png");
  ASSERT_TRUE(frozen);
  const engine::Color32 cube = At(*frozen, 1.95f, -1.2f);
  EXPECT_TRUE(Ice(cube)) << int(cube.r) << "," << int(cube.g) << "," << int(cube.b);

  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots2", kAgain);
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_EQ(CountOf(again.log, "\"$action\":\"specialInteract\""), 0);
  ExpectSnowman(again.log);
  // The cube floats in the hole again; taken out and tapped, it cracks and the bear is on the snow.
  std::optional<engine::PngCodec::Image> floating = Picture(home / "shots2/again_hole.png");
  ASSERT_TRUE(floating);
  const engine::Color32 restored = At(*floating, 1.97f, -1.2f);
  EXPECT_TRUE(Ice(restored)) << int(restored.r) << "," << int(restored.g) << "," << int(restored.b);
  EXPECT_EQ(again.log.find(kBearInCube), std::string::npos) << again.log;
  EXPECT_NE(again.log.find("Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy002.prefab_P102_-1 in "
                           "Contents/P102Snow/Scenes/P102Snow.scene/Ground_P102_001_P102_-1 / Body"),
            std::string::npos)
      << again.log;
  EXPECT_EQ(again.log.find("IceCube_P102_003.prefab_P102_0 at"), std::string::npos) << "the cracked cube is gone";
  std::optional<engine::PngCodec::Image> shot = Picture(home / "shots2/again.png");
  ASSERT_TRUE(shot);
  std::optional<engine::PngCodec::Image> start = Picture(home / "shots1/start.png");
  ASSERT_TRUE(start);
  EXPECT_LT(ShadeAround(*start, 2.207f, -1.255f), 10) << "before the demo only snow lies there";
  EXPECT_GE(ShadeAround(*shot, 2.207f, -1.255f), 20) << "the ball is still L where it was left";
}

}  // namespace
