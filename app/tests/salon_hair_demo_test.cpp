// The salon's hair work as a child sees it: the shampoo chair's tap fills the basin, the doll
// lifted into the chair gets wet hair, a towel rubbed over her hair on the floor dries it fluffy,
// the blue scissors give her a pixie cut, the styler curls, the dryer only blows, and the special
// machine gives her a red bob; on the next run she still sits under the machine with the red bob.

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

// The basin's water, the dark wet hair, the salon cuts' brown and style 85's red.
bool Water(engine::Color32 c) { return c.b > 230 && c.r > 110 && c.r < 185 && c.g > 180 && c.g < 230; }
bool Wet(engine::Color32 c) { return c.r < 75 && c.g < 75 && c.b < 95 && c.b > c.r; }
bool Brown(engine::Color32 c) { return c.r > 105 && c.r < 150 && c.g > 60 && c.g < 100 && c.b > 30 && c.b < 65; }
bool Red(engine::Color32 c) { return c.r > 170 && c.g > 60 && c.g < 110 && c.b > 30 && c.b < 80; }

// With the view slid a unit to the right: the basin and the head of a doll in the shampoo chair.
int InBasin(const Image& image) { return Count(image, -1.9f, 0.0f, -1.2f, 0.25f, Water); }
int WetInChair(const Image& image) { return Count(image, -1.95f, 0.2f, -1.3f, 0.75f, Wet); }
// At home: the head of the doll on the floor between the chairs, the sides of a fluffy style
// there, and the head of a doll under the special machine.
int OnFloorHead(const Image& image, bool (*hair)(engine::Color32)) { return Count(image, -0.9f, 0.2f, -0.2f, 0.8f, hair); }
int FluffySides(const Image& image) {
  return Count(image, -0.95f, 0.0f, -0.8f, 0.55f, Brown) + Count(image, -0.3f, 0.0f, -0.15f, 0.55f, Brown);
}
// Curls hang beside her face, below the pixie cut's edge.
int CurlsBesideTheFace(const Image& image) { return Count(image, -0.9f, 0.0f, -0.2f, 0.3f, Brown); }
int UnderMachine(const Image& image) { return Count(image, 0.05f, 0.2f, 0.75f, 0.8f, Red); }

TEST(SalonHairDemoTest, TheDollIsWashedTowelledCutAndRestyledAndKeepsHerHair) {
  const game_run::Demo demo(kMossfold, kScratch / "salon_hair_demo");
  const game_run::GameRun run = demo.Play("salon_hair", "shots", {"unknown component type", "[Json] reference", "CreateObject failed",
                                                                  "could not be made", "names no content path", "cannot start on"});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P154"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("[HairMachine] hairIndex : 85"), std::string::npos);

  Image view, tap, wet, out, towelled, cut, styled, dried, seated, restyled;
  ASSERT_TRUE(demo.Pictures("shots", {{"hair_view", view}, {"hair_tap", tap}, {"hair_wet", wet}, {"hair_home", out},
                                      {"hair_towelled", towelled}, {"hair_cut", cut}, {"hair_styled", styled},
                                      {"hair_dried", dried}, {"hair_seated", seated}, {"hair_restyled", restyled}}));

  EXPECT_LT(InBasin(view), 30) << "the basin is empty at first";
  EXPECT_GT(InBasin(tap), 120) << "the running tap fills it";
  EXPECT_LT(WetInChair(view), 30);
  EXPECT_GT(WetInChair(wet), 120) << "the doll in the chair under running water has wet hair";
  EXPECT_GT(OnFloorHead(out, Wet), 120) << "she keeps it out of the chair";
  EXPECT_LT(OnFloorHead(out, Brown), 30);
  EXPECT_LT(OnFloorHead(towelled, Wet), 30) << "the towel dries it";
  EXPECT_GT(OnFloorHead(towelled, Brown), 120);
  EXPECT_GT(OnFloorHead(cut, Brown), 100) << "the scissors cut it short";
  EXPECT_LT(FluffySides(cut), FluffySides(towelled) / 2) << "a pixie cut, not the fluffy towelled style";
  EXPECT_LT(CurlsBesideTheFace(cut), 20);
  EXPECT_GT(CurlsBesideTheFace(styled), 50) << "the styler curls it";
  EXPECT_GT(CurlsBesideTheFace(dried), 50) << "the dryer changes no hair";
  EXPECT_LT(UnderMachine(seated), 30);
  EXPECT_GT(UnderMachine(restyled), 120) << "the special machine gives her the red bob";

  const game_run::GameRun again = demo.Play("salon_hair_again", "again");
  ASSERT_EQ(again.status, 0) << again.log;
  Image kept;
  ASSERT_TRUE(demo.Pictures("again", {{"salon_hair_again", kept}}));
  EXPECT_GT(UnderMachine(kept), 120) << "she keeps her hair";
}

}  // namespace
