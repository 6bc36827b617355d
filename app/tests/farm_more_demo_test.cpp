// The rest of the farm as a child sees it: two swipes to the farm's second screen, an apple tapped
// off the tree onto the soil, the raw fish dropped into the cooking pot and thrown back out
// cooked, the scarecrow swaying when tapped, a line drawn on the display board, a fish pulled out
// of the lake and laid on the soil; on the next start the apple has not grown again, the fish
// lies cooked where it fell, the caught one where it was laid, and the board shows the drawing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemos = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The second screen is in view: its centre, x 6.4, is the middle of the picture.
constexpr float kViewX = 6.4f;

bool Apple(engine::Color32 c) { return c.r > 200 && c.g < 70 && c.b < 80; }
bool RawFish(engine::Color32 c) { return c.b > 200 && c.r < 130 && c.g > 140 && c.g < 180; }
// The cooked fish: the raw blue taken to a dark olive brown.
bool CookedFish(engine::Color32 c) { return c.r < 110 && c.g < 110 && c.b < 90 && c.r + 10 > c.b; }

// Whether a sample point of the box of world points on the second screen passes.
template <class F>
bool Anywhere(const engine::PngCodec::Image& image, float x0, float y0, float x1, float y1, F pass) {
  return game_run::Anywhere(image, x0, y0, x1, y1, pass, kViewX);
}

// The pencil's stroke: a dark red on the white board (its colour drifting from black to red).
bool Stroke(engine::Color32 c) { return c.r > 50 && c.r < 200 && c.g < 50 && c.b < 50; }
bool Drawing(const engine::PngCodec::Image& i) { return Anywhere(i, 5.3f, 0.4f, 6.7f, 1.25f, Stroke); }
bool OnTree(const engine::PngCodec::Image& i) { return Anywhere(i, 3.9f, 0.65f, 4.1f, 0.85f, Apple); }
bool OnSoil(const engine::PngCodec::Image& i) { return Anywhere(i, 3.9f, -0.35f, 4.1f, -0.1f, Apple); }
bool FishRaw(const engine::PngCodec::Image& i) { return Anywhere(i, 5.8f, -1.6f, 6.6f, -1.1f, RawFish); }
bool FishCooked(const engine::PngCodec::Image& i) { return Anywhere(i, 5.7f, -1.6f, 6.5f, -1.1f, CookedFish); }
// The scarecrow's blue shirt: a tap sways it on its pole, so shirt blue shows where it did not
// before (the straw burst it gives off is yellow and makes none).
bool Shirt(engine::Color32 c) { return c.b > 170 && c.r < 100 && c.g > 110 && c.g < 150; }
int Swayed(const engine::PngCodec::Image& before, const engine::PngCodec::Image& after) {
  int n = 0;
  for (float x = 8.3f; x <= 9.1f; x += 0.02f)
    for (float y = -0.45f; y <= 0.2f; y += 0.02f)
      n += Shirt(game_run::At(after, x - kViewX, y)) && !Shirt(game_run::At(before, x - kViewX, y));
  return n;
}
// The rod's catch: a pink fish on the hook over the lake, then on the soil where the child laid it.
bool PinkFish(engine::Color32 c) { return c.r > 200 && c.g < 140 && c.b > 170; }
bool OnTheHook(const engine::PngCodec::Image& i) { return Anywhere(i, 8.4f, -1.55f, 8.7f, -1.35f, PinkFish); }
bool Landed(const engine::PngCodec::Image& i) { return Anywhere(i, 7.15f, -1.65f, 7.45f, -1.45f, PinkFish); }

TEST(FarmMoreDemoTest, AnAppleIsPickedAFishCookedALineDrawnAFishCaughtAndAllStayOnTheNextStart) {
  const fs::path home = game_run::FreshHome(kScratch / "farm_more_demo");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemos / "farm_more.script");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "unknown component type", "ItemsCreator",
                                       "CustomActionAfterPlacePot"}));

  std::optional<engine::PngCodec::Image> orchard = Picture(home / "shots/orchard.png");
  std::optional<engine::PngCodec::Image> picked = Picture(home / "shots/picked.png");
  std::optional<engine::PngCodec::Image> inPot = Picture(home / "shots/in_pot.png");
  std::optional<engine::PngCodec::Image> cooked = Picture(home / "shots/cooked.png");
  std::optional<engine::PngCodec::Image> scarecrow = Picture(home / "shots/scarecrow.png");
  std::optional<engine::PngCodec::Image> drawn = Picture(home / "shots/drawn.png");
  std::optional<engine::PngCodec::Image> cast = Picture(home / "shots/cast.png");
  std::optional<engine::PngCodec::Image> hooked = Picture(home / "shots/hooked.png");
  std::optional<engine::PngCodec::Image> caught = Picture(home / "shots/caught.png");
  ASSERT_TRUE(orchard && picked && inPot && cooked && scarecrow && drawn && cast && hooked && caught);
  EXPECT_FALSE(Drawing(*orchard)) << "the board starts from its printed picture";
  EXPECT_TRUE(Drawing(*drawn)) << "the pencil drew a line on the board";
  EXPECT_TRUE(fs::exists(home / "data/Mossfold/P103Planting/Display.png")) << "lifting it off the board saved the picture";
  EXPECT_TRUE(OnTree(*orchard)) << "the apple hangs on the tree";
  EXPECT_FALSE(OnSoil(*orchard));
  EXPECT_TRUE(FishRaw(*orchard)) << "the raw fish lies on the soil";
  EXPECT_FALSE(OnTree(*picked)) << "the tapped apple left the tree";
  EXPECT_TRUE(OnSoil(*picked)) << "and lies on the soil below";
  EXPECT_FALSE(FishRaw(*inPot)) << "the fish is in the pot";
  EXPECT_FALSE(FishCooked(*inPot));
  EXPECT_TRUE(FishCooked(*cooked)) << "thrown out cooked";
  EXPECT_FALSE(FishRaw(*cooked));
  EXPECT_GT(Swayed(*cooked, *scarecrow), 20) << "the tapped scarecrow sways on its pole";
  EXPECT_EQ(Swayed(*orchard, *cooked), 0) << "and stands still until then";
  EXPECT_FALSE(OnTheHook(*cast)) << "nothing bites while the line is going in";
  EXPECT_TRUE(OnTheHook(*hooked)) << "the pulled line brings up a fish";
  EXPECT_FALSE(Landed(*hooked));
  EXPECT_TRUE(Landed(*caught)) << "taken off the hook it lies on the soil";
  EXPECT_FALSE(OnTheHook(*caught));

  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots_again", kDemos / "farm_more_again.script");
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<engine::PngCodec::Image> back = Picture(home / "shots_again/again.png");
  ASSERT_TRUE(back);
  EXPECT_FALSE(OnTree(*back)) << "the apple grows again only after two hours";
  EXPECT_TRUE(OnSoil(*back)) << "the picked apple lies where it fell";
  EXPECT_TRUE(FishCooked(*back)) << "the fish is still cooked";
  EXPECT_TRUE(Drawing(*back)) << "the board shows the drawing again";
  EXPECT_TRUE(Landed(*back)) << "the caught fish lies where it was laid";
}

}  // namespace
