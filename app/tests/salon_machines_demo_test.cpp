// The hair salon's demo as a child sees it: in from the map through the market street's fourth
// door, the salon's pink room with its mirrors.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Count;
using game_run::Picture;
using Image = engine::PngCodec::Image;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The salon's pink wall, apart from the snow village's and the map's colours.
bool SalonPink(engine::Color32 c) { return c.r > 240 && c.g > 205 && c.g < 235 && c.b > 215 && c.b < 245; }

TEST(SalonMachinesDemoTest, TheMarketStreetsFourthDoorLeadsIntoTheSalon) {
  const fs::path home = game_run::FreshHome(kScratch / "salon_machines_demo");
  const game_run::GameRun run =
      game_run::RunScript(kMossfold, home, home / "shots", game_run::DemoScript(kMossfold, "salon_machines"));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P154"), std::string::npos) << run.log;
  for (const char* unwanted : {"unknown component type", "[Json] reference", "CreateObject failed", "could not be made"})
    EXPECT_EQ(run.log.find(unwanted), std::string::npos) << unwanted << "\n" << run.log;
  std::optional<Image> salon = Picture(home / "shots/salon.png");
  ASSERT_TRUE(salon);
  EXPECT_GT(Count(*salon, -3.0f, 0.0f, 3.0f, 1.5f, SalonPink), 1000) << "the salon's wall";
}

}  // namespace
