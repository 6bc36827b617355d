// The effect toys' demo: the launcher plays app/demo/scratch_board.script headless on the built
// content, and its picture shows the stroke scratched through the board's dark cover, the snow
// window's shader toy, and the folded suit at the end of the toy box; two more show that suit
// unfolded in the hand and folded back up on the shelf.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScript = game_run::DemoScript(kMossfold, "scratch_board");
const fs::path kScratch = fs::path(MOSSFOLD_TEST_SCRATCH) / "scratch_board";

std::string Text(engine::Color32 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

TEST(ScratchBoardDemoTest, TheShotShowsTheScratchedStrokeTheSnowWindowAndTheFoldedSuit) {
  const fs::path home = game_run::FreshHome(kScratch);
  const fs::path shots = home / "shots";
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, shots, kScript);
  const std::string& log = run.log;
  ASSERT_EQ(run.status, 0) << log;
  for (const char* unwanted : {"[Json]", "no GLSL program stands for", "no loader for the asset type", "MeshFile",
                               "MaterialFile", "AnimatedMeshAnimator", "FoldClothToy", "[Paint]", "does not compile"})
    EXPECT_EQ(log.find(unwanted), std::string::npos) << unwanted << "\n" << log;

  std::optional<fs::path> shot;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(shots, ec))
    if (e.path().filename().string().ends_with("_P102.png")) shot = e.path();
  ASSERT_TRUE(shot) << log;
  std::optional<engine::PngCodec::Image> image = game_run::Picture(*shot);
  ASSERT_TRUE(image);

  // The stroke shows the picture under the cover; the rest of the board stays dark.
  const engine::Color32 scratched = At(*image, 1.4f, 1.1f), covered = At(*image, 1.3f, 0.8f);
  EXPECT_GT(scratched.r + scratched.g + scratched.b, 300) << Text(scratched);
  EXPECT_TRUE(covered.r < 70 && covered.g < 70 && covered.b < 90) << Text(covered);
  // The window's night sky, darker than the day behind it, with white flakes in it.
  const engine::Color32 sky = At(*image, 2.4f, 1.5f);
  EXPECT_TRUE(sky.b > sky.r + 40 && sky.r < 120) << Text(sky);
  int flakes = 0;
  for (float x = 2.2f; x < 3.0f; x += 0.01f)
    for (float y = 0.7f; y < 1.55f; y += 0.05f) {
      const engine::Color32 c = At(*image, x, y);
      flakes += c.r > 220 && c.g > 220 && c.b > 220 && std::abs(x - 2.6f) > 0.05f && std::abs(y - 1.1f) > 0.05f;
    }
  EXPECT_GT(flakes, 3);
  // The folded suit's blue dress at the toy box's end.
  const engine::Color32 suit = At(*image, 0.1f, -0.95f);
  EXPECT_TRUE(suit.b > 180 && suit.r < 130) << Text(suit);

  // Taken out of the toy box the suit hangs flat from the finger, its skirt down across the
  // shelf's middle board; dropped onto the upper board it lies folded there, the board bare below.
  std::optional<engine::PngCodec::Image> held = game_run::Picture(shots / "held.png");
  std::optional<engine::PngCodec::Image> shelf = game_run::Picture(shots / "shelf.png");
  ASSERT_TRUE(held && shelf) << log;
  auto blue = [](engine::Color32 c) { return c.b > 180 && c.r < 130; };
  const engine::Color32 skirt = At(*held, -2.18f, -0.1f), board = At(*shelf, -2.18f, -0.1f);
  EXPECT_TRUE(blue(skirt)) << "unfolded in the hand: " << Text(skirt);
  EXPECT_FALSE(blue(board)) << "folded, it no longer covers the middle board: " << Text(board);
  const engine::Color32 folded = At(*shelf, -2.06f, 0.39f);
  EXPECT_TRUE(blue(folded)) << "folded on the upper board: " << Text(folded);
}

}  // namespace
