// The hair salon's demo as a child sees it: in from the map through the market street's fourth
// door, the doll on the chair under the ordinary machine; six steps of its left arrow show hair 7
// on the preview, and the machine comes down over her and gives her the blond style. The trolley
// rolls to the left on its wheels, and the hair cart is pulled to the left and its curtain opened.
// On the next run the doll keeps her hair, the machine its style, and trolley and cart stand where
// they were left.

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

// The salon's pink wall, hair 7's blond, the cart's teal body, its yellow curtain and the trolley's
// orange tray.
bool SalonPink(engine::Color32 c) { return c.r > 240 && c.g > 205 && c.g < 235 && c.b > 215 && c.b < 245; }
bool Blond(engine::Color32 c) { return c.r > 220 && c.g > 150 && c.g < 205 && c.b < 110; }
bool Teal(engine::Color32 c) { return c.r > 100 && c.r < 140 && c.g > 180 && c.g < 215 && c.b > 195 && c.b < 225; }
bool Curtain(engine::Color32 c) { return c.r > 215 && c.g > 155 && c.g < 210 && c.b > 40 && c.b < 105; }
bool Tray(engine::Color32 c) { return c.r > 240 && c.g > 160 && c.g < 180 && c.b > 110 && c.b < 130; }

// The doll's head on the chair, in world units; the cart's body where it stood and where it was
// pulled; the trolley's tray where it stood and where it rolled.
int OnHead(const Image& image) { return Count(image, -1.9f, 0.2f, -1.1f, 0.8f, Blond); }
int CartLeftPart(const Image& image) { return Count(image, 1.15f, -1.6f, 1.6f, -0.9f, Teal); }
int CartRightPart(const Image& image) { return Count(image, 2.7f, -1.6f, 3.1f, -0.9f, Teal); }
int CurtainDown(const Image& image, float cartX) { return Count(image, cartX - 0.15f, -0.85f, cartX + 0.15f, -0.55f, Curtain); }
int TrolleyHome(const Image& image) { return Count(image, 1.6f, -1.5f, 1.95f, -1.15f, Tray); }
int TrolleyRolled(const Image& image) { return Count(image, 0.45f, -1.5f, 0.8f, -1.15f, Tray); }

TEST(SalonMachinesDemoTest, TheMachineRestylesTheSeatedDollAndTheCartAndTrolleyStayWhereTheyWereLeft) {
  const fs::path home = game_run::FreshHome(kScratch / "salon_machines_demo");
  const game_run::GameRun run =
      game_run::RunScript(kMossfold, home, home / "shots", game_run::DemoScript(kMossfold, "salon_machines"));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P154"), std::string::npos) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"unknown component type", "[Json] reference", "CreateObject failed",
                                       "could not be made"}));
  EXPECT_NE(run.log.find("[HairMachine] hairIndex : 7"), std::string::npos);
  EXPECT_NE(run.log.find("\"hairdressing_007\""), std::string::npos) << "the dressup event";

  std::optional<Image> salon = Picture(home / "shots/salon.png");
  std::optional<Image> restyled = Picture(home / "shots/salon_restyled.png");
  std::optional<Image> cart = Picture(home / "shots/salon_cart.png");
  ASSERT_TRUE(salon && restyled && cart);
  EXPECT_GT(Count(*salon, -3.0f, 0.0f, 3.0f, 1.5f, SalonPink), 1000) << "the salon's wall";
  EXPECT_LT(OnHead(*salon), 20) << "the doll comes in with her own hair";
  EXPECT_GT(OnHead(*restyled), 120) << "and leaves the machine blond";
  EXPECT_GT(TrolleyHome(*salon), 150);
  EXPECT_LT(TrolleyHome(*cart), 100);
  EXPECT_GT(TrolleyRolled(*cart), 150) << "the trolley rolled to the left";
  EXPECT_GT(CartRightPart(*salon), 200);
  EXPECT_LT(CartRightPart(*cart), 100);
  EXPECT_GT(CartLeftPart(*cart), 200) << "the cart was pulled to the left";
  EXPECT_GT(CurtainDown(*salon, 2.6f), 100);
  EXPECT_EQ(CurtainDown(*cart, 1.6f), 0) << "its curtain is open";

  const game_run::GameRun again =
      game_run::RunScript(kMossfold, home, home / "shots_again", game_run::DemoScript(kMossfold, "salon_machines_again"));
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<Image> later = Picture(home / "shots_again/salon_again.png");
  ASSERT_TRUE(later);
  EXPECT_GT(OnHead(*later), 120) << "the doll keeps her new hair";
  EXPECT_GT(TrolleyRolled(*later), 150) << "the trolley stands where it was left";
  EXPECT_GT(CartLeftPart(*later), 200) << "and so does the cart";
  EXPECT_GT(CurtainDown(*later, 1.6f), 100) << "whose curtain is not kept";
}

}  // namespace
