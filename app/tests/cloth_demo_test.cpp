// The cloth workshop's demo as a child sees it: in from the map through the market street's second
// door, a green ball of yarn rubbed row by row over the tufting board reveals the tufted picture,
// and when it is let go a rug with the green picture drops out onto the floor; a blue ball starts a
// blue picture and tufts two rows; the first cloth is sewn twice into its first two gifts and a
// chalk is taken out of the chalk box. On the
// next run the rug still lies there, the board shows the blue canvas as it was left and the cloth
// sewn again gives its third gift; a chalk taken out of the chalk box is still on the floor. The
// workshop's other toys on a fresh run: a suit hung on the rail's full hanger pushes the earlier
// suit off, folded; the girl chews the gum into a bubble a tap pops; the winder takes the colour of
// the yarn held over it and the glue bottle leaves a spot on the board that fades.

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

// The green and the blue yarn's tufted pictures, apart from the pale canvas and the wood.
bool GreenTuft(engine::Color32 c) { return c.g > 165 && c.r < 140 && c.b < 120; }
bool BlueTuft(engine::Color32 c) { return c.b > 190 && c.r < 120 && c.g < 160; }
// The first cloth's pink, which its gifts are made of.
bool PinkGift(engine::Color32 c) { return c.r > 200 && c.g > 75 && c.g < 120 && c.b > 90 && c.b < 130; }
// The sewing machine's output in front of it.
int AtMachine(const Image& image) { return Count(image, -0.05f, -0.85f, 0.6f, -0.4f, PinkGift); }

// Whether a line of the log names a chalk lying on the workshop's floor.
bool ChalkOnFloor(const std::string& log) {
  for (size_t at = log.find("Chalk/Obj_P152_Chalk00"); at != std::string::npos; at = log.find("Chalk/Obj_P152_Chalk00", at + 1)) {
    const size_t end = log.find('\n', at);
    if (log.substr(at, end - at).find("Ground_P152_001") != std::string::npos) return true;
  }
  return false;
}

// The board's canvas and the floor in front of it, where the rug drops, in world units.
int OnCanvas(const Image& image, bool (*pass)(engine::Color32)) { return Count(image, -2.15f, -0.35f, -0.95f, 0.85f, pass); }
int OnFloor(const Image& image, bool (*pass)(engine::Color32)) { return Count(image, -1.6f, -1.5f, -0.6f, -0.5f, pass); }

TEST(ClothDemoTest, AYarnTuftsARugOnTheBoardAndTheRugAndTheCanvasStayForTheNextRun) {
  const fs::path home = game_run::FreshHome(kScratch / "cloth_demo");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", game_run::DemoScript(kMossfold, "cloth"));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P152 -> P101"), std::string::npos) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"unknown component type", "[Json] reference", "CreateObject failed",
                                       "could not be made"}));

  std::optional<Image> workshop = Picture(home / "shots/workshop.png");
  std::optional<Image> tufting = Picture(home / "shots/tufting.png");
  std::optional<Image> rug = Picture(home / "shots/rug.png");
  std::optional<Image> second = Picture(home / "shots/second_picture.png");
  ASSERT_TRUE(workshop && tufting && rug && second);
  EXPECT_EQ(OnCanvas(*workshop, GreenTuft), 0) << "the board starts with an outline";
  EXPECT_GT(OnCanvas(*tufting, GreenTuft), 400) << "the green yarn reveals the tufted picture";
  EXPECT_EQ(OnFloor(*tufting, GreenTuft), 0);
  EXPECT_GT(OnFloor(*rug, GreenTuft), 100) << "a rug with the green picture lies on the floor";
  EXPECT_EQ(OnCanvas(*rug, GreenTuft), 0) << "the board offers a new outline";
  EXPECT_GT(OnCanvas(*second, BlueTuft), 150) << "the blue yarn tufts a blue picture";
  EXPECT_NE(run.log.find("FinishedCount:"), std::string::npos);
  // The first cloth sewn twice gives its first two gifts.
  std::optional<Image> gifts = Picture(home / "shots/gifts.png");
  ASSERT_TRUE(gifts);
  EXPECT_GT(AtMachine(*gifts), 100) << "the gifts lie in front of the machine";
  EXPECT_EQ(AtMachine(*workshop), 0);
  EXPECT_TRUE(Picture(home / "shots/sewing.png"));
  for (const char* made : {"Obj_P152_Gift001.prefab_P152", "Obj_P152_Gift002.prefab_P152"})
    EXPECT_NE(run.log.find(made), std::string::npos) << made;
  EXPECT_EQ(run.log.find("Obj_P152_Gift003.prefab_P152"), std::string::npos);
  EXPECT_TRUE(ChalkOnFloor(run.log)) << "the chalk taken out of the box lies on the floor";
  // The gun held over the board (its haptic pulses, code 133, are checked by the unit tests).
  std::optional<Image> gun = Picture(home / "shots/gun.png");
  ASSERT_TRUE(gun);
  EXPECT_GT(OnCanvas(*gun, BlueTuft), 150) << "the gun's colour does not change the picture";
  EXPECT_TRUE(Picture(home / "shots/chalk.png"));

  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "again", game_run::DemoScript(kMossfold, "cloth_again"));
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<Image> kept = Picture(home / "again/again.png");
  ASSERT_TRUE(kept);
  EXPECT_GT(OnFloor(*kept, GreenTuft), 100) << "the rug kept its picture";
  EXPECT_GT(OnCanvas(*kept, BlueTuft), 150) << "the board shows the canvas as it was left";
  EXPECT_EQ(OnCanvas(*kept, GreenTuft), 0);
  EXPECT_GT(AtMachine(*kept), 100) << "the gifts were kept";
  // Sewn once more, the first cloth goes on with its third gift.
  EXPECT_NE(again.log.find("Obj_P152_Gift003.prefab"), std::string::npos) << again.log;
  EXPECT_TRUE(Picture(home / "again/third_gift.png"));
  EXPECT_TRUE(ChalkOnFloor(again.log)) << "the taken chalk is where it was left";
}

// The suits' blue cloth.
bool SuitBlue(engine::Color32 c) { return c.b > 200 && c.r < 100 && c.g > 110 && c.g < 150; }
// The gum bubble's pink, apart from the girl's face and her dress.
bool BubblePink(engine::Color32 c) { return c.r > 235 && c.g > 125 && c.g < 175 && c.b > 170 && c.b < 215; }
// The pink yarn wound onto the winder.
bool YarnPink(engine::Color32 c) { return c.r > 225 && c.g > 115 && c.g < 145 && c.b > 175 && c.b < 205; }
// The glue spot's white on the tufting canvas.
bool GlueWhite(engine::Color32 c) { return c.r > 245 && c.g > 243 && c.b > 238; }

// The rail's right and left hangers, the floor below the left one, the girl's mouth, the winder and
// the board's glue spot, in the view's units.
int OnRightHanger(const Image& image) { return Count(image, -2.6f, 0.35f, -2.35f, 0.85f, SuitBlue); }
int OnLeftHanger(const Image& image) { return Count(image, -3.1f, 0.35f, -2.7f, 0.85f, SuitBlue); }
int BelowTheRail(const Image& image) { return Count(image, -3.1f, -1.15f, -2.65f, -0.8f, SuitBlue); }
int AtHerMouth(const Image& image) { return Count(image, -0.6f, -1.0f, -0.4f, -0.8f, BubblePink); }
int OnWinder(const Image& image) { return Count(image, -0.5f, -0.05f, -0.2f, 0.3f, YarnPink); }
int GlueSpot(const Image& image) { return Count(image, -1.6f, -0.2f, -1.1f, 0.08f, GlueWhite); }

TEST(ClothToysDemoTest, ASuitHungOnAFullHangerPushesTheOtherOffTheGirlBlowsABubbleAndTheWinderAndTheGlueShow) {
  const fs::path home = game_run::FreshHome(kScratch / "cloth_toys_demo");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", game_run::DemoScript(kMossfold, "cloth_toys"));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P152 -> P101"), std::string::npos) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"unknown component type", "[Json] reference", "CreateObject failed",
                                       "no bubble "}));
  std::optional<Image> hangers = Picture(home / "shots/hangers.png");
  std::optional<Image> dropped = Picture(home / "shots/suit_dropped.png");
  std::optional<Image> bubble = Picture(home / "shots/bubble.png");
  std::optional<Image> popped = Picture(home / "shots/bubble_popped.png");
  std::optional<Image> winder = Picture(home / "shots/winder.png");
  std::optional<Image> glue = Picture(home / "shots/glue.png");
  std::optional<Image> faded = Picture(home / "shots/glue_faded.png");
  ASSERT_TRUE(hangers && dropped && bubble && popped && winder && glue && faded);

  EXPECT_GT(OnRightHanger(*hangers), 100) << "a suit on each hanger";
  EXPECT_GT(OnLeftHanger(*hangers), 100);
  EXPECT_EQ(BelowTheRail(*hangers), 0);
  EXPECT_EQ(OnRightHanger(*dropped), 0) << "the right hanger's suit went to the left one";
  EXPECT_GT(OnLeftHanger(*dropped), 100);
  EXPECT_GT(BelowTheRail(*dropped), 50) << "and the left one's earlier suit lies folded below it";

  EXPECT_EQ(AtHerMouth(*hangers), 0);
  EXPECT_GT(AtHerMouth(*bubble), 100) << "she chewed the gum into a bubble";
  EXPECT_EQ(AtHerMouth(*popped), 0) << "a tap popped it";
  EXPECT_NE(run.log.find("DeleteObjectSerializeData:" + std::string("Contents/P151Market/Prefabs/Object/Bubble_P151_001.prefab")),
            std::string::npos)
      << "the popped bubble leaves no record";

  EXPECT_EQ(OnWinder(*hangers), 0);
  // The yarn held over it hides part of the winder.
  EXPECT_GT(OnWinder(*winder), 40) << "the winder took the pink yarn's colour";
  EXPECT_EQ(GlueSpot(*hangers), 0);
  EXPECT_GT(GlueSpot(*glue), 100) << "a glue spot on the board";
  EXPECT_LT(GlueSpot(*faded), 10) << "which fades";
}

}  // namespace
