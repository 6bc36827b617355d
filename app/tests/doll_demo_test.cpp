// The doll demo as a child sees it: the welcome logo plays in, and in the snow village the girl
// stands by the snowman, drawn, and moves between the village's picture and the last frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::At;
using game_run::Near;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDollDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/doll_idle.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// Where the doll stands in the village: her dress, her face, and the snow beside her.
constexpr float kDollX = 2.8f;
constexpr float kDressY = -1.2f;
constexpr float kFaceY = -0.66f;

TEST(DollDemoTest, TheGirlIdlesInTheSnowVillageAfterTheWelcomeLogo) {
  const fs::path home = kScratch / "doll_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDollDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("[Launcher]   page flow: P100 -> P102\n"), std::string::npos) << run.log;
  for (const char* fault : {"[SkeletonAnimation]", "[SkeletonRenderer]", "skeleton null", "Not attachment found",
                            "no outfit row", "no loader for the asset type"})
    EXPECT_EQ(run.log.find(fault), std::string::npos) << fault;

  std::optional<engine::PngCodec::Image> welcome = Picture(home / "shots/01_P100.png");
  ASSERT_TRUE(welcome);
  const engine::Color32 startButton = At(*welcome, 0.0f, -1.2f);
  EXPECT_TRUE(startButton.g > startButton.r + 60) << "the logo played in and the start button is up";

  std::optional<engine::PngCodec::Image> first = Picture(home / "shots/02_P102.png");
  std::optional<engine::PngCodec::Image> later = Picture(home / "shots/last_frame.png");
  ASSERT_TRUE(first && later);
  const engine::Color32 dress = At(*first, kDollX, kDressY);
  EXPECT_TRUE(dress.r > dress.g + 60 && dress.r > dress.b + 30)
      << "her pink dress: " << int{dress.r} << "," << int{dress.g} << "," << int{dress.b};
  const engine::Color32 face = At(*first, kDollX, kFaceY);
  EXPECT_TRUE(face.r > 220 && face.g > 170 && face.b < face.g)
      << "her face: " << int{face.r} << "," << int{face.g} << "," << int{face.b};
  // Idling moves her: somewhere over her the two pictures differ.
  bool moved = false;
  for (float x = kDollX - 0.4f; x <= kDollX + 0.4f && !moved; x += 0.02f)
    for (float y = -1.7f; y <= 0.0f && !moved; y += 0.02f) moved = !Near(At(*first, x, y), At(*later, x, y));
  EXPECT_TRUE(moved) << "the two pictures are the same";
}

}  // namespace
