// The snow park's machines as a child sees them: through the park's house into the park, the
// card reader pays out cash, a sticker is taken from the ski shop's shelf, the dining car drops a
// food into its hatch, the park camera takes two photos that land on the plate showing the park,
// a sugar jar spins a cotton candy onto the machine's shelf and the bar desk's balloon changes look. The photos' pictures are two PNG
// files of the park's photo folder; the next visit finds both photos on the plate with their
// pictures and the candy on its shelf. The travel magazine opens on the horse stable's page and
// closes again (and on the next visit its arrow leads to the horse stable), the cotton-candy
// machine's own balloon changes look, and a tapped photo opens full size with its picture and
// closes again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Changed;
using game_run::Picture;
using game_run::PixelsIn;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/park_machines.script";
const fs::path kAgain = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/park_machines_again.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

game_run::GameRun Play(const fs::path& home, const fs::path& script, const std::string& shots) {
  game_run::GameRun run = game_run::RunScript(kMossfold, home, home / shots, script);
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "cannot be read from content", "cannot be made",
                                       "was not written", "no stick picture"}));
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

  // The magazine's page picture: the stable's red barn at (360 .. 560, 350 .. 490).
  std::optional<engine::PngCodec::Image> magazine = Picture(home / "shots/magazine.png");
  std::optional<engine::PngCodec::Image> magazineClosed = Picture(home / "shots/magazine_closed.png");
  ASSERT_TRUE(magazine && magazineClosed);
  const engine::Color32 barn(200, 60, 50, 255);
  EXPECT_GT(PixelsIn(*magazine, {360, 350, 560, 490}, {barn}), 20000) << "the magazine on the stable's page";
  EXPECT_EQ(PixelsIn(*magazineClosed, {360, 350, 560, 490}, {barn}), 0) << "closed by its close button";
  // The cotton-candy machine's balloon at (880, 214 .. 302) in its second look.
  std::optional<engine::PngCodec::Image> candyBalloon = Picture(home / "shots/candy_balloon.png");
  ASSERT_TRUE(candyBalloon);
  EXPECT_GT(Changed(*balloon, *candyBalloon, 864, 214, 896, 290), 20) << "the machine's balloon's next look";
  // The photo full size: the park as the camera saw it, the cotton-candy machine's pink body at
  // (800 .. 890, 390 .. 450), where the popup without a photo shows only sky.
  std::optional<engine::PngCodec::Image> photoPopup = Picture(home / "shots/photo_popup.png");
  ASSERT_TRUE(photoPopup);
  const engine::Color32 candyPink(240, 130, 170, 255);
  EXPECT_GT(PixelsIn(*photoPopup, {800, 390, 890, 450}, {candyPink}), 2000) << "the photo's picture";
  std::optional<engine::PngCodec::Image> photoClosed = Picture(home / "shots/photo_closed.png");
  ASSERT_TRUE(photoClosed);
  EXPECT_LT(Changed(*photos, *photoClosed, 300, 300, 700, 440), 40) << "closed: the plate as it was";

  const game_run::GameRun second = Play(home, kAgain, "again");
  ASSERT_EQ(second.status, 0) << second.log;
  EXPECT_EQ(game_run::PhotoFiles(home, "P105").size(), 2u) << "the files stay";
  std::optional<engine::PngCodec::Image> again = Picture(home / "again/again.png");
  ASSERT_TRUE(again);
  EXPECT_GT(Changed(*machines, *again, 300, 300, 700, 440), 150) << "both photos with their pictures";
  EXPECT_LT(Changed(*photos, *again, 300, 300, 700, 440), 40) << "as they were left";
  EXPECT_LT(Changed(*candy, *again, 1080, 240, 1180, 340), 30) << "the candy keeps its place and stick";
  EXPECT_NE(second.log.find("GotoPage:P106"), std::string::npos) << "the magazine's arrow leads to the horse stable";
}

}  // namespace
