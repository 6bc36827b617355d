// The magic room's skin-colour corner as a child sees it in the snow village: two tubes dropped
// into the pot colour and then mix its water, a new tube of the mixed colour lands on the table,
// tilted over the doll's head it paints her skin, the revert wand gives her skin back, and on the
// next start the made tube is still there in its colour.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// Pixels of a box of the 1280 x 720 screen that pass, every other pixel.
int Count(const engine::PngCodec::Image& image, int left, int top, int right, int bottom,
          const std::function<bool(engine::Color32)>& pass) {
  int n = 0;
  for (int x = left; x <= right; x += 2)
    for (int y = top; y <= bottom; y += 2) n += pass(AtScreen(image, static_cast<float>(x), static_cast<float>(y)));
  return n;
}

bool Red(engine::Color32 c) { return c.r > 220 && c.g < 130 && c.b < 150; }
// The mix of the red and the blue tube.
bool Purple(engine::Color32 c) { return c.r > 140 && c.r < 210 && c.g < 120 && c.b > 140 && c.b < 220; }
// The doll's skin painted with the mix, saturated.
bool Painted(engine::Color32 c) { return c.r > 220 && c.g < 170 && c.b > 200; }
bool OwnSkin(engine::Color32 c) { return c.r > 230 && c.g > 190 && c.b > 160 && c.b < 215; }

// The water in the pot's mouth, the table top where the new tube lands, the doll's face.
int Water(const engine::PngCodec::Image& i, const std::function<bool(engine::Color32)>& pass) { return Count(i, 420, 455, 540, 480, pass); }
int OnTable(const engine::PngCodec::Image& i) { return Count(i, 960, 470, 1040, 580, Purple); }
int Face(const engine::PngCodec::Image& i, const std::function<bool(engine::Color32)>& pass) { return Count(i, 210, 460, 290, 530, pass); }

TEST(MagicSkinDemoTest, TubesMixInThePotTheNewTubePaintsTheDollAndTheWandRevertsHer) {
  const fs::path home = kScratch / "magic_skin_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run =
      game_run::RunScript(kMossfold, home, home / "shots", game_run::DemoScript(kMossfold, "magic_skin"));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "cannot be read from content",
                                       "no skin-colour tube"}));
  std::optional<engine::PngCodec::Image> pot = Picture(home / "shots/pot.png");
  std::optional<engine::PngCodec::Image> first = Picture(home / "shots/first.png");
  std::optional<engine::PngCodec::Image> made = Picture(home / "shots/new_tube.png");
  std::optional<engine::PngCodec::Image> painted = Picture(home / "shots/painted.png");
  std::optional<engine::PngCodec::Image> reverted = Picture(home / "shots/reverted.png");
  ASSERT_TRUE(pot && first && made && painted && reverted);
  EXPECT_EQ(Water(*pot, Red) + Water(*pot, Purple), 0) << "clean water";
  EXPECT_GT(Water(*first, Red), 50) << "the first tube colours the water";
  EXPECT_GT(Water(*made, Purple), 50) << "the second mixes with it";
  EXPECT_EQ(OnTable(*pot), 0);
  EXPECT_GT(OnTable(*made), 40) << "a tube of the mixed colour on the table";
  EXPECT_GT(Face(*pot, OwnSkin), 200);
  EXPECT_GT(Face(*painted, Painted), 200) << "her skin takes the tube's colour";
  EXPECT_EQ(Face(*reverted, Painted), 0) << "the wand gives her skin back";
  EXPECT_GT(Face(*reverted, OwnSkin), 200);

  const game_run::GameRun again =
      game_run::RunScript(kMossfold, home, home / "shots_again", game_run::DemoScript(kMossfold, "magic_skin_again"));
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<engine::PngCodec::Image> restored = Picture(home / "shots_again/again.png");
  ASSERT_TRUE(restored);
  EXPECT_GT(Count(*restored, 760, 590, 840, 700, Purple), 40) << "the made tube keeps its colour";
  EXPECT_GT(Face(*restored, OwnSkin), 200);
}

}  // namespace
