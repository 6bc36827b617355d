// The painting board's demo: the launcher plays app/demo/painting_board.script headless on the
// built content, and its picture shows the second stroke on the snowman's body, the first stroke
// taken back from the head, and the head left clean where the second stroke crossed it.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScript = game_run::DemoScript(kMossfold, "painting_board");
const fs::path kScratch = fs::path(MOSSFOLD_TEST_SCRATCH) / "painting_board";

bool Painted(engine::Color32 c) { return c.r > 180 && c.g < 130 && c.b < 130; }
bool Paper(engine::Color32 c) { return c.r > 235 && c.g > 235 && c.b > 235; }

TEST(PaintingBoardDemoTest, TheBoardShowsTheSecondStrokeInsideTheBodyOnly) {
  const fs::path home = game_run::FreshHome(kScratch);
  const fs::path shots = home / "shots";
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, shots, kScript);
  const std::string& log = run.log;
  ASSERT_EQ(run.status, 0) << log;
  EXPECT_EQ(log.find("PaintingBoard: no picture"), std::string::npos) << log;
  EXPECT_EQ(log.find("[Json]"), std::string::npos) << log;
  EXPECT_EQ(log.find("no GLSL program stands for"), std::string::npos) << log;

  std::optional<fs::path> shot;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(shots, ec))
    if (e.path().filename().string().ends_with("_P102.png")) shot = e.path();
  ASSERT_TRUE(shot) << log;
  std::optional<engine::PngCodec::Image> image = game_run::Picture(*shot);
  ASSERT_TRUE(image);
  // The second stroke, on the body.
  engine::Color32 body = At(*image, -0.46f, 0.85f);
  EXPECT_TRUE(Painted(body)) << int{body.r} << "," << int{body.g} << "," << int{body.b};
  // The first stroke's start on the head was undone; the second stroke did not reach the head.
  for (auto [x, y] : {std::pair{-0.61f, 1.075f}, std::pair{-0.41f, 1.125f}}) {
    engine::Color32 head = At(*image, x, y);
    EXPECT_TRUE(Paper(head)) << x << "," << y << ": " << int{head.r} << "," << int{head.g} << "," << int{head.b};
  }
}

}  // namespace
