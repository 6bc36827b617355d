// The doll list button as a child sees it: in the snow village the round button with a doll's face
// stands in the upper right corner; a press brings the doll and pet list up and the button hides
// while the list is open.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/doll_list.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

TEST(DollListDemoTest, ThePressedButtonOpensTheListAndHidesMeanwhile) {
  const fs::path home = kScratch / "doll_list_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("NpcListButton"), std::string::npos) << "the button's template loads cleanly";

  std::optional<engine::PngCodec::Image> before = Picture(home / "shots/button.png");
  std::optional<engine::PngCodec::Image> after = Picture(home / "shots/list.png");
  ASSERT_TRUE(before && after);
  // The doll's face in the middle of the badge, then the window behind where the button was.
  const engine::Color32 face = AtScreen(*before, 1184, 100);
  EXPECT_TRUE(face.r > 230 && face.g > 190 && face.b > 160 && face.b < face.g)
      << "the doll's face on the button: " << int{face.r} << "," << int{face.g} << "," << int{face.b};
  const engine::Color32 gone = AtScreen(*after, 1184, 100);
  EXPECT_FALSE(gone.r > 230 && gone.g > 190 && gone.b > 160 && gone.b < gone.g)
      << "hidden while the list is open: " << int{gone.r} << "," << int{gone.g} << "," << int{gone.b};
}

}  // namespace
