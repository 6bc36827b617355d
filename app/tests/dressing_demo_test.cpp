// The dressing demo as a child sees it: in the snow village the girl stands dressed from her outfit
// row, the toy box's list is swiped to the folded winter coat, and the coat dropped onto her dresses
// her in suit 2.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDressingDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/dressing.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// Where the girl stands: her dress and her face.
constexpr float kDollX = 2.8f;
constexpr float kDressY = -1.2f;
constexpr float kFaceY = -0.66f;

TEST(DressingDemoTest, TheCoatFromTheToyBoxDressesTheGirlInSuitTwo) {
  const fs::path home = kScratch / "dressing_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDressingDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("[WearSuit] : NpcName : Npc012 ; SuitIndex : 2"), std::string::npos) << run.log;
  for (const char* fault : {"no outfit row", "no NpcEmoji row", "no BodyConfig row", "no loader for the asset type"})
    EXPECT_EQ(run.log.find(fault), std::string::npos) << fault;

  std::optional<engine::PngCodec::Image> before = Picture(home / "shots/02_P102.png");
  std::optional<engine::PngCodec::Image> after = Picture(home / "shots/dressed.png");
  ASSERT_TRUE(before && after);
  const engine::Color32 face = At(*before, kDollX, kFaceY);
  EXPECT_TRUE(face.r > 220 && face.g > 170 && face.b < face.g)
      << "her face from her row: " << int{face.r} << "," << int{face.g} << "," << int{face.b};
  const engine::Color32 pink = At(*before, kDollX, kDressY);
  EXPECT_TRUE(pink.r > pink.g + 60 && pink.r > pink.b + 30)
      << "her own pink dress: " << int{pink.r} << "," << int{pink.g} << "," << int{pink.b};
  // Beside the coat's white fastening down the middle.
  const engine::Color32 blue = At(*after, kDollX + 0.12f, kDressY);
  EXPECT_TRUE(blue.b > blue.r + 80 && blue.b > blue.g + 40)
      << "the blue coat of suit 2: " << int{blue.r} << "," << int{blue.g} << "," << int{blue.b};
  const engine::Color32 stillFace = At(*after, kDollX, kFaceY);
  EXPECT_TRUE(stillFace.r > 220 && stillFace.g > 170) << "her face stays";
}

}  // namespace
