// The snow park's machines as a child sees them: through the park's house into the park, the
// card reader pays out cash, a sticker is taken from the ski shop's shelf, the dining car drops a
// food into its hatch, the park camera takes two photos that land on the plate showing the park,
// a sugar jar spins a cotton candy onto the machine's shelf and the bar desk's balloon changes look. The photos' pictures are two PNG
// files of the park's photo folder; the next visit finds both photos on the plate with their
// pictures and the candy on its shelf.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Changed;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/park_machines.script";
const fs::path kAgain = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/park_machines_again.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

game_run::GameRun Play(const fs::path& home, const fs::path& script, const std::string& shots) {
  game_run::GameRun run = game_run::RunScript(kMossfold, home, home / shots, script);
  for (const char* unwanted : {"[Json]", "no component type", "cannot be read from content", "cannot be made",
                               "was not written", "no stick picture"})
    EXPECT_EQ(run.log.find(unwanted), std::string::npos) << unwanted << "\n" << run.log;
  return run;
}

TEST(ParkMachinesDemoTest, TwoPhotosLandOnThePlateAndAreFoundWithTheirPicturesOnTheNextVisit) {
  const fs::path home = kScratch / "park_machines_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun first = Play(home, kDemo, "shots");
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_NE(first.log.find("GotoPage:P105"), std::string::npos) << "through the park's house on the map";
  EXPECT_NE(first.log.find("Obj_P105_Lost009.prefab_P105_0"), std::string::npos) << "the card paid out cash";
  EXPECT_NE(first.log.find("Food_P105_Food"), std::string::npos) << "the dining car gave a food";
  EXPECT_NE(first.log.find("Obj_P105_Sticker_"), std::string::npos) << "a sticker was taken and kept";
  EXPECT_EQ(game_run::PhotoFiles(home, "P105").size(), 2u) << "two photo files";

  std::optional<engine::PngCodec::Image> machines = Picture(home / "shots/machines.png");
  std::optional<engine::PngCodec::Image> photos = Picture(home / "shots/photos.png");
  std::optional<engine::PngCodec::Image> candy = Picture(home / "shots/candy.png");
  ASSERT_TRUE(machines && photos && candy);
  // The plate at (12.0, -0.4) and what lies on it; the machine's shelf at (15.1 .. 15.35, 0.2 .. 0.5).
  EXPECT_GT(Changed(*machines, *photos, 300, 300, 700, 440), 150) << "the photos on the plate";
  EXPECT_GT(Changed(*photos, *candy, 1080, 240, 1180, 340), 20) << "a candy on the shelf";
  // The bar desk's balloon at (15.73, 0.5 .. 1.1) in its second look.
  std::optional<engine::PngCodec::Image> balloon = Picture(home / "shots/balloon.png");
  ASSERT_TRUE(balloon);
  EXPECT_GT(Changed(*candy, *balloon, 1190, 160, 1270, 300), 20) << "the balloon's next look";

  const game_run::GameRun second = Play(home, kAgain, "again");
  ASSERT_EQ(second.status, 0) << second.log;
  EXPECT_EQ(game_run::PhotoFiles(home, "P105").size(), 2u) << "the files stay";
  std::optional<engine::PngCodec::Image> again = Picture(home / "again/again.png");
  ASSERT_TRUE(again);
  EXPECT_GT(Changed(*machines, *again, 300, 300, 700, 440), 150) << "both photos with their pictures";
  EXPECT_LT(Changed(*photos, *again, 300, 300, 700, 440), 40) << "as they were left";
  EXPECT_LT(Changed(*candy, *again, 1080, 240, 1180, 340), 30) << "the candy keeps its place and stick";
}

}  // namespace
