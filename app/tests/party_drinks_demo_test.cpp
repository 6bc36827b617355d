// The snow village's party corner as a child plays with it: the drink stand shows its blue
// machine, a cup held under it fills part way, a sausage on the grill browns and a ball shot from
// the cannon bursts into a firework; on the next start the cup keeps its drink and the sausage its
// grilled look.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/game_run.h"
#include "engine/core/file_io.h"

namespace {

namespace fs = std::filesystem;
using game_run::ChangedIn;
using game_run::Picture;
using game_run::PixelsIn;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemoFolder = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The blue machine's drink and the raw sausage.
const std::vector<engine::Color32> kBlueDrink = {{102, 178, 250, 255}};
const std::vector<engine::Color32> kRawSausage = {{236, 140, 120, 255}};
// Where the cup is put down, the grill's grate and the sky over the cannon.
constexpr int kCup[] = {370, 600, 490, 720};
constexpr int kGrate[] = {600, 510, 740, 580};
constexpr int kSky[] = {500, 0, 820, 260};

TEST(PartyDrinksDemoTest, TheCupFillsTheSausageBrownsTheBallBurstsAndAllIsKept) {
  const fs::path home = kScratch / "party_drinks_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemoFolder / "party_drinks.script");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"no component type", "no particle template", "CreateObject failed", "is null",
                                       "was not found"}));

  std::optional<engine::PngCodec::Image> party = Picture(home / "shots/party.png");
  std::optional<engine::PngCodec::Image> cup = Picture(home / "shots/cup.png");
  std::optional<engine::PngCodec::Image> grill = Picture(home / "shots/grill.png");
  std::optional<engine::PngCodec::Image> firework = Picture(home / "shots/firework.png");
  ASSERT_TRUE(party && cup && grill && firework);
  // The cup carried back from the blue machine holds its drink.
  EXPECT_EQ(PixelsIn(*party, kCup, kBlueDrink), 0);
  EXPECT_GT(PixelsIn(*cup, kCup, kBlueDrink), 150);
  // The sausage on the grate has browned: none of its raw colour is left there.
  EXPECT_GT(ChangedIn(*party, *grill, kGrate), 2000) << "the sausage lies there";
  EXPECT_EQ(PixelsIn(*grill, kGrate, kRawSausage), 0);
  // The ball's firework bursts in the sky over the cannon (the falling snow changes only a little).
  std::optional<engine::PngCodec::Image> stand = Picture(home / "shots/stand.png");
  ASSERT_TRUE(stand);
  EXPECT_LT(ChangedIn(*party, *stand, kSky), 3000);
  EXPECT_GT(ChangedIn(*party, *firework, kSky), 8000);

  // The next start: the cup still holds its drink and the sausage on the grill is not raw.
  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots_again", kDemoFolder / "party_drinks_again.script");
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<engine::PngCodec::Image> kept = Picture(home / "shots_again/party_again.png");
  ASSERT_TRUE(kept);
  EXPECT_GT(PixelsIn(*kept, kCup, kBlueDrink), 150);
  EXPECT_GT(ChangedIn(*party, *kept, kGrate), 2000) << "the sausage is still on the grill";
  EXPECT_EQ(PixelsIn(*kept, kGrate, kRawSausage), 0);
}

}  // namespace
