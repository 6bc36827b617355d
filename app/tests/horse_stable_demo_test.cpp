// The horse stable's demo as a child sees it: in from the map through the stable's house, the
// horse shows a need, the brush grooms it away, the broom sweeps the dung, the shower's head is
// pulled out on its hose over the horse, the horse is dressed in its tack, the key opens the
// tree's door, the horse eats four meals from the forage rack, lowering its head, and leaves a
// dung after the fourth, and the view slides to the grey horse on the second screen, where the
// snow shovel rubbed over the ground makes snowballs, the trophy sparkles back on its stand, the
// folding stool pops a gift, the sea-horse on the reef blows bubbles and the sink's taps run and
// stop, the railing set up again sparkles and the podium's spotlight shines on the gift, and back;
// on the next visit the horse still wears the tack, the hay put on the ground lies there and the
// door stands open.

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
const fs::path kDemo = game_run::DemoScript(kMossfold, "horse_stable");
const fs::path kAgain = game_run::DemoScript(kMossfold, "horse_stable_again");
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The dark browns and inks of the needs and of the dung; the coat, the brush and the broom are
// lighter or blue.
bool Dark(engine::Color32 c) { return c.r < 140 && c.g < 100 && c.b < 100; }
// The hose's green.
bool Hose(engine::Color32 c) { return c.r < 110 && c.g > 120 && c.g < 160 && c.b > 95 && c.b < 135; }

// The saddle's blue blanket (the brush's handle is lighter), the rein's red and the dark hollow
// behind the tree's door.
bool Blanket(engine::Color32 c) { return c.r < 100 && c.g > 100 && c.g < 140 && c.b > 180; }
bool Rein(engine::Color32 c) { return c.r > 190 && c.g < 90 && c.b < 110; }
bool Hollow(engine::Color32 c) { return c.r < 70 && c.g < 50 && c.b < 40; }
// The grey horse's coat (the snow is whiter).
bool GreyCoat(engine::Color32 c) { return c.r > 210 && c.r < 235 && c.g > 210 && c.g < 235 && c.b > 215 && c.b < 240; }
// The hay's straw.
bool Straw(engine::Color32 c) { return c.r > 220 && c.g > 180 && c.g < 215 && c.b > 80 && c.b < 115; }

// The gift box's blue and the folding stool's red seat.
bool GiftBlue(engine::Color32 c) { return c.r > 70 && c.r < 110 && c.g > 140 && c.g < 180 && c.b > 210; }
bool SeatRed(engine::Color32 c) { return c.r > 180 && c.g > 50 && c.g < 90 && c.b > 40 && c.b < 80; }

// The sea-horse's bubbles (the window's sky is darker, the snow whiter).
bool Bubble(engine::Color32 c) { return c.r > 185 && c.r < 215 && c.g > 225 && c.g < 245 && c.b > 245; }

// The sink's running water.
bool Water(engine::Color32 c) { return c.r > 100 && c.r < 145 && c.g > 170 && c.g < 205 && c.b > 220; }

// The sparkles of a railing set up (the straw is darker).
bool Spark(engine::Color32 c) { return c.r > 245 && c.g > 225 && c.b > 110 && c.b < 170; }

// The podium's spotlight over the snow (paler and yellower than the snow).
bool Spotlight(engine::Color32 c) { return c.r > 245 && c.g > 236 && c.g < 252 && c.b > 190 && c.b < 232; }

// The horse's back and the dung's place on the ground, in world units.
int NeedOnBack(const Image& image) { return Count(image, -1.9f, -0.85f, -1.15f, -0.45f, Dark); }
// The horse's back, where the saddle sits; its head, where the rein goes; the tree's doorway.
int SaddleOnBack(const Image& image) { return Count(image, -1.8f, -0.75f, -1.1f, -0.35f, Blanket); }
int ReinOnHead(const Image& image) { return Count(image, -0.95f, -0.5f, -0.4f, 0.0f, Rein); }
int DoorwayOpen(const Image& image) { return Count(image, 1.9f, -1.4f, 2.15f, -1.0f, Hollow); }
// On the ground clear of the horse, where the last hay bundle is put down.
int HayOnGround(const Image& image) { return Count(image, 0.55f, -1.5f, 0.8f, -1.35f, Straw); }
// The horse's coat, light or dark; the dung's browns.
bool Coat(engine::Color32 c) { return c.r > 100 && c.r < 185 && c.g > 60 && c.g < 125 && c.b > 30 && c.b < 80; }
bool DungBrown(engine::Color32 c) { return c.r > 95 && c.r < 150 && c.g > 60 && c.g < 105 && c.b > 30 && c.b < 70; }
// Below the muzzle's place at rest, where the head is lowered to eat.
int HeadLowered(const Image& image) { return Count(image, -0.56f, -0.64f, -0.46f, -0.52f, Coat); }
// The dung the designers left on the ground before the horse, and behind the horse's hind legs,
// where it leaves one after its fourth meal.
int DungBeforeHorse(const Image& image) { return Count(image, -0.25f, -1.35f, 0.05f, -1.2f, DungBrown); }
int DungBehindHorse(const Image& image) { return Count(image, -2.2f, -1.42f, -2.06f, -1.28f, DungBrown); }

TEST(HorseStableDemoTest, TheHorseIsGroomedSweptShoweredDressedAndFedAndTheKeyOpensTheDoorForTheNextVisit) {
  const fs::path home = game_run::FreshHome(kScratch / "horse_stable_demo");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P106"), std::string::npos) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"unknown component type", "[Json] reference", "no particle system",
                                       "no particle template", "CreateObject failed"}));

  std::optional<Image> dirty = Picture(home / "shots/dirty.png");
  std::optional<Image> groomed = Picture(home / "shots/groomed.png");
  std::optional<Image> shower = Picture(home / "shots/shower.png");
  ASSERT_TRUE(dirty && groomed && shower);
  EXPECT_GT(NeedOnBack(*dirty), 10) << "the horse shows its need";
  EXPECT_EQ(NeedOnBack(*groomed), 0) << "the brush groomed it away";
  std::optional<Image> swept = Picture(home / "shots/swept.png");
  ASSERT_TRUE(swept);
  EXPECT_GT(DungBeforeHorse(*groomed), 10) << "the dung lies before the horse";
  EXPECT_EQ(DungBeforeHorse(*swept), 0) << "the broom swept it away";
  // The hose runs from the holder's outlet on the right to the head over the horse.
  EXPECT_EQ(Count(*dirty, 0.4f, -0.6f, 0.6f, 0.4f, Hose), 0);
  EXPECT_GT(Count(*shower, 0.4f, -0.6f, 0.6f, 0.4f, Hose), 0) << "the hose crosses the stable";

  std::optional<Image> tack = Picture(home / "shots/tack.png");
  std::optional<Image> door = Picture(home / "shots/door.png");
  ASSERT_TRUE(tack && door);
  EXPECT_EQ(SaddleOnBack(*dirty), 0);
  EXPECT_GT(SaddleOnBack(*tack), 20) << "the saddle sits on the horse's back";
  EXPECT_EQ(ReinOnHead(*dirty), 0);
  EXPECT_GT(ReinOnHead(*tack), 5) << "the rein is on the horse's head";
  EXPECT_EQ(DoorwayOpen(*tack), 0) << "the door is shut until the key comes";
  EXPECT_GT(DoorwayOpen(*door), 20) << "the key opened the tree's door";
  std::optional<Image> eating = Picture(home / "shots/eating.png");
  std::optional<Image> dung = Picture(home / "shots/dung.png");
  std::optional<Image> fed = Picture(home / "shots/fed.png");
  ASSERT_TRUE(eating && dung && fed);
  EXPECT_EQ(HeadLowered(*door), 0);
  EXPECT_GT(HeadLowered(*eating), 5) << "the horse lowers its head to eat";
  EXPECT_EQ(HeadLowered(*fed), 0) << "and raises it after the meal";
  size_t meals = 0;
  for (size_t at = 0; (at = run.log.find("Sandbox.SandboxBehaviourFeed:Start", at)) != std::string::npos; ++at) ++meals;
  EXPECT_EQ(meals, 4u) << "four meals, and the hay put down is not eaten";
  EXPECT_EQ(DungBehindHorse(*eating), 0);
  EXPECT_GT(DungBehindHorse(*dung), 10) << "the fourth meal leaves a dung behind the horse";
  EXPECT_EQ(HayOnGround(*dung), 0);
  EXPECT_GT(HayOnGround(*fed), 10) << "hay from the rack on the ground";
  // The second screen, its view 6.4 units on: the grey horse stands at 5.0.
  std::optional<Image> second = Picture(home / "shots/second.png");
  ASSERT_TRUE(second);
  EXPECT_LT(Count(*fed, -1.9f, -0.9f, -0.9f, -0.5f, GreyCoat), 100) << "the bay horse on the first screen";
  EXPECT_GT(Count(*second, -1.9f, -0.9f, -0.9f, -0.5f, GreyCoat), 500) << "the grey horse on the second screen";
  // Beside the grey horse, the folding stool: a tap folds it and a gift pops out beside it;
  // another stands it open again.
  std::optional<Image> trophy = Picture(home / "shots/trophy.png");
  std::optional<Image> gift = Picture(home / "shots/gift.png");
  std::optional<Image> chair = Picture(home / "shots/chair.png");
  ASSERT_TRUE(trophy && gift && chair);
  auto giftOut = [](const Image& image) { return Count(image, 0.5f, -1.15f, 0.7f, -0.95f, GiftBlue); };
  auto seatOpen = [](const Image& image) { return Count(image, 0.25f, -1.0f, 0.35f, -0.92f, SeatRed); };
  EXPECT_EQ(giftOut(*trophy), 0);
  EXPECT_GT(seatOpen(*trophy), 5) << "the stool stands open";
  EXPECT_GT(giftOut(*gift), 10) << "a gift popped out of the stool";
  EXPECT_EQ(seatOpen(*gift), 0) << "the stool is folded";
  EXPECT_GT(seatOpen(*chair), 5) << "and stands open again";
  EXPECT_GT(giftOut(*chair), 10);
  // The sea-horse on the reef blows bubbles over it, lifted off it stops, put back it blows again.
  std::optional<Image> lifted = Picture(home / "shots/lifted.png");
  std::optional<Image> bubbles = Picture(home / "shots/bubbles.png");
  ASSERT_TRUE(lifted && bubbles);
  EXPECT_GT(Count(*chair, 1.0f, 0.2f, 1.8f, 0.8f, Bubble), 10);
  EXPECT_EQ(Count(*lifted, 0.5f, 0.2f, 1.7f, 1.0f, Bubble), 0) << "lifted off the reef, the sea-horse blows no bubbles";
  EXPECT_GT(Count(*bubbles, 1.0f, 0.2f, 1.8f, 0.8f, Bubble), 10) << "the sea-horse on the reef blows bubbles";
  // The sink's two taps turned on run water into its basin, and turned off stop.
  std::optional<Image> water = Picture(home / "shots/water.png");
  std::optional<Image> dry = Picture(home / "shots/dry.png");
  ASSERT_TRUE(water && dry);
  EXPECT_EQ(Count(*bubbles, -2.1f, 0.1f, -1.25f, 0.48f, Water), 0);
  EXPECT_GT(Count(*water, -2.1f, 0.1f, -1.7f, 0.48f, Water), 10) << "the left tap runs";
  EXPECT_GT(Count(*water, -1.65f, 0.1f, -1.25f, 0.48f, Water), 10) << "the right tap runs";
  EXPECT_EQ(Count(*dry, -2.1f, 0.1f, -1.25f, 0.48f, Water), 0) << "both taps turned off";
  // The railing set up on its base again bursts with sparkles.
  std::optional<Image> railing = Picture(home / "shots/railing.png");
  ASSERT_TRUE(railing);
  EXPECT_EQ(Count(*dry, 0.35f, -1.4f, 1.3f, -0.9f, Spark), 0);
  EXPECT_GT(Count(*railing, 0.35f, -1.4f, 1.3f, -0.9f, Spark), 10) << "the railing set up sparkles";
  // The gift put on the podium's top step: the spotlight shines down on it.
  std::optional<Image> podium = Picture(home / "shots/podium.png");
  ASSERT_TRUE(podium);
  EXPECT_EQ(Count(*railing, -0.55f, -0.9f, -0.15f, -0.5f, Spotlight), 0);
  EXPECT_GT(Count(*podium, -0.55f, -0.9f, -0.15f, -0.5f, Spotlight), 10) << "the podium's spotlight shines";
  EXPECT_NE(run.log.find("\"v3\":\"Contents/P106Horse/Prefabs/Object/Obj_P106_Key.prefab\",\"v4\":\"Contents/P106Horse/Scenes/P106Horse.scene/Obj_P106_Tree\""),
            std::string::npos) << run.log;

  // The shovel rubbed over the stable's snowy ground made a snowball there, kept on the ground (the
  // run's closing list of what was saved; the analytics log stops at its 50 cached events).
  EXPECT_NE(run.log.find("Contents/P102Snow/Prefabs/Object/Snowball_P102.prefab_P106_0 in Contents/P106Horse/Scenes/P106Horse.scene/Ground_P106_001_P106_-1"),
            std::string::npos) << run.log;

  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots2", kAgain);
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_NE(again.log.find("page flow: P100 -> P101 -> P106"), std::string::npos) << again.log;
  std::optional<Image> shot = Picture(home / "shots2/again.png");
  ASSERT_TRUE(shot);
  EXPECT_GT(SaddleOnBack(*shot), 20) << "the horse still wears its saddle";
  EXPECT_GT(ReinOnHead(*shot), 5) << "and its rein";
  EXPECT_GT(DoorwayOpen(*shot), 20) << "the tree's door stands open as it was left";
  EXPECT_GT(HayOnGround(*shot), 10) << "the hay brought out still lies where it was put down";
}

}  // namespace
