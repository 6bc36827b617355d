// The bedroom corner as a child sees it: two colour tubes dropped into the magic room's pot make a
// new tube, which the child carries to the ash bin, the view following it, and the bin swallows;
// the comb held on the doll's hair gives her a new hair style, the teddy carried into the bin is
// swallowed while the bin's lid flaps, and the game's first lipstick on the doll shows a star at
// her feet that a tap flies away. The next start finds the doll with her new hair and the teddy
// back where the designer put it, and the made tube nowhere: the bin's reset takes what the child
// made for good.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "app/tests/game_run.h"
#include "app/tests/saved_records.h"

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
// The whole screen.
constexpr float kScreen[] = {0, 0, 1280, 720};

// The sample points of a box of the screen, 2 units apart, whose colour passes.
int Points(const Image& image, const float (&box)[4], bool (*passes)(engine::Color32)) {
  int n = 0;
  for (float y = box[1]; y < box[3]; y += 2)
    for (float x = box[0]; x < box[2]; x += 2) n += passes(game_run::AtScreen(image, x, y));
  return n;
}
// The star's gold and its orange rim.
bool Star(engine::Color32 c) { return c.r > 220 && c.g > 130 && c.g < 225 && c.b < 120; }
// The mixed colour of the tube the pot makes from the red and the blue one, and those two.
bool MadeTube(engine::Color32 c) { return std::abs(c.r - 175) < 14 && std::abs(c.g - 90) < 14 && std::abs(c.b - 180) < 14; }
bool RedTube(engine::Color32 c) { return std::abs(c.r - 250) < 10 && std::abs(c.g - 90) < 14 && std::abs(c.b - 110) < 14; }
bool BlueTube(engine::Color32 c) { return std::abs(c.r - 100) < 14 && std::abs(c.g - 90) < 14 && std::abs(c.b - 250) < 10; }
// The teddy's brown.
bool Teddy(engine::Color32 c) { return std::abs(c.r - 170) < 10 && std::abs(c.g - 120) < 10 && std::abs(c.b - 80) < 10; }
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

TEST(BedroomDemoTest, TheBinSwallowsAMadeTubeAndTheTeddyTheCombRestylesTheDollALipstickShowsAStarAndOnlyTheMadeTubeIsGoneNextTime) {
  const game_run::Demo demo(kMossfold, kScratch / "bedroom_demo");
  const game_run::GameRun first = demo.Play("bedroom", "shots", game_run::kContentFaults);
  ASSERT_EQ(first.status, 0) << first.log;
  Image pot, newTube, tubeBinned;
  ASSERT_TRUE(demo.Pictures("shots", {{"pot", pot}, {"new_tube", newTube}, {"tube_binned", tubeBinned}}));
  EXPECT_LT(Points(pot, kScreen, MadeTube), 5) << "no tube of the mixed colour before the two go into the pot";
  EXPECT_GT(Points(pot, kScreen, RedTube), 100);
  EXPECT_GT(Points(newTube, kScreen, MadeTube), 100) << "the pot makes a tube of their mixed colour";
  EXPECT_LT(Points(tubeBinned, kScreen, MadeTube), 5) << "carried to the bedroom's ash bin, it is swallowed";
  EXPECT_TRUE(std::regex_search(first.log, std::regex(R"("v3":"[^"]*/SkinColorTube_P007_\d+\.prefab","v4":"[^"]*/Obj_P003_Ashbin\.prefab")")))
      << "the bin reports the made tube it took";
  const fs::path saves = demo.home() / "data/Mossfold/game/ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes";
  const saved_records::Records saved = saved_records::Read(saves);
  ASSERT_FALSE(saved.empty());
  for (const Sandbox::SandboxObjectDataPtr& record : saved)
    EXPECT_NE(record->CreatedType, Sandbox::CreatedType::New) << record->Path.value_or("") << " was made and is kept";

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
  Image againPot, again;
  ASSERT_TRUE(demo.Pictures("again_shots", {{"again_pot", againPot}, {"again", again}}));
  EXPECT_GT(Points(againPot, kScreen, RedTube), 100) << "the tubes dropped into the pot are back on its table";
  EXPECT_GT(Points(againPot, kScreen, BlueTube), 100);
  EXPECT_LT(Points(againPot, kScreen, MadeTube) + Points(again, kScreen, MadeTube), 5) << "the made tube is gone for good";
  EXPECT_GT(GoldenHair(again), 100) << "the hair style is kept";
  EXPECT_GT(Points(again, kTeddy, Teddy), Points(restyled, kTeddy, Teddy) * 9 / 10)
      << "the designer's teddy is back at its place, as the bin resets what it swallows";
}

}  // namespace
