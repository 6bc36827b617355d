// The bedroom corner as a child sees it: the comb held on the doll's hair gives her a new hair
// style, the teddy carried into the ash bin is swallowed while the bin's lid flaps, and the game's
// first lipstick on the doll shows a star at her feet that a tap flies away; the next start finds
// the doll with her new hair and the teddy back where the designer put it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Changed;
using Image = engine::PngCodec::Image;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The teddy's place, on the 1280 x 720 screen.
constexpr float kTeddy[] = {1030, 380, 1090, 450};
// Above the bin's rim, where its lid swings up (left, top, right, bottom).
constexpr float kAboveTheBin[] = {960, 440, 1060, 500};
// The doll's feet, where her star comes to rest, and the top of the screen it flies to.
constexpr float kFeet[] = {330, 590, 430, 690};
constexpr float kCollectionPoint[] = {990, 0, 1090, 100};

// The sample points of a box of the screen, 2 units apart, whose colour passes.
int Points(const Image& image, const float (&box)[4], bool (*passes)(engine::Color32)) {
  int n = 0;
  for (float y = box[1]; y < box[3]; y += 2)
    for (float x = box[0]; x < box[2]; x += 2) n += passes(game_run::AtScreen(image, x, y));
  return n;
}
// The star's gold and its orange rim.
bool Star(engine::Color32 c) { return c.r > 220 && c.g > 130 && c.g < 225 && c.b < 120; }
// The lid's dark grey.
bool Lid(engine::Color32 c) { return std::abs(c.r - 100) < 16 && std::abs(c.g - 110) < 16 && std::abs(c.b - 128) < 16; }

// The golden points of hair style 46 on the doll's head.
int GoldenHair(const Image& image) {
  int n = 0;
  for (float y = 420; y < 500; y += 2)
    for (float x = 320; x < 440; x += 2) {
      const engine::Color32 c = game_run::AtScreen(image, x, y);
      n += c.r > 215 && c.g > 160 && c.g < 200 && c.b < 100;
    }
  return n;
}

TEST(BedroomDemoTest, TheCombRestylesTheDollTheBinSwallowsTheTeddyALipstickShowsAStarAndTheHairStaysNextTime) {
  const game_run::Demo demo(kMossfold, kScratch / "bedroom_demo");
  const game_run::GameRun first = demo.Play("bedroom", "shots", game_run::kContentFaults);
  ASSERT_EQ(first.status, 0) << first.log;
  Image bedroom, restyled, lid, binned;
  ASSERT_TRUE(demo.Pictures("shots", {{"bedroom", bedroom}, {"restyled", restyled}, {"lid", lid}, {"binned", binned}}));
  EXPECT_LT(GoldenHair(bedroom), 20) << "brown hair before, but for her hair clip";
  EXPECT_GT(GoldenHair(restyled), 100) << "a new hair style";
  EXPECT_GT(Changed(restyled, binned, kTeddy[0], kTeddy[1], kTeddy[2], kTeddy[3]), 40) << "the teddy is gone";
  EXPECT_GT(Points(lid, kAboveTheBin, Lid), 60) << "the lid swings up as the bin swallows the teddy";
  EXPECT_LT(Points(binned, kAboveTheBin, Lid), 10) << "and falls shut";

  Image star, flying, collected;
  ASSERT_TRUE(demo.Pictures("shots", {{"star", star}, {"star_flying", flying}, {"star_collected", collected}}));
  EXPECT_LT(Points(binned, kFeet, Star), 10) << "no star before the lipstick";
  EXPECT_GT(Points(star, kFeet, Star), 200) << "the first lipstick's star at the doll's feet";
  EXPECT_LT(Points(flying, kFeet, Star), 10) << "tapped, it leaves her feet";
  EXPECT_GT(Points(flying, kCollectionPoint, Star), 100) << "for the top of the screen";
  EXPECT_LT(Points(collected, kFeet, Star) + Points(collected, kCollectionPoint, Star), 10) << "and is gone";

  const game_run::GameRun second = demo.Play("bedroom_again", "again_shots", game_run::kContentFaults);
  ASSERT_EQ(second.status, 0) << second.log;
  Image again;
  ASSERT_TRUE(demo.Pictures("again_shots", {{"again", again}}));
  EXPECT_GT(GoldenHair(again), 100) << "the hair style is kept";
  EXPECT_LT(Changed(restyled, again, kTeddy[0], kTeddy[1], kTeddy[2], kTeddy[3]), 10)
      << "the designer's teddy is back at its place, as the bin resets what it swallows";
}

}  // namespace
