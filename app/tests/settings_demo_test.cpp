// The settings demo as a grown-up sees it: the welcome page's settings button opens the panel, its
// terms of use button shows the parental gate, and the terms page opens only once the gate's three
// digits are tapped in order.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kSettingsDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/settings_gate.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;
constexpr const char* kTermsOpened = "terms_of_use.html";

bool IsKeyBlue(engine::Color32 c) { return c.b > 200 && c.b > c.r + 100 && c.g < 170; }

class SettingsDemoTest : public testing::Test {
 protected:
  // CTest runs each test in a process of its own, side by side: each plays the demo in a folder
  // named after it, so that none sweeps away another's shots while it plays.
  void SetUp() override {
    home_ = kScratch / "settings_demo" / testing::UnitTest::GetInstance()->current_test_info()->name();
    std::error_code ec;
    fs::remove_all(home_, ec);
    fs::create_directories(home_ / "cache");
    run_ = game_run::RunScript(kMossfold, home_, home_ / "shots", kSettingsDemo);
  }
  engine::PngCodec::Image Shot(const char* name) const {
    std::optional<engine::PngCodec::Image> image = Picture(home_ / "shots" / name);
    EXPECT_TRUE(image) << name;
    return image ? *image : engine::PngCodec::Image{};
  }

  fs::path home_;
  game_run::GameRun run_;
};

TEST_F(SettingsDemoTest, TheTermsPageOpensOnlyAfterTheGateIsSolved) {
  ASSERT_EQ(run_.status, 0) << run_.log;
  const std::string& log = run_.log;
  const size_t gateShown = log.find("screenshot of P100: " + (home_ / "shots/parent_gate.png").string());
  const size_t opened = log.find(kTermsOpened);
  ASSERT_NE(gateShown, std::string::npos) << log;
  ASSERT_NE(opened, std::string::npos) << "the solved gate opened no page\n" << log;
  EXPECT_GT(opened, gateShown) << "the page opened before the gate was solved";
  EXPECT_EQ(log.find(kTermsOpened, opened + 1), std::string::npos) << "the page opened twice";
  for (const char* fault : {"has no template", "has no canvas", "No text for"})
    EXPECT_EQ(log.find(fault), std::string::npos) << fault;
}

TEST_F(SettingsDemoTest, ThePanelThenTheGateShowAndTheSolvedGateCloses) {
  ASSERT_EQ(run_.status, 0) << run_.log;
  const engine::PngCodec::Image panel = Shot("settings_panel.png");
  const engine::PngCodec::Image gate = Shot("parent_gate.png");
  const engine::PngCodec::Image solved = Shot("gate_solved.png");
  ASSERT_FALSE(panel.pixels.empty() || gate.pixels.empty() || solved.pixels.empty());
  // The terms of use tile, beside its icon: the panel's pale ice.
  const engine::Color32 tile = AtScreen(panel, 380, 446);
  EXPECT_TRUE(tile.r > 190 && tile.g > 220 && tile.b > 230)
      << "the terms tile: " << int{tile.r} << "," << int{tile.g} << "," << int{tile.b};
  // The gate's key 1, beside its digit, is blue while the gate is up and gone once it is solved.
  EXPECT_TRUE(IsKeyBlue(AtScreen(gate, 352, 451)));
  EXPECT_FALSE(IsKeyBlue(AtScreen(panel, 352, 451)));
  EXPECT_FALSE(IsKeyBlue(AtScreen(solved, 352, 451)));
}

}  // namespace
