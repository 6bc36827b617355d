// The snow cannon's demo as a child sees it: on the village's second screen two gift balloons come
// up, the barrel is dragged up, two shots burst both and their gifts fall onto the snow; the
// village saves each won gift once, and on the next start only the gift not yet won is offered.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/game_run.h"
#include "engine/core/file_io.h"
#include "state/sandbox_save_format.h"

namespace {

namespace fs = std::filesystem;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kCannonDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/snow_cannon.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;
constexpr const char* kCannon = "Contents/P102Snow/Scenes/P102Snow.scene/Obj_P102_SnowCannon";

// The cannon's saved gifts, split at their blanks.
std::vector<std::string> SavedGifts(const fs::path& file) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  Sandbox::RootDataPtr root = bytes ? Sandbox::RootDataT::DeserializeFromBinary(*bytes) : nullptr;
  std::vector<std::string> gifts;
  if (!root || !root->SandboxObjectDataList || root->SandboxObjectDataList->empty()) return gifts;
  for (const Sandbox::SandboxObjectDataPtr& r : *root->SandboxObjectDataList->front()->SandboxObjects) {
    if (r->Path != kCannon || !r->ExtraDatas) continue;
    for (const Sandbox::ExtraDataPtr& e : *r->ExtraDatas) {
      if (e->Key != "Main_SnowCannonCustomAction_openedGift") continue;
      std::istringstream in(std::string(e->Str.value_or("")));
      for (std::string piece; std::getline(in, piece, ' ');) gifts.push_back(piece);
    }
  }
  return gifts;
}

// The pixels of the gift balloons' colours in the upper third of the picture, the sky they float in.
int BalloonPixels(const engine::PngCodec::Image& image) {
  const engine::Color32 looks[] = {{80, 140, 225, 255}, {240, 130, 190, 255}, {245, 150, 60, 255}};
  int n = 0;
  // The decoded rows run from the bottom up.
  for (int y = image.height * 2 / 3; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (const engine::Color32& look : looks) n += game_run::Near(image.pixels[static_cast<size_t>(y) * image.width + x], look);
  return n;
}

// The balloons the cannon's balls burst in a run, as the run reported them.
int Bursts(const std::string& log) {
  int n = 0;
  for (size_t at = log.find(R"("v2":"2","v3":")" + std::string(kCannon)); at != std::string::npos;
       at = log.find(R"("v2":"2","v3":")" + std::string(kCannon), at + 1))
    ++n;
  return n;
}

TEST(SnowCannonDemoTest, TwoShotsBurstTwoGiftBalloonsAndTheGiftsAreWonOnceAcrossRuns) {
  const fs::path home = kScratch / "snow_cannon_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kCannonDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"no component type", "no particle template", "no cannon ball", "no balloon",
                                       "CreateObject failed"}));
  EXPECT_EQ(Bursts(run.log), 2) << run.log;
  const fs::path saves = home / "data/Mossfold/game/ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes";
  std::vector<std::string> won = SavedGifts(saves);
  ASSERT_EQ(won.size(), 2u);
  EXPECT_NE(won[0], won[1]);

  // The balloons in the sky, then one gone and its gift on the snow below them.
  std::optional<engine::PngCodec::Image> balloons = Picture(home / "shots/balloons.png");
  std::optional<engine::PngCodec::Image> gift = Picture(home / "shots/gift.png");
  ASSERT_TRUE(balloons && gift);
  EXPECT_GT(BalloonPixels(*balloons), 2000) << "two balloons";
  EXPECT_LT(BalloonPixels(*gift), BalloonPixels(*balloons)) << "one burst";

  // The next start: the cannon offers only the gift not yet won; the saved gifts stay each once.
  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots_again", kCannonDemo);
  ASSERT_EQ(again.status, 0) << again.log;
  std::vector<std::string> all = SavedGifts(saves);
  ASSERT_EQ(all.size(), 3u) << "the two won before and the last one";
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 2), won);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
}

}  // namespace
