// The market's demo as a child sees it: in from the map through the market street's first door, the
// teddy from the market's floor into the elevator's car, the up button rides it to the floor above,
// where it stands in the twin elevator's car, and the down button rides it back; the prize wheel is
// spun and gives a prize, the microwave warms a bun, a bath bomb colours the wash basin's water, the
// coffee machine fills a cup, the checkout gate's alarm goes off, a cake tray goes on its stand, a
// plastic bag comes out of its box and the duck is wrapped into a gift bag on the packing table. On
// the next run the teddy still stands in the market's car, the prize is still there and the gift
// bag, taken off the table and tapped, pops open with the duck.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Count;
using game_run::Picture;
using Image = engine::PngCodec::Image;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/market.script";
const fs::path kAgain = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/market_again.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The teddy's fur, and the light of the car behind it; the doors are a pale grey-blue.
bool Fur(engine::Color32 c) { return c.r > 180 && c.r < 215 && c.g > 125 && c.g < 155 && c.b > 75 && c.b < 105; }
bool CarLight(engine::Color32 c) { return c.r > 240 && c.g > 228 && c.b > 190 && c.b < 210; }

// The bun's pale dough, and the brown the microwave warms it to.
bool Dough(engine::Color32 c) { return c.r > 235 && c.g > 215 && c.b > 165 && c.b < 215; }
bool Browned(engine::Color32 c) { return c.r > 160 && c.r < 205 && c.g > 95 && c.g < 135 && c.b > 35 && c.b < 75; }

// The wash basin's water coloured by the pink bath bomb: the average of its pink and lilac.
bool BombWater(engine::Color32 c) { return c.r > 170 && c.g < 150 && c.b > 170; }

// The rubber duck's yellow, and the light band across every gift bag.
bool DuckYellow(engine::Color32 c) { return c.r > 245 && c.g > 200 && c.g < 225 && c.b > 75 && c.b < 105; }
bool BagBand(engine::Color32 c) { return c.r > 245 && c.g > 238 && c.g < 250 && c.b > 226 && c.b < 244; }

// The coffee in a cup, and the checkout gate's green alarm lamps.
bool Coffee(engine::Color32 c) { return c.r > 70 && c.r < 160 && c.g > 35 && c.g < 110 && c.b < 80 && c.r > c.g + 25; }
bool AlarmGreen(engine::Color32 c) { return c.g > 190 && c.r < 130 && c.b < 150; }
// The warm bun's grey smoke, apart from the cream wall above the oven.
bool Smoke(engine::Color32 c) { return c.r > 200 && std::abs(c.r - c.b) < 16 && std::abs(c.r - c.g) < 16; }
// The pink of the cake trays.
bool CakeTrayPink(engine::Color32 c) { return c.r > 225 && c.g > 135 && c.g < 165 && c.b > 175 && c.b < 205; }

// The elevator's car, in world units, and the market floor where the teddy lies at first (below the
// floor's wooden edge, which is as brown as the teddy).
int TeddyInCar(const Image& image) { return Count(image, 1.2f, -1.3f, 2.0f, -0.3f, Fur); }
int CarOpen(const Image& image) { return Count(image, 1.15f, -1.3f, 2.05f, -0.3f, CarLight); }
int TeddyOnFloor(const Image& image) { return Count(image, -1.6f, -1.45f, -0.8f, -0.85f, Fur); }

TEST(MarketDemoTest, TheTeddyRidesTheElevatorUpAndBackTheWheelGivesAPrizeAndBothStayForTheNextRun) {
  const fs::path home = game_run::FreshHome(kScratch / "market_demo");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P151 -> P152 -> P151"), std::string::npos) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"unknown component type", "[Json] reference", "CreateObject failed",
                                       "no twin elevator"}));

  std::optional<Image> market = Picture(home / "shots/market.png");
  std::optional<Image> inCar = Picture(home / "shots/in_car.png");
  std::optional<Image> shut = Picture(home / "shots/doors_shut.png");
  std::optional<Image> arrived = Picture(home / "shots/arrived.png");
  std::optional<Image> back = Picture(home / "shots/back.png");
  ASSERT_TRUE(market && inCar && shut && arrived && back);
  EXPECT_GT(TeddyOnFloor(*market), 100) << "the teddy lies on the market's floor";
  EXPECT_EQ(TeddyInCar(*market), 0);
  EXPECT_GT(TeddyInCar(*inCar), 100) << "the teddy stands in the car";
  EXPECT_EQ(TeddyOnFloor(*inCar), 0);
  EXPECT_GT(CarOpen(*inCar), 100) << "the doors stand open";
  EXPECT_LT(CarOpen(*shut), CarOpen(*inCar) / 4) << "the doors shut for the ride";
  EXPECT_GT(TeddyInCar(*arrived), 100) << "the teddy arrived in the twin elevator's car upstairs";
  EXPECT_GT(CarOpen(*arrived), 100) << "the twin's doors opened";
  EXPECT_GT(TeddyInCar(*back), 100) << "and rode back down";
  // The prize wheel's draw is random: whichever level it stops on, a prize of that level is made.
  EXPECT_NE(run.log.find("等奖了，奖品发放进度="), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("请检查奖品配置！"), std::string::npos) << run.log;
  EXPECT_TRUE(Picture(home / "shots/prize.png"));

  // The bun in the microwave's cavity, raw behind the shut door, browned when the door opens.
  std::optional<Image> cooking = Picture(home / "shots/microwave_cooking.png");
  std::optional<Image> cooked = Picture(home / "shots/microwave_cooked.png");
  ASSERT_TRUE(cooking && cooked);
  EXPECT_GT(Count(*cooking, -2.8f, -0.75f, -2.4f, -0.5f, Dough), 20) << "the bun is still raw while the oven works";
  EXPECT_EQ(Count(*cooking, -2.8f, -0.75f, -2.4f, -0.5f, Browned), 0);
  EXPECT_GT(Count(*cooked, -2.8f, -0.75f, -2.4f, -0.5f, Browned), 20) << "the microwave warmed the bun brown";

  // The wash basin's water, clean before the bath bomb and pink and lilac once it has dissolved.
  std::optional<Image> coloured = Picture(home / "shots/basin_coloured.png");
  ASSERT_TRUE(coloured);
  EXPECT_EQ(Count(*cooked, -1.65f, -1.5f, -0.95f, -1.38f, BombWater), 0) << "the water is clean at first";
  EXPECT_GT(Count(*coloured, -1.65f, -1.5f, -0.95f, -1.38f, BombWater), 20) << "the bath bomb coloured the water";

  // The duck from the floor onto the packing table: a gift bag stands there and the duck is gone.
  std::optional<Image> wrapped = Picture(home / "shots/gift_wrapped.png");
  ASSERT_TRUE(wrapped);
  EXPECT_GT(Count(*coloured, 2.35f, -1.72f, 2.85f, -1.35f, DuckYellow), 50) << "the duck waits on the floor";
  EXPECT_LT(Count(*coloured, 0.25f, -1.35f, 0.85f, -0.8f, BagBand), 20) << "the table is empty at first";
  EXPECT_GT(Count(*wrapped, 0.25f, -1.35f, 0.85f, -0.8f, BagBand), 50) << "a gift bag stands on the packing table";
  EXPECT_EQ(Count(*wrapped, 2.35f, -1.72f, 2.85f, -1.35f, DuckYellow), 0);
  EXPECT_LT(Count(*wrapped, 0.25f, -1.35f, 0.85f, -0.8f, DuckYellow), 10) << "the duck is inside, hidden";

  // The coffee machine switched on fills the cup under its spout; the gate's tap sets off its alarm.
  std::optional<Image> coffee = Picture(home / "shots/coffee.png");
  std::optional<Image> alarm = Picture(home / "shots/gate_alarm.png");
  ASSERT_TRUE(coffee && alarm);
  EXPECT_LT(Count(*coloured, -2.78f, 0.15f, -2.48f, 0.45f, Coffee), 10) << "the cup is empty at first";
  EXPECT_GT(Count(*coffee, -2.78f, 0.15f, -2.48f, 0.45f, Coffee), 100) << "the cup under the spout filled with coffee";
  EXPECT_EQ(Count(*coffee, 2.85f, -0.8f, 3.2f, -0.6f, AlarmGreen), 0) << "the gate rests blue";
  EXPECT_GT(Count(*alarm, 2.85f, -0.8f, 3.2f, -0.6f, AlarmGreen), 10) << "the gate's alarm lamps are green";

  // The cake tray on its stand hides the stand's pile of cake trays.
  std::optional<Image> tray = Picture(home / "shots/tray_on_stand.png");
  ASSERT_TRUE(tray && Picture(home / "shots/bag_out.png"));
  EXPECT_GT(Count(*alarm, -1.45f, 0.68f, -1.26f, 0.92f, CakeTrayPink), 20) << "the stand shows its pile of cake trays";
  EXPECT_LT(Count(*tray, -1.45f, 0.68f, -1.26f, 0.92f, CakeTrayPink), 5) << "the pile hides under the cake tray";
  EXPECT_GT(Count(*tray, -2.0f, 0.9f, -1.5f, 1.15f, CakeTrayPink), 20) << "the cake tray stands on the stand";

  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots2", kAgain);
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_NE(again.log.find("page flow: P100 -> P101 -> P151"), std::string::npos) << again.log;
  std::optional<Image> shot = Picture(home / "shots2/again.png");
  ASSERT_TRUE(shot);
  EXPECT_GT(TeddyInCar(*shot), 100) << "the teddy still stands in the car where the ride left it";
  EXPECT_GT(Count(*shot, 0.25f, -1.35f, 0.85f, -0.8f, BagBand), 50) << "the gift bag is still on the packing table";
  EXPECT_LT(Count(*shot, 2.35f, -1.72f, 2.85f, -1.35f, DuckYellow), 10) << "and the duck is still inside it";
  // Taken off the table and tapped, the bag restored from the save pops open with the duck.
  std::optional<Image> opened = Picture(home / "shots2/gift_opened.png");
  ASSERT_TRUE(opened);
  EXPECT_GT(Count(*opened, -0.75f, -1.8f, -0.05f, -1.0f, DuckYellow), 50) << "the duck came out of the bag";
  EXPECT_LT(Count(*opened, -0.75f, -1.8f, -0.05f, -1.0f, BagBand), 20) << "and the bag is gone";
  EXPECT_EQ(TeddyOnFloor(*shot), 0);
  // The bun warmed in the last run still steams, through the oven's window only.
  EXPECT_GT(Count(*shot, -2.95f, -0.75f, -2.25f, -0.4f, Smoke), 5) << "steam in the window";
  EXPECT_EQ(Count(*shot, -2.9f, -0.33f, -1.85f, -0.15f, Smoke), 0) << "no steam on the wall above the oven";
  EXPECT_NE(again.log.find("Contents/P151Market/Prefabs/Object/Obj_P151_Prize00"), std::string::npos)
      << "the wheel's prize was kept with the scene\n" << again.log;
}

}  // namespace
