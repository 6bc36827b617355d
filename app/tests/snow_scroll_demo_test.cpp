// The wide snow village as a child sees it: a long swipe on the empty snow slides the view from
// the first screen on to the second, the view's place is saved once it comes to rest, and after a
// trip to the map the village shows that place again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Near;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScrollDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/snow_scroll.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The share of pixels two pictures of the same size have alike.
float Alike(const engine::PngCodec::Image& a, const engine::PngCodec::Image& b) {
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 0.0f;
  size_t same = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) same += Near(a.pixels[i], b.pixels[i]) ? 1 : 0;
  return static_cast<float>(same) / static_cast<float>(a.pixels.size());
}

TEST(SnowScrollDemoTest, ASwipeSlidesTheViewToTheSecondScreenWhichTheVillageShowsAgainAfterTheMap) {
  const fs::path home = kScratch / "snow_scroll_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kScrollDemo);
  ASSERT_EQ(run.status, 0) << run.log;

  // Saved once, after the glide, at about a thirteenth of the page's reach (fourteen screens): its
  // second screen.
  const std::string saved = "SaveCameraPosition:(";
  const size_t at = run.log.find(saved);
  ASSERT_NE(at, std::string::npos) << run.log;
  EXPECT_EQ(run.log.find(saved, at + 1), std::string::npos) << "saved once";
  const float x = std::strtof(run.log.c_str() + at + saved.size(), nullptr);
  EXPECT_GT(x, 0.07f);
  EXPECT_LT(x, 0.15f);

  std::optional<engine::PngCodec::Image> first = Picture(home / "shots/first.png");
  std::optional<engine::PngCodec::Image> second = Picture(home / "shots/second.png");
  std::optional<engine::PngCodec::Image> back = Picture(home / "shots/back.png");
  ASSERT_TRUE(first && second && back);
  // The table's top board on the first screen; on the second the snow's sky shows there.
  const engine::Color32 wood(176, 116, 70, 255);
  EXPECT_TRUE(Near(game_run::At(*first, 1.4f, -0.2f), wood)) << "the first screen as it was";
  EXPECT_FALSE(Near(game_run::At(*second, 1.4f, -0.2f), wood)) << "the second screen is another place";
  EXPECT_GT(Alike(*second, *back), 0.95f) << "back from the map, the view is where it was left";
}

}  // namespace
