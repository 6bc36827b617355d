// The garden's toys as a child sees them: the drink locker's screen slides in the next drink mix
// and its booklet turns to the next recipe page, the grass glides open over its hollow, the music
// box opens with rising notes, the grill's fire burns and the corn cob on it steams, and the swing
// swings with the seagull's gift ball on its seat. Everything is found by where the garden's toys
// stand on the screen, never by where a random draw put something.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using game_run::ChangedIn;
using game_run::PixelsIn;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = game_run::DemoScript(kMossfold, "garden_toys");
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// Boxes of the 1280 x 720 screen (left, top, right, bottom) with the garden in view.
constexpr int kScreen[4] = {444, 370, 574, 460};       // the locker's screen
constexpr int kPage[4] = {468, 516, 550, 571};         // the booklet's page
constexpr int kGrass[4] = {612, 640, 820, 700};        // the grass and its hollow
constexpr int kHollow[4] = {696, 684, 736, 698};       // the hollow under the grass
constexpr int kMusicBox[4] = {478, 262, 542, 318};     // the music box's open lid
constexpr int kFlames[4] = {455, 620, 574, 645};       // under the grill's top
constexpr int kKnob[4] = {553, 661, 574, 684};         // the grill's knob
constexpr int kSteam[4] = {470, 560, 560, 600};        // above the corn cob
constexpr int kSwingSeat[4] = {910, 350, 1030, 425};   // the swing's seat
constexpr int kSeatOut[4] = {994, 390, 1024, 424};     // where the seat swings out to
constexpr int kRack[4] = {175, 205, 280, 295};         // on the floating rack
constexpr int kBelowRack[4] = {185, 325, 270, 415};    // the snow below it

const Color32 kLemon(255, 210, 80, 255);
const Color32 kMint(88, 196, 110, 255);
const Color32 kHole(110, 80, 60, 255);
const Color32 kLid(250, 226, 236, 255);
const Color32 kFlame(245, 150, 60, 255);
const Color32 kKnobOn(255, 80, 60, 255);
const Color32 kGiftBall(160, 110, 220, 255);
const Color32 kGift(240, 130, 170, 255);
const Color32 kSeat(222, 72, 78, 255);

engine::PngCodec::Image Shot(const fs::path& home, const std::string& name) {
  std::optional<engine::PngCodec::Image> image = game_run::Picture(home / "shots" / (name + ".png"));
  EXPECT_TRUE(image) << name;
  return image ? *image : engine::PngCodec::Image{};
}

TEST(GardenToysDemoTest, TheLockerTheGrassTheMusicBoxTheGrillTheRackAndTheSwingAnswerTheChild) {
  const fs::path home = game_run::FreshHome(kScratch / "garden_toys_demo");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "cannot be read from content", "cannot be made",
                                       "has no receiver", "has no screen layout", "no screen or no layout"}));

  const auto garden = Shot(home, "garden"), sliding = Shot(home, "locker_sliding"), screen = Shot(home, "locker_screen"),
             page = Shot(home, "locker_page"), gliding = Shot(home, "grass_gliding"), open = Shot(home, "grass_open"),
             music = Shot(home, "music_box"), steam = Shot(home, "stove_steam"), gift = Shot(home, "gift"),
             rack = Shot(home, "rack"), beach = Shot(home, "beach_ball"), swing = Shot(home, "swing");
  ASSERT_FALSE(HasFailure());
  // The locker: a mix on its screen (every mix here has a lemon), the next one sliding in, and the
  // booklet's second page (mint tea) in place of its first.
  EXPECT_GT(PixelsIn(garden, kScreen, {kLemon}), 200) << "a mix on the screen";
  EXPECT_GT(ChangedIn(garden, sliding, kScreen), 2000) << "the next mix slides in";
  EXPECT_GT(PixelsIn(screen, kScreen, {kLemon}), 200) << "and stands on the screen";
  EXPECT_EQ(PixelsIn(garden, kPage, {kMint}), 0) << "the first page";
  EXPECT_GT(PixelsIn(page, kPage, {kMint}), 200) << "the second page";
  EXPECT_NE(run.log.find("CustomActionDrinkLocker_RandomIndex:"), std::string::npos);

  // The grass: its hollow hidden, the tufts on their way a moment after the tap, then apart.
  EXPECT_LT(PixelsIn(garden, kHollow, {kHole}), 60) << "the tufts hide the hollow";
  EXPECT_GT(ChangedIn(page, gliding, kGrass), 2000) << "the tufts have set off";
  EXPECT_GT(ChangedIn(gliding, open, kGrass), 2000) << "and are still gliding";
  EXPECT_GT(PixelsIn(open, kHollow, {kHole}), 300) << "the hollow shows";

  // The music box: its lid open (and the notes rising, which are not counted: they drift).
  EXPECT_EQ(PixelsIn(garden, kMusicBox, {kLid}), 0);
  EXPECT_GT(PixelsIn(music, kMusicBox, {kLid}), 1000) << "the box is open";

  // The grill: its knob's light, its fire and the steam over the corn cob.
  EXPECT_EQ(PixelsIn(music, kKnob, {kKnobOn}), 0);
  EXPECT_GT(PixelsIn(steam, kKnob, {kKnobOn}), 150) << "the knob shows the fire on";
  EXPECT_LT(PixelsIn(music, kFlames, {kFlame}), 100);
  EXPECT_GT(PixelsIn(steam, kFlames, {kFlame}), 400) << "the fire burns";
  EXPECT_GT(ChangedIn(music, steam, kSteam), 500) << "steam over the corn cob";

  // The floating rack: the gift on it, the gift ball it carried fallen out onto the snow below.
  const std::string kObjects = "Contents/P004Garden/Prefabs/Object/";
  EXPECT_LT(PixelsIn(gift, kRack, {kGift}), 100);
  EXPECT_GT(PixelsIn(rack, kRack, {kGift}), 2000) << "the gift on the rack";
  EXPECT_EQ(PixelsIn(gift, kBelowRack, {kGiftBall}), 0);
  EXPECT_GT(PixelsIn(rack, kBelowRack, {kGiftBall}), 800) << "the gift ball fell out";
  EXPECT_NE(run.log.find("Obj_P004_Gift.prefab_P102_0 in " + kObjects + "Obj_P004_FloatingRack.prefab_P102_-1 / Container"),
            std::string::npos);
  EXPECT_NE(run.log.find(kObjects + "Obj_P004_GiftBall.prefab_P102_-1 in Contents/P102Snow/Scenes/P102Snow.scene/Ground_P102_001"),
            std::string::npos);

  // The swing: the beach ball on its seat, which has swung out.
  EXPECT_EQ(PixelsIn(beach, kSeatOut, {kSeat}), 0);
  EXPECT_GT(PixelsIn(swing, kSeatOut, {kSeat}), 150) << "the seat swung out";
  EXPECT_GT(ChangedIn(beach, swing, kSwingSeat), 4000) << "the ball on the seat";
  EXPECT_NE(run.log.find(kObjects + "Obj_P004_BeachBall.prefab_P102_-1 in " + kObjects + "Obj_P004_Swing.prefab_P102_-1 / Container"),
            std::string::npos);
}

}  // namespace
