// The gift shop's shelf of small toys as a child plays with it: three taps on the toy camera print
// three photographs a moment after each tap (the first two moved along the shelf), a tap on the
// jack-in-the-box makes its bear spring out, and the lid goes onto the cup. On the next run the
// prints and the lid are where they were left, and the camera still prints.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Count;
using game_run::LinesWith;
using Image = engine::PngCodec::Image;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

bool PrintWhite(engine::Color32 c) { return c.r > 245 && c.g > 243 && c.b > 238; }
bool BearBrown(engine::Color32 c) { return c.r > 180 && c.r < 212 && c.g > 124 && c.g < 156 && c.b > 74 && c.b < 106; }
bool LidGreen(engine::Color32 c) { return c.r > 105 && c.r < 135 && c.g > 185 && c.g < 215 && c.b > 155 && c.b < 185; }

// The white strip along the bottom of a print standing on the shelf with its middle at x, whichever
// of the four pictures it shows.
int PrintAt(const Image& image, float x) { return Count(image, x - 0.06f, 0.13f, x + 0.06f, 0.19f, PrintWhite); }
// Above the jack-in-the-box, where only the sprung-out bear reaches.
int BearOut(const Image& image) { return Count(image, 1.8f, 0.72f, 2.2f, 0.95f, BearBrown); }
// On the cup's rim, and on the shelf where the lid first lies.
int LidOnCup(const Image& image) { return Count(image, 2.35f, 0.55f, 2.65f, 0.65f, LidGreen); }
int LidOnShelf(const Image& image) { return Count(image, 2.75f, 0.12f, 3.05f, 0.2f, LidGreen); }

TEST(GiftSmallDemoTest, TheCameraPrintsThreePhotographsTheBearSpringsOutTheLidCoversTheCupAndTheNextRunKeepsThem) {
  const game_run::Demo demo(kMossfold, kScratch / "gift_small_demo");
  const game_run::GameRun run = demo.Play("gift_small", "shots", {"unknown component type", "names no object of the template",
                                                                  "CreateObject failed", "no photograph"});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P153"), std::string::npos) << run.log;

  Image shelf, photo, photos, spring, covered;
  ASSERT_TRUE(demo.Pictures("shots", {{"gift_small_shelf", shelf}, {"gift_small_photo", photo}, {"gift_small_photos", photos},
                                      {"gift_small_spine_toy", spring}, {"gift_small_covered", covered}}));

  struct Spot {
    float x;
    int shelf, photo, photos;  // prints expected there in each shot
  };
  for (const Spot& s : {Spot{0.35f, 0, 0, 1}, Spot{0.62f, 0, 0, 1}, Spot{1.5f, 0, 1, 1}}) {
    EXPECT_EQ(PrintAt(shelf, s.x) > 10, s.shelf == 1) << "no print yet at " << s.x;
    EXPECT_EQ(PrintAt(photo, s.x) > 10, s.photo == 1) << "the first print comes out beside the camera, at " << s.x;
    EXPECT_EQ(PrintAt(photos, s.x) > 10, s.photos == 1) << "three prints on the shelf, one at " << s.x;
  }
  EXPECT_EQ(LinesWith(run.log, "Obj_P153_Photograph_00", "in Contents/P153Gift/Prefabs/Object/Obj_P153_ToyShelf.prefab_P153_-1 / Body"), 3)
      << "the page ends with three photographs on the shelf\n" << run.log;

  EXPECT_EQ(BearOut(shelf), 0) << "the bear waits in its box";
  EXPECT_GT(BearOut(spring), 40) << "a tap makes it spring out";

  EXPECT_GT(LidOnShelf(shelf), 15) << "the lid lies on the shelf";
  EXPECT_EQ(LidOnCup(shelf), 0);
  EXPECT_GT(LidOnCup(covered), 15) << "the lid is on the cup";
  EXPECT_EQ(LidOnShelf(covered), 0);
  EXPECT_NE(run.log.find("Obj_P153_CupLid.prefab_P153_-1 in Contents/P153Gift/Prefabs/Object/Obj_P153_Cup.prefab_P153_-1 / Top"),
            std::string::npos)
      << run.log;

  const game_run::GameRun again = demo.Play("gift_small_again", "shots_again");
  ASSERT_EQ(again.status, 0) << again.log;
  Image found;
  ASSERT_TRUE(demo.Pictures("shots_again", {{"gift_small_again", found}}));
  for (float x : {0.35f, 0.62f, 1.5f}) EXPECT_GT(PrintAt(found, x), 10) << "the print at " << x << " is still on the shelf";
  EXPECT_GT(LidOnCup(found), 15) << "the lid is still on the cup";
  EXPECT_EQ(LinesWith(again.log, "Obj_P153_Photograph_00", "in Contents/P153Gift/Prefabs/Object/Obj_P153_ToyShelf.prefab_P153_-1 / Body"), 4)
      << "the camera prints again after the restart\n" << again.log;
}

}  // namespace
