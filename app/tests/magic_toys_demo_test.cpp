// The magic room's toys as a child plays with them in the snow village: a doll put on the magic
// carpet makes it take off, the hat sparkles, the letter opens on its second page the second time,
// the music box plays its first tune's effect, the beauty box opens with its key, and the
// telescope shows the starry sky and comes back at the next touch, with the input working again.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/tests/game_run.h"
#include "app/tests/saved_records.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using game_run::Changed;
using game_run::Picture;
using game_run::PixelsIn;

// The colours the magic toys are drawn in.
constexpr Color32 kCarpetBlue(80, 150, 230, 255);
constexpr Color32 kPageStar(200, 150, 40, 255);
constexpr Color32 kMirror(200, 230, 250, 255);

// The pixels of a box of the 1280 x 720 screen (left, top, right, bottom) warm and bright enough to
// be a star of the sky, whatever the stage of its fading.
int StarPixels(const engine::PngCodec::Image& image, const int (&box)[4]) {
  const float s = image.width / 1280.0f;
  int n = 0;
  for (int y = static_cast<int>(box[1] * s); y < static_cast<int>(box[3] * s); ++y)
    for (int x = static_cast<int>(box[0] * s); x < static_cast<int>(box[2] * s); ++x) {
      const Color32 c = image.pixels[static_cast<size_t>(image.height - 1 - y) * image.width + x];
      n += c.r > 200 && c.g > 170 && c.b + 40 < c.g;
    }
  return n;
}

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemoFolder = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

TEST(MagicToysDemoTest, TheCarpetFliesTheLetterTurnsItsPageTheBoxOpensAndTheTelescopeLooksAtTheStars) {
  const fs::path home = kScratch / "magic_toys_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemoFolder / "magic_toys.script");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"no component type", "no particle template", "CreateObject failed", "is null",
                                       "needs a bool"}));

  const fs::path shots = home / "shots";
  std::optional<engine::PngCodec::Image> landed = Picture(shots / "carpet_screen.png");
  std::optional<engine::PngCodec::Image> flying = Picture(shots / "carpet_flying.png");
  std::optional<engine::PngCodec::Image> room = Picture(shots / "magic_room.png");
  std::optional<engine::PngCodec::Image> page1 = Picture(shots / "letter_page1.png");
  std::optional<engine::PngCodec::Image> page2 = Picture(shots / "letter_page2.png");
  std::optional<engine::PngCodec::Image> open = Picture(shots / "box_open.png");
  std::optional<engine::PngCodec::Image> stars = Picture(shots / "telescope_stars.png");
  std::optional<engine::PngCodec::Image> back = Picture(shots / "telescope_back.png");
  std::optional<engine::PngCodec::Image> after = Picture(shots / "after_view.png");
  ASSERT_TRUE(landed && flying && room && page1 && page2 && open && stars && back && after);
  // The doll on the carpet: it flies with its next look, the blue one.
  const int carpet[4] = {340, 480, 680, 640};
  EXPECT_LT(PixelsIn(*landed, carpet, {kCarpetBlue}), 1000);
  EXPECT_GT(PixelsIn(*flying, carpet, {kCarpetBlue}), 5000);
  // The letter's second page has two stars where the first has one.
  const int letter[4] = {420, 40, 600, 340};
  const int oneStar = PixelsIn(*page1, letter, {kPageStar});
  EXPECT_GT(oneStar, 100);
  EXPECT_GT(PixelsIn(*page2, letter, {kPageStar}), oneStar * 3 / 2);
  // The key opened the box: its mirror shows.
  const int box[4] = {640, 520, 860, 700};
  EXPECT_LT(PixelsIn(*room, box, {kMirror}), 100);
  EXPECT_GT(PixelsIn(*open, box, {kMirror}), 1000);
  // The telescope's close view of the sky with its stars, and back to the scene's own zoom.
  const int sky[4] = {300, 150, 800, 500};
  EXPECT_GT(StarPixels(*stars, sky), 300);
  EXPECT_GT(Changed(*stars, *back, 0, 0, 1280, 720), 5000);
  // The input works again after the view: a drag slides the view.
  EXPECT_GT(Changed(*back, *after, 0, 0, 1280, 720), 5000);
}

}  // namespace
