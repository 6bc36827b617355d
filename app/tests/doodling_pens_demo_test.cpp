// The pen bars' demo: the launcher plays app/demo/doodling_pens.script headless on the built
// content; its picture shows the two bars at the upper right, the pink glitter stroke on the
// snowman's head and the star sticker stamped on the board.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/tests/game_run.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScript = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/doodling_pens.script";
const fs::path kScratch = fs::path(MOSSFOLD_TEST_SCRATCH) / "doodling_pens";

// The colour at a point of the 1280 x 720 layout, in the picture of whatever size.
engine::Color32 At(const engine::PngCodec::Image& image, float x, float y) {
  const float scale = static_cast<float>(image.height) / 720.0f;
  // The decoded rows run from the bottom up.
  const int px = static_cast<int>(x * scale), row = image.height - 1 - static_cast<int>(y * scale);
  return image.pixels[static_cast<size_t>(row) * image.width + px];
}

// How many points of a layout rectangle, on a 1-unit grid, have a colour the test accepts.
template <class F>
int Count(const engine::PngCodec::Image& image, float left, float top, float right, float bottom, F accept) {
  int n = 0;
  for (float y = top; y < bottom; y += 1)
    for (float x = left; x < right; x += 1) n += accept(At(image, x, y)) ? 1 : 0;
  return n;
}

std::string Text(engine::Color32 c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

bool Pink(engine::Color32 c) { return c.r > 200 && c.g < 170 && c.b > 130 && c.b < 220; }
bool Gold(engine::Color32 c) { return c.r > 220 && c.g > 150 && c.g < 215 && c.b < 110; }
bool Panel(engine::Color32 c) { return c.r > 245 && c.g > 238 && c.b > 222 && c.b < 245; }

TEST(DoodlingPensDemoTest, TheShotShowsTheBarsTheGlitterStrokeAndTheSticker) {
  std::error_code ec;
  fs::remove_all(kScratch, ec);
  fs::create_directories(kScratch / "cache");
  const fs::path shots = kScratch / "shots";
  game_run::GameRun run = game_run::RunScript(kMossfold, kScratch, shots, kScript);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("the pen bars cannot be shown"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("PenTypeBar"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("PenItemScrollBar"), std::string::npos) << run.log;

  std::optional<fs::path> shot;
  for (const fs::directory_entry& e : fs::directory_iterator(shots, ec))
    if (e.path().filename().string().ends_with("_P102.png")) shot = e.path();
  ASSERT_TRUE(shot) << run.log;
  std::optional<engine::PngCodec::Image> image = game_run::Picture(*shot);
  ASSERT_TRUE(image);
  // The two bars at the upper right: the pen-type bar's panel, and the pen bar with the glitter pens.
  EXPECT_TRUE(Panel(At(*image, 1215, 120))) << Text(At(*image, 1215, 120));
  EXPECT_TRUE(Panel(At(*image, 941, 200))) << Text(At(*image, 941, 200));
  EXPECT_TRUE(Pink(At(*image, 909, 70))) << Text(At(*image, 909, 70));
  EXPECT_TRUE(Gold(At(*image, 973, 70))) << Text(At(*image, 973, 70));
  // The pink glitter stroke across the snowman's head, and nothing of it on the body.
  EXPECT_GT(Count(*image, 500, 105, 575, 150, Pink), 150);
  EXPECT_EQ(Count(*image, 500, 200, 580, 250, Pink), 0);
  // The star sticker stamped in the board's middle.
  EXPECT_GT(Count(*image, 515, 145, 565, 195, Gold), 200);
}

}  // namespace
