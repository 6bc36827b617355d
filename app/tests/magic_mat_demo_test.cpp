// The magic mat's demo as a child sees it: a tap on a small icon of the mat opens the doodling
// page, a painted zigzag and the complete button bring the child back to the snow village, where
// the undressed mannequin of the wardrobe puts the painted suit on; a second start finds it on her.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

// The pen's red of the zigzag painted across the suit's body, on the second mannequin of the
// wardrobe under the table (its torso about (1.68, -0.6) in the world).
int PaintedRed(const engine::PngCodec::Image& image) {
  int red = 0;
  for (float x = 1.5f; x <= 1.85f; x += 0.01f)
    for (float y = -0.75f; y <= -0.45f; y += 0.01f) {
      const engine::Color32 c = game_run::At(image, x, y);
      red += c.r > 180 && c.g < 120 && c.b < 120;
    }
  return red;
}

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/magic_mat.script";
const fs::path kAgain = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/magic_mat_again.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

TEST(MagicMatDemoTest, TheMatOpensTheDoodlingPageAndTheMannequinWearsThePaintedSuitAcrossRuns) {
  const fs::path home = kScratch / "magic_mat_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "cannot be read from content", "没找到柜子列表"}));
  EXPECT_NE(run.log.find("--------------- 空的 model编号： 1"), std::string::npos) << run.log;
  EXPECT_TRUE(Picture(home / "shots/mat.png"));
  EXPECT_TRUE(Picture(home / "shots/doodling.png"));
  std::optional<engine::PngCodec::Image> dressed = Picture(home / "shots/dressed.png");
  ASSERT_TRUE(dressed);
  EXPECT_GT(PaintedRed(*dressed), 10) << "the painted suit on the mannequin";
  const engine::Color32 coat = game_run::At(*dressed, 1.05f, -0.6f);
  EXPECT_TRUE(coat.b > 180 && coat.r < 120) << "the first mannequin keeps its blue coat: " << int(coat.r) << ","
                                            << int(coat.g) << "," << int(coat.b);

  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots_again", kAgain);
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<engine::PngCodec::Image> restored = Picture(home / "shots_again/restored.png");
  ASSERT_TRUE(restored);
  EXPECT_GT(PaintedRed(*restored), 10) << "the painted suit is back on the mannequin";
  EXPECT_EQ(again.log.find("no painted suit"), std::string::npos) << again.log;

  // The pen held against the painted suit opens it again on the doodling page with its zigzag;
  // held against the mat, it opens a new suit of the mat's first design.
  EXPECT_NE(again.log.find("page flow: P100 -> P101 -> P102 -> P008 -> P102 -> P008"), std::string::npos) << again.log;
  auto zigzag = [](const engine::PngCodec::Image& page) {
    int red = 0;
    for (int x = 500; x <= 620; x += 2)
      for (int y = 225; y <= 275; y += 2) {
        const engine::Color32 c = AtScreen(page, static_cast<float>(x), static_cast<float>(y));
        red += c.r > 180 && c.g < 120 && c.b < 120;
      }
    return red;
  };
  std::optional<engine::PngCodec::Image> repaint = Picture(home / "shots_again/repaint.png");
  ASSERT_TRUE(repaint);
  EXPECT_GT(zigzag(*repaint), 40) << "the repainted suit's saved stroke";
  std::optional<engine::PngCodec::Image> fresh = Picture(home / "shots_again/new_suit.png");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(zigzag(*fresh), 0) << "a new suit starts blank";
  EXPECT_TRUE(game_run::Near(AtScreen(*fresh, 560, 250), engine::Color32(255, 255, 255, 255)));
}

}  // namespace
