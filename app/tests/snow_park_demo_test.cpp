// The snow park's demo as a child sees it: from the map through the park's house, the Ferris wheel
// started by its up button turns with its carriages, the page slides along to the cable line,
// whose cars run once it is started; both rides are saved running, and the next visit finds them
// so.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"
#include "engine/core/file_io.h"
#include "state/sandbox_save_format.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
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

// The saved look of a ride's play switch, or -1.
int SavedPlay(const fs::path& file, const std::string& ride) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  Sandbox::RootDataPtr root = bytes ? Sandbox::RootDataT::DeserializeFromBinary(*bytes) : nullptr;
  if (!root || !root->SandboxObjectDataList || root->SandboxObjectDataList->empty()) return -1;
  for (const Sandbox::SandboxObjectDataPtr& r : *root->SandboxObjectDataList->front()->SandboxObjects) {
    if (r->Path != ride || !r->ExtraDatas) continue;
    for (const Sandbox::ExtraDataPtr& e : *r->ExtraDatas)
      if (e->Key == kPlayKey) return e->Index;
  }
  return -1;
}

// How many pixels differ between two pictures in a box of the 1280 x 720 screen, on a grid.
int Changed(const engine::PngCodec::Image& a, const engine::PngCodec::Image& b, float left, float top, float right,
            float bottom) {
  int changed = 0;
  for (float y = top; y < bottom; y += 4)
    for (float x = left; x < right; x += 4) changed += !game_run::Near(AtScreen(a, x, y), AtScreen(b, x, y));
  return changed;
}

game_run::GameRun PlayDemo(const fs::path& home, const std::string& shots) {
  game_run::GameRun run = game_run::RunScript(kMossfold, home, home / shots, kParkDemo);
  for (const char* unwanted : {"[Json]", "no component type", "cannot be read from content", "RideSteps",
                               "CustomActionAfterPlaceCablepost", "has no state"})
    EXPECT_EQ(run.log.find(unwanted), std::string::npos) << unwanted << "\n" << run.log;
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
  // The claw machine's lamp at (-1.95, 0.76) is lit while it grabs; the won figure lies in the
  // chute at (-2.03, -0.2), where the park's picture shows the chute empty.
  EXPECT_TRUE(Running(AtScreen(*claw, 250, 208))) << "the claw's green lamp";
  EXPECT_FALSE(game_run::Near(AtScreen(*park, 234, 400), AtScreen(*clawWon, 234, 400))) << "a figure in the chute";
  EXPECT_TRUE(Running(AtScreen(*cable, 182, 550))) << "the page slid to the cable line";
  EXPECT_GT(Changed(*cable, *cableLater, 0, 90, 1280, 340), 100) << "the cars run";

  // The skis let go at the top of the slope ski down it.
  std::optional<engine::PngCodec::Image> skiing = Picture(home / "shots/skiing.png");
  std::optional<engine::PngCodec::Image> skiingLater = Picture(home / "shots/skiing_later.png");
  ASSERT_TRUE(skiing && skiingLater);
  EXPECT_GT(Changed(*skiing, *skiingLater, 0, 150, 1280, 600), 20) << "the skis ski";
  EXPECT_NE(first.log.find(R"("v4":"Contents/P105SnowPark/Prefabs/Buildings/SkiSlope_P105.prefab")"), std::string::npos)
      << "the slope took the skis";

  const fs::path saves = home / "data/Mossfold/game/ObjectSerializeDatas/ObjectSerializeDatas_P105.bytes";
  EXPECT_EQ(SavedPlay(saves, kWheel), 0);
  EXPECT_EQ(SavedPlay(saves, kCableLine), 0);

  const game_run::GameRun second = PlayDemo(home, "again");
  ASSERT_EQ(second.status, 0) << second.log;
  std::optional<engine::PngCodec::Image> again = Picture(home / "again/park.png");
  ASSERT_TRUE(again);
  EXPECT_TRUE(Running(AtScreen(*again, 812, 550))) << "the wheel is found running";
  EXPECT_EQ(SavedPlay(saves, kWheel), 0);
}

}  // namespace
