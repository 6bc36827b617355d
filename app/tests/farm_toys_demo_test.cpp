// More of the farm as a child sees it: on the second screen the raw fish goes into the fish tank
// and a flower into the flower pot; on the gopher meadow of the third screen a row of taps hits a
// gopher, which wobbles dizzy under its stars, and a tea cup held under the tea urn's tap fills
// with tea and steams once it is set down.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::PngCodec;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The world x the view is centred on: the second screen as the script leaves it, and the meadow.
constexpr float kSecondX = 5.6f, kMeadowX = 12.8f;

// The raw fish's blue body, the flower's pink petals.
bool Fish(Color32 c) { return game_run::Near(c, Color32(110, 160, 220, 255)); }
bool Petal(Color32 c) { return game_run::Near(c, Color32(250, 120, 190, 255)); }
// The points of the tank's upper half, where a swimming fish bobs behind the glass, that differ
// between two pictures of the second screen.
int TankChanged(const PngCodec::Image& a, const PngCodec::Image& b) {
  int changed = 0;
  for (float x = 3.6f; x <= 4.2f; x += 0.02f)
    for (float y = -1.3f; y <= -1.05f; y += 0.02f)
      changed += !game_run::Near(game_run::At(a, x - kSecondX, y), game_run::At(b, x - kSecondX, y));
  return changed;
}
bool FishOnSoil(const PngCodec::Image& i) { return game_run::Anywhere(i, 5.9f, -1.5f, 6.3f, -1.2f, Fish, kSecondX); }
bool InFlowerPot(const PngCodec::Image& i) { return game_run::Anywhere(i, 4.5f, -1.5f, 4.8f, -1.0f, Petal, kSecondX); }
bool FlowerOnSoil(const PngCodec::Image& i) { return game_run::Anywhere(i, 4.9f, -0.8f, 5.2f, -0.4f, Petal, kSecondX); }

// A gopher's pink nose, and the yellow stars over a hit one.
bool Nose(Color32 c) { return c.r > 220 && c.g > 100 && c.g < 145 && c.b > 130 && c.b < 170; }
bool Star(Color32 c) { return c.r > 235 && c.g > 200 && c.b < 100; }
bool GopherUp(const PngCodec::Image& i) { return game_run::Anywhere(i, 12.0f, -1.3f, 15.6f, 0.0f, Nose, kMeadowX); }
bool Dizzy(const PngCodec::Image& i) { return game_run::Anywhere(i, 12.0f, -0.8f, 15.6f, 0.3f, Star, kMeadowX); }

// The tea in the glass cup on the soil, and its white steam above it.
bool Tea(Color32 c) { return c.r > 165 && c.g > 90 && c.g < 135 && c.b < 80; }
bool Steam(Color32 c) { return c.r > 235 && c.g > 235 && c.b > 230; }
bool TeaInCup(const PngCodec::Image& i) { return game_run::Anywhere(i, 11.88f, -1.74f, 12.07f, -1.55f, Tea, kMeadowX); }
bool Steaming(const PngCodec::Image& i) { return game_run::Anywhere(i, 11.5f, -1.45f, 12.1f, -0.6f, Steam, kMeadowX); }

TEST(FarmToysDemoTest, AFishSwimsInTheTankAFlowerStandsInThePotAGopherIsHitAndTheTeaCupSteams) {
  const fs::path home = game_run::FreshHome(kScratch / "farm_toys_demo");
  const game_run::GameRun run =
      game_run::RunScript(kMossfold, home, home / "shots", game_run::DemoScript(kMossfold, "farm_toys"));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "no component type", "unknown component type", "no gopher"}));

  std::optional<PngCodec::Image> second = Picture(home / "shots/second.png");
  std::optional<PngCodec::Image> inTank = Picture(home / "shots/in_tank.png");
  std::optional<PngCodec::Image> inPot = Picture(home / "shots/in_flower_pot.png");
  std::optional<PngCodec::Image> gophers = Picture(home / "shots/gophers.png");
  std::optional<PngCodec::Image> hit = Picture(home / "shots/gopher_hit.png");
  std::optional<PngCodec::Image> teaEmpty = Picture(home / "shots/tea_empty.png");
  std::optional<PngCodec::Image> tea = Picture(home / "shots/tea.png");
  ASSERT_TRUE(second && inTank && inPot && gophers && hit && teaEmpty && tea);

  EXPECT_TRUE(FishOnSoil(*second)) << "the raw fish lies on the soil";
  EXPECT_GT(TankChanged(*second, *inTank), 100) << "let go over the tank, the fish swims in it";
  EXPECT_FALSE(FishOnSoil(*inTank));
  EXPECT_TRUE(FlowerOnSoil(*second)) << "the flower lies on the soil";
  EXPECT_FALSE(InFlowerPot(*second));
  EXPECT_TRUE(InFlowerPot(*inPot)) << "put on the pot's soil, the flower stands in it";
  EXPECT_FALSE(FlowerOnSoil(*inPot));

  EXPECT_TRUE(GopherUp(*gophers)) << "a gopher is up on the meadow";
  EXPECT_FALSE(Dizzy(*gophers)) << "none is hit yet";
  EXPECT_TRUE(Dizzy(*hit)) << "the tapped gopher is dizzy under its stars";

  EXPECT_FALSE(TeaInCup(*teaEmpty)) << "the cup starts empty";
  EXPECT_FALSE(Steaming(*teaEmpty)) << "and an empty cup does not steam";
  EXPECT_TRUE(TeaInCup(*tea)) << "held under the urn's tap the cup took tea";
  // The steam rises in random puffs, so one of three shots a moment apart shows one.
  std::optional<PngCodec::Image> later = Picture(home / "shots/tea_later.png");
  std::optional<PngCodec::Image> last = Picture(home / "shots/tea_last.png");
  ASSERT_TRUE(later && last);
  EXPECT_TRUE(Steaming(*tea) || Steaming(*later) || Steaming(*last)) << "and a cup holding tea steams";
}

}  // namespace
