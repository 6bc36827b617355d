// The party stage as a child plays with it: a doll put on the stage dances there, the mixer's
// second key turns the stage's lights, back wall, curtains, spotlights, stars and speaker pink and
// blue, the sign on its arch counts, the speaker switches the music off and on, the cello starts
// playing and a wand waved over the stage leaves sparkles; on the next start the stage keeps its
// look and the cello plays on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::ChangedIn;
using game_run::Picture;
using game_run::PixelsIn;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemoFolder = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The bulbs of the first look and of the second, and the notes of a playing instrument.
const std::vector<engine::Color32> kGoldBulb = {{255, 214, 90, 255}};
const std::vector<engine::Color32> kPinkBulb = {{255, 120, 190, 255}};
const std::vector<engine::Color32> kNotes = {{250, 205, 80, 255}};
// The wand's sparkles as they show, blended as they fade.
const std::vector<engine::Color32> kSparkle = {{150, 211, 77, 255}, {116, 254, 50, 255}, {129, 251, 63, 255},
                                               {131, 255, 74, 255}, {136, 226, 63, 255}, {129, 236, 60, 255}};
// Each look's back wall and curtains, and the rings of its speaker's cones.
const std::vector<engine::Color32> kFirstLookPanels = {{70, 50, 110, 255}, {200, 50, 80, 255}};
const std::vector<engine::Color32> kSecondLookPanels = {{150, 60, 130, 255}, {90, 170, 235, 255}};
const std::vector<engine::Color32> kFirstSpeakerRing = {{255, 170, 60, 255}};
const std::vector<engine::Color32> kSecondSpeakerRing = {{110, 210, 255, 255}};
const std::vector<engine::Color32> kSignRing = {{250, 205, 80, 255}};
// The turning star on the arch's right corner in each look's skin.
const std::vector<engine::Color32> kFirstLookStar = {{250, 205, 80, 255}};
const std::vector<engine::Color32> kSecondLookStar = {{110, 210, 255, 255}};
// On the party stage's screen at the village's far end (x 80.0 to 86.4): the stage's row of
// bulbs, its floor where the doll stands, the counting sign on its arch, the speaker, the cello's
// notes, and the whole stage.
constexpr int kBulbs[] = {153, 380, 453, 410};
constexpr int kFloor[] = {243, 470, 363, 560};
constexpr int kSign[] = {398, 318, 442, 362};
// The star's upper half, above the gold arch.
constexpr int kStar[] = {455, 344, 492, 370};
constexpr int kSpeaker[] = {506, 500, 574, 600};
constexpr int kCelloNotes[] = {728, 465, 783, 520};
constexpr int kStage[] = {143, 370, 463, 570};

TEST(PartyStageDemoTest, ADollDancesOnTheStageInItsSecondLookWithTheCelloAndAllIsKept) {
  const fs::path home = kScratch / "party_stage_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run =
      game_run::RunScript(kMossfold, home, home / "shots", kDemoFolder / "party_stage.script");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"no component type", "no particle template", "CreateObject failed", "is null",
                                       "was not found", "the stage has no complete look",
                                       "No DynamicTextureSetting in Resources", "no skin", "no atlas region"}));
  // The sound library names the player of the stage's music, and the stage's sound particles swell
  // with its spectrum.
  EXPECT_NE(run.log.find("the spectrum listens to P005Party_music0"), std::string::npos) << run.log;

  std::optional<engine::PngCodec::Image> party = Picture(home / "shots/party.png");
  std::optional<engine::PngCodec::Image> dancer = Picture(home / "shots/dancer.png");
  std::optional<engine::PngCodec::Image> look2 = Picture(home / "shots/look2.png");
  std::optional<engine::PngCodec::Image> band = Picture(home / "shots/band.png");
  std::optional<engine::PngCodec::Image> sparkles = Picture(home / "shots/sparkles.png");
  ASSERT_TRUE(party && dancer && look2 && band && sparkles);
  // The first look's gold bulbs, then the doll standing on the floor.
  EXPECT_GT(PixelsIn(*party, kBulbs, kGoldBulb), 300);
  EXPECT_EQ(PixelsIn(*party, kBulbs, kPinkBulb), 0);
  EXPECT_GT(ChangedIn(*party, *dancer, kFloor), 6000) << "the doll stands on the stage";
  EXPECT_NE(run.log.find("\"v3\":\"Contents/P102Snow/Prefabs/Npc/Npc012.prefab\",\"v4\":\"Contents/P102Snow/"
                         "Prefabs/P005Party/Stage_P005.prefab\""),
            std::string::npos)
      << "the doll was put on the stage";
  // The first look's back wall, curtains and speaker, picked from the looks' atlas.
  EXPECT_GT(PixelsIn(*party, kStage, kFirstLookPanels), 5000);
  EXPECT_EQ(PixelsIn(*party, kStage, kSecondLookPanels), 0);
  EXPECT_GT(PixelsIn(*party, kSpeaker, kFirstSpeakerRing), 200);
  EXPECT_GT(PixelsIn(*party, kStar, kFirstLookStar), 100);
  EXPECT_EQ(PixelsIn(*party, kStar, kSecondLookStar), 0);
  // The sign on the arch counts on: its ring stays, its number changes.
  EXPECT_GT(PixelsIn(*party, kSign, kSignRing), 300);
  EXPECT_GT(PixelsIn(*dancer, kSign, kSignRing), 300);
  EXPECT_GT(ChangedIn(*party, *dancer, kSign), 30) << "the sign shows another number";
  // The second look: pink bulbs, no gold ones; its own back wall, curtains and speaker.
  EXPECT_GT(PixelsIn(*look2, kBulbs, kPinkBulb), 300);
  EXPECT_LT(PixelsIn(*look2, kBulbs, kGoldBulb), 20);
  EXPECT_GT(PixelsIn(*look2, kStage, kSecondLookPanels), 5000);
  EXPECT_LT(PixelsIn(*look2, kStage, kFirstLookPanels), 50);
  EXPECT_GT(PixelsIn(*look2, kSpeaker, kSecondSpeakerRing), 200);
  EXPECT_LT(PixelsIn(*look2, kSpeaker, kFirstSpeakerRing), 20);
  // The spotlights and stars take the second look's skins.
  EXPECT_GT(PixelsIn(*look2, kStar, kSecondLookStar), 100);
  EXPECT_LT(PixelsIn(*look2, kStar, kFirstLookStar), 20);
  // The cello plays: its notes show.
  EXPECT_EQ(PixelsIn(*look2, kCelloNotes, kNotes), 0);
  EXPECT_GT(PixelsIn(*band, kCelloNotes, kNotes), 100);
  EXPECT_NE(run.log.find("\"v3\":\"Contents/P102Snow/Prefabs/P005Party/Bu_P005_Speaker.prefab\""),
            std::string::npos)
      << "the speaker was tapped";
  // The wand waved over the stage leaves its sparkles there, reported once.
  EXPECT_EQ(PixelsIn(*band, kStage, kSparkle), 0);
  EXPECT_GT(PixelsIn(*sparkles, kStage, kSparkle), 100);
  EXPECT_NE(
      run.log.find("\"v3\":\"Contents/P102Snow/Prefabs/P005Party/Obj_P005_Wand.prefab\",\"v4\":\"Contents/"
                   "P102Snow/Prefabs/P005Party/Stage_P005.prefab\""),
      std::string::npos);

  // The next start: the second look and the playing cello are restored.
  const game_run::GameRun again =
      game_run::RunScript(kMossfold, home, home / "shots_again", kDemoFolder / "party_stage_again.script");
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<engine::PngCodec::Image> kept = Picture(home / "shots_again/stage_again.png");
  ASSERT_TRUE(kept);
  EXPECT_GT(PixelsIn(*kept, kBulbs, kPinkBulb), 300);
  EXPECT_GT(PixelsIn(*kept, kStage, kSecondLookPanels), 5000);
  EXPECT_GT(PixelsIn(*kept, kSpeaker, kSecondSpeakerRing), 200);
  EXPECT_GT(PixelsIn(*kept, kStar, kSecondLookStar), 100);
  EXPECT_GT(PixelsIn(*kept, kCelloNotes, kNotes), 100);
}

}  // namespace
