// The gift shop's demo as a child sees it: in from the map through the market street's third door,
// a sheet of red paper from the rack wraps the duck into a box where it stood, the pink ribbon
// gives the box its bow, the pink balloon fills up on the pump and floats above it, and the doll
// goes into the ball pool, whose balls have fallen in, her face drawn among them. On the next run
// the ribboned box is still there, the balloon floats again and the doll is in the pool, and a tap
// unwraps the duck.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Count;
using Image = engine::PngCodec::Image;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

bool DuckYellow(engine::Color32 c) { return c.r > 235 && c.g > 195 && c.g < 225 && c.b < 90; }
bool BoxTan(engine::Color32 c) { return c.r > 220 && c.r < 242 && c.g > 195 && c.g < 215 && c.b > 135 && c.b < 165; }
bool BowPurple(engine::Color32 c) { return c.r > 105 && c.r < 135 && c.g > 75 && c.g < 105 && c.b > 195; }
bool BallRed(engine::Color32 c) { return c.r > 220 && c.g > 70 && c.g < 100 && c.b > 70 && c.b < 100; }
bool BalloonPink(engine::Color32 c) { return c.r > 225 && c.g > 70 && c.g < 100 && c.b > 105 && c.b < 135; }
bool DollSkin(engine::Color32 c) { return c.r > 245 && c.g > 205 && c.g < 230 && c.b > 175 && c.b < 200; }

// Where the duck stood, in world units; the ball pool's tub.
int AtDuck(const Image& image, bool (*pass)(engine::Color32)) { return Count(image, -1.95f, -1.5f, -1.45f, -0.9f, pass); }
int InPool(const Image& image) { return Count(image, 0.0f, -0.95f, 3.1f, -0.3f, BallRed); }
// The balloon where it lies flat on the floor; on the pump's nozzle; floating with its knot 1.95
// to 2.05 above the nozzle (what lies just below the knot then is its string, not the balloon).
int FlatOnFloor(const Image& image) { return Count(image, -2.95f, -1.05f, -2.55f, -0.7f, BalloonPink); }
int OnNozzle(const Image& image) { return Count(image, -1.45f, -0.95f, -0.85f, -0.2f, BalloonPink); }
int Floating(const Image& image) { return Count(image, -1.45f, 1.15f, -0.85f, 1.6f, BalloonPink); }
int BelowTheKnot(const Image& image) { return Count(image, -1.45f, 0.6f, -0.85f, 0.95f, BalloonPink); }
// The doll's face and hands over the pool.
int DollInPool(const Image& image) { return Count(image, 0.9f, -0.8f, 2.1f, 0.6f, DollSkin); }

TEST(GiftDemoTest, TheDuckIsWrappedAndRibbonedTheBalloonFloatsTheDollGoesIntoThePoolAndTheNextRunUnwrapsTheDuck) {
  const game_run::Demo demo(kMossfold, kScratch / "gift_demo");
  const game_run::GameRun run = demo.Play("gift", "shots", {"unknown component type", "names no object of the template",
                                                            "CreateObject failed", "no wrapped box"});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P153"), std::string::npos) << run.log;

  Image shop, wrapped, ribboned, inflating, floating, inPool, pool;
  ASSERT_TRUE(demo.Pictures("shots", {{"gift_shop", shop}, {"gift_wrapped", wrapped}, {"gift_ribboned", ribboned},
                                      {"gift_balloon_inflating", inflating}, {"gift_balloon_floating", floating},
                                      {"gift_doll_in_pool", inPool}, {"gift_pool", pool}}));
  EXPECT_GT(AtDuck(shop, DuckYellow), 80) << "the duck stands on the floor";
  EXPECT_LT(AtDuck(shop, BoxTan), 10);
  EXPECT_EQ(AtDuck(wrapped, DuckYellow), 0) << "the duck is wrapped";
  EXPECT_GT(AtDuck(wrapped, BoxTan), 80) << "into a box where it stood";
  EXPECT_LT(AtDuck(wrapped, BowPurple), 10);
  EXPECT_GT(AtDuck(ribboned, BowPurple), 40) << "the ribbon gives the box its bow";
  EXPECT_GT(InPool(pool), 40) << "the balls have fallen into the pool";

  EXPECT_GT(FlatOnFloor(ribboned), 20) << "the flat balloon lies on the floor";
  EXPECT_EQ(FlatOnFloor(inflating), 0) << "it was taken to the pump";
  EXPECT_GT(OnNozzle(inflating), 60) << "and fills up on the nozzle";
  EXPECT_EQ(Floating(inflating), 0);
  EXPECT_EQ(OnNozzle(floating), 0) << "once big it rises";
  EXPECT_GT(Floating(floating), 250) << "and floats above the pump";
  EXPECT_EQ(BelowTheKnot(floating), 0) << "no lower than 1.95 above the nozzle";
  EXPECT_EQ(run.log.find("big at once"), std::string::npos) << "the balloon grows by its skeleton";

  // Put in the pool, not swimming in it: a swimmer is drawn only outside masks, and the doll's
  // own face mask took her face out.
  EXPECT_GT(DollInPool(inPool), 150) << "the doll's face shows in the pool";
  EXPECT_GT(DollInPool(pool), 150);

  const game_run::GameRun again = demo.Play("gift_again", "shots_again");
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_NE(again.log.find("Npc012.prefab_P153_-1 in Contents/P153Gift/Scenes/P153Gift.scene/Obj_P153_SeaBallPool_P153_-1 / Inside"),
            std::string::npos)
      << "the doll is still in the pool\n" << again.log;
  EXPECT_NE(again.log.find("Obj_P153_Balloon001.prefab_P153_-1 in Contents/P153Gift/Scenes/P153Gift.scene/Obj_P153_BalloonPump_P153_-1 / Nozzle"),
            std::string::npos)
      << "the balloon is still on the pump\n" << again.log;
  Image found, unwrapped;
  ASSERT_TRUE(demo.Pictures("shots_again", {{"gift_again", found}, {"gift_unwrapped", unwrapped}}));
  EXPECT_GT(AtDuck(found, BoxTan), 80) << "the box is still there";
  EXPECT_GT(AtDuck(found, BowPurple), 40) << "with its bow";
  EXPECT_EQ(AtDuck(found, DuckYellow), 0);
  EXPECT_GT(Floating(found), 250) << "the balloon floats above the pump again";
  EXPECT_EQ(FlatOnFloor(found), 0);
  EXPECT_GT(DollInPool(found), 150) << "the doll is in the pool, her face showing";
  EXPECT_GT(AtDuck(unwrapped, DuckYellow), 80) << "a tap unwraps the duck";
  EXPECT_LT(AtDuck(unwrapped, BowPurple), 10) << "and the box is gone";
}

}  // namespace
