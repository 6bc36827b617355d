// The snow park's demo as a child sees it: from the map through the park's house, the Ferris wheel
// started by its up button turns with its carriages, the page slides along to the cable line,
// whose cars run once it is started, and to the flying chairs, raised through their gears; a
// balloon on the chairs bursts into a gift. Both rides are saved running, and the next visit finds
// them so, with the won figure and the gift where they were left and the chairs standing again.
// The wheel's signal right of its buttons is lit exactly while the wheel runs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/tests/game_run.h"
#include "app/tests/saved_records.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Changed;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kParkDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/snow_park.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;
constexpr const char* kWheel = "Contents/P105SnowPark/Prefabs/Buildings/FerrisWheel_P105.prefab";
constexpr const char* kCableLine = "Contents/P105SnowPark/Prefabs/Buildings/CableLine_P105.prefab";
constexpr const char* kPlayKey = "Play_Sandbox.SwitchActiveChild";

// The play buttons' faces beside their play signs: green while the ride runs, grey while it stands.
bool Running(engine::Color32 c) { return c.g > 170 && c.r < 130 && c.b < 140; }
bool Standing(engine::Color32 c) { return c.r > 150 && c.r < 190 && c.g > 160 && c.g < 195 && c.b > 175; }

// How many points of a box, on a grid, show a colour.
int Showing(const engine::PngCodec::Image& image, engine::Color32 colour, float left, float top, float right,
            float bottom) {
  int count = 0;
  for (float y = top; y < bottom; y += 2)
    for (float x = left; x < right; x += 2) count += game_run::Near(AtScreen(image, x, y), colour);
  return count;
}
// The snow the skis throw up, a blue that little else on the slope shows.
const engine::Color32 kSpray(170, 200, 236, 255);

game_run::GameRun PlayDemo(const fs::path& home, const std::string& shots) {
  game_run::GameRun run = game_run::RunScript(kMossfold, home, home / shots, kParkDemo);
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "cannot be read from content", "RideSteps",
                                       "CustomActionAfterPlaceCablepost", "has no state"}));
  return run;
}

TEST(SnowParkDemoTest, TheWheelAndTheCableCarsRunAndAreFoundRunningOnTheNextVisit) {
  const fs::path home = kScratch / "snow_park_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun first = PlayDemo(home, "shots");
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_NE(first.log.find("GotoPage:P105"), std::string::npos) << "through the park's house on the map";

  std::optional<engine::PngCodec::Image> park = Picture(home / "shots/park.png");
  std::optional<engine::PngCodec::Image> wheel = Picture(home / "shots/wheel.png");
  std::optional<engine::PngCodec::Image> wheelLater = Picture(home / "shots/wheel_later.png");
  std::optional<engine::PngCodec::Image> claw = Picture(home / "shots/claw.png");
  std::optional<engine::PngCodec::Image> clawWon = Picture(home / "shots/claw_won.png");
  std::optional<engine::PngCodec::Image> cable = Picture(home / "shots/cable.png");
  std::optional<engine::PngCodec::Image> cableLater = Picture(home / "shots/cable_later.png");
  ASSERT_TRUE(park && wheel && wheelLater && claw && clawWon && cable && cableLater);
  EXPECT_TRUE(Standing(AtScreen(*park, 812, 550))) << "the wheel stands on a first visit";
  EXPECT_TRUE(Running(AtScreen(*wheel, 812, 550)));
  EXPECT_GT(Changed(*wheel, *wheelLater, 340, 40, 740, 540), 200) << "the wheel turns";
  // The wheel's signal at (1090, 527): dark while the wheel stands, green while it runs.
  auto signalLit = [](const engine::PngCodec::Image& image) {
    return game_run::PixelsIn(image, {1075, 512, 1105, 542}, {engine::Color32(90, 230, 120, 255)}) > 300;
  };
  EXPECT_FALSE(signalLit(*park)) << "the signal of a standing wheel";
  EXPECT_TRUE(signalLit(*wheel)) << "the signal of the running wheel";
  // The claw machine's lamp at (-1.95, 0.76) is lit while it grabs; the won figure lies in the
  // chute at (-2.03, -0.2), where the park's picture shows the chute empty.
  EXPECT_TRUE(Running(AtScreen(*claw, 250, 208))) << "the claw's green lamp";
  EXPECT_FALSE(game_run::Near(AtScreen(*park, 234, 400), AtScreen(*clawWon, 234, 400)))
      << "a figure in the chute";
  EXPECT_TRUE(Running(AtScreen(*cable, 182, 550))) << "the page slid to the cable line";
  EXPECT_GT(Changed(*cable, *cableLater, 0, 90, 1280, 340), 100) << "the cars run";

  // The chairs' play button at (7.65, -0.95) shows its play look until the ride starts, then its
  // pause look; in each gear the chairs turn round the mast, in the box about it.
  std::optional<engine::PngCodec::Image> cableFound = Picture(home / "shots/cable_found.png");
  std::optional<engine::PngCodec::Image> gear1 = Picture(home / "shots/chairs_gear1.png");
  std::optional<engine::PngCodec::Image> gear2 = Picture(home / "shots/chairs_gear2.png");
  std::optional<engine::PngCodec::Image> gear3 = Picture(home / "shots/chairs_gear3.png");
  std::optional<engine::PngCodec::Image> gear3Later = Picture(home / "shots/chairs_gear3_later.png");
  std::optional<engine::PngCodec::Image> gift = Picture(home / "shots/gift.png");
  ASSERT_TRUE(cableFound && gear1 && gear2 && gear3 && gear3Later && gift);
  EXPECT_TRUE(Standing(AtScreen(*cableFound, 872, 550))) << "the chairs stand on a first visit";
  EXPECT_TRUE(Running(AtScreen(*gear1, 872, 550))) << "the chairs' pause look";
  EXPECT_GT(Changed(*gear1, *gear2, 480, 300, 960, 480), 50) << "the chairs move on in the second gear";
  EXPECT_GT(Changed(*gear3, *gear3Later, 480, 300, 960, 480), 50) << "the chairs fly round in the top gear";
  // The red balloon's gift lies where the balloon was tied, at (5.5, -1.1), on snow before.
  EXPECT_FALSE(game_run::Near(AtScreen(*cableFound, 475, 560), AtScreen(*gift, 475, 560))) << "a gift";
  EXPECT_NE(first.log.find("Gift_P105_00"), std::string::npos) << "the gift was made";

  // The skis let go at the top of the slope ski down it.
  std::optional<engine::PngCodec::Image> slope = Picture(home / "shots/slope.png");
  std::optional<engine::PngCodec::Image> skiing = Picture(home / "shots/skiing.png");
  std::optional<engine::PngCodec::Image> skiingLater = Picture(home / "shots/skiing_later.png");
  ASSERT_TRUE(slope && skiing && skiingLater);
  EXPECT_GT(Changed(*skiing, *skiingLater, 0, 150, 1280, 600), 20) << "the skis ski";
  const int before = Showing(*slope, kSpray, 0, 150, 1280, 600);
  EXPECT_GT(Showing(*skiing, kSpray, 0, 150, 1280, 600), before + 10) << "the skis throw up snow as they ski";
  EXPECT_NE(first.log.find(R"("v4":"Contents/P105SnowPark/Prefabs/Buildings/SkiSlope_P105.prefab")"),
            std::string::npos)
      << "the slope took the skis";

  const fs::path saves = home / "data/Mossfold/game/ObjectSerializeDatas/ObjectSerializeDatas_P105.bytes";
  const saved_records::Records saved = saved_records::Read(saves, true);
  EXPECT_EQ(saved_records::Entry(saved, kWheel, kPlayKey), 0);
  EXPECT_EQ(saved_records::Entry(saved, kCableLine, kPlayKey), 0);

  const game_run::GameRun second = PlayDemo(home, "again");
  ASSERT_EQ(second.status, 0) << second.log;
  std::optional<engine::PngCodec::Image> again = Picture(home / "again/park.png");
  std::optional<engine::PngCodec::Image> cableAgain = Picture(home / "again/cable_found.png");
  ASSERT_TRUE(again && cableAgain);
  EXPECT_TRUE(Running(AtScreen(*again, 812, 550))) << "the wheel is found running";
  EXPECT_TRUE(signalLit(*again)) << "and its signal lit";
  EXPECT_FALSE(game_run::Near(AtScreen(*park, 234, 400), AtScreen(*again, 234, 400)))
      << "the won figure is kept";
  EXPECT_TRUE(Running(AtScreen(*cableAgain, 182, 550))) << "the cable line is found running";
  EXPECT_TRUE(Standing(AtScreen(*cableAgain, 872, 550))) << "the chairs save nothing: they stand again";
  EXPECT_FALSE(game_run::Near(AtScreen(*cableFound, 475, 560), AtScreen(*cableAgain, 475, 560)))
      << "the gift is kept";
  const saved_records::Records savedAgain = saved_records::Read(saves, true);
  EXPECT_EQ(saved_records::Entry(savedAgain, kWheel, kPlayKey), 0);
  EXPECT_EQ(saved_records::Entry(savedAgain, kCableLine, kPlayKey), 0);
}

}  // namespace
