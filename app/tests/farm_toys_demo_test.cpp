// The farm's gopher meadow as a child sees it: swipes to the meadow on the farm's third screen,
// where gophers pop up out of the soil, and a row of taps that hits one, which wobbles dizzy under
// its stars.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The meadow is in view: its centre, x 12.8, is the middle of the picture.
constexpr float kViewX = 12.8f;

template <class F>
bool OverTheField(const engine::PngCodec::Image& image, float y0, float y1, F pass) {
  return game_run::Anywhere(image, 10.7f, y0, 14.9f, y1, pass, kViewX);
}
// A gopher's pink nose, and the yellow stars over a hit one.
bool Nose(engine::Color32 c) { return c.r > 220 && c.g > 100 && c.g < 145 && c.b > 130 && c.b < 170; }
bool Star(engine::Color32 c) { return c.r > 235 && c.g > 200 && c.b < 100; }
bool GopherUp(const engine::PngCodec::Image& i) { return OverTheField(i, -1.3f, 0.0f, Nose); }
bool Dizzy(const engine::PngCodec::Image& i) { return OverTheField(i, -0.8f, 0.3f, Star); }

TEST(FarmToysDemoTest, GophersPopUpOnTheMeadowAndATapHitsOne) {
  const fs::path home = game_run::FreshHome(kScratch / "farm_toys_demo");
  const game_run::GameRun run =
      game_run::RunScript(kMossfold, home, home / "shots", game_run::DemoScript(kMossfold, "farm_toys"));
  ASSERT_EQ(run.status, 0) << run.log;
  for (const char* unwanted : {"[Json]", "no component type", "unknown component type", "no gopher"})
    EXPECT_EQ(run.log.find(unwanted), std::string::npos) << unwanted << "\n" << run.log;

  std::optional<engine::PngCodec::Image> first = Picture(home / "shots/farm_first.png");
  std::optional<engine::PngCodec::Image> gophers = Picture(home / "shots/gophers.png");
  std::optional<engine::PngCodec::Image> hit = Picture(home / "shots/gopher_hit.png");
  ASSERT_TRUE(first && gophers && hit);
  EXPECT_TRUE(GopherUp(*gophers)) << "a gopher is up on the meadow";
  EXPECT_FALSE(Dizzy(*gophers)) << "none is hit yet";
  EXPECT_TRUE(Dizzy(*hit)) << "the tapped gopher is dizzy under its stars";
}

}  // namespace
