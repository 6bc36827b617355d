// The farm's demo as a child sees it: through the map's farm house into the farm, a pit dug, sown
// and watered until the tomato plant is ripe, two tomatoes picked onto the soil; on the next start
// the same pit shows its plant again with the picked tomatoes where they fell.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Anywhere;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemos = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

bool Tomato(engine::Color32 c) { return c.r > 200 && c.g < 100 && c.b < 90; }
bool Leaf(engine::Color32 c) { return c.g > 120 && c.r < 110 && c.b < 110; }

// The top tomato hangs at (-1.6, 0.13) on the plant of the left pit (-1.6, -1.05); the two picked
// ones land on the soil left and right of the pit.
bool TopTomato(const engine::PngCodec::Image& i) { return Anywhere(i, -1.65f, 0.08f, -1.55f, 0.18f, Tomato); }
bool Stem(const engine::PngCodec::Image& i) { return Anywhere(i, -1.65f, -0.6f, -1.55f, -0.3f, Leaf); }
bool LeftOnPlant(const engine::PngCodec::Image& i) { return Anywhere(i, -1.9f, -0.25f, -1.8f, -0.15f, Tomato); }
bool PickedLeft(const engine::PngCodec::Image& i) { return Anywhere(i, -2.25f, -1.25f, -1.85f, -0.9f, Tomato); }
bool PickedRight(const engine::PngCodec::Image& i) { return Anywhere(i, -1.3f, -1.25f, -0.95f, -0.9f, Tomato); }

TEST(FarmDemoTest, ThePitIsDugSownWateredToRipeAndPickedAndTheNextStartShowsItAgain) {
  const fs::path home = game_run::FreshHome(kScratch / "farm_demo");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemos / "farm.script");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "[SkeletonJson]", "[Atlas]", "no component type",
                                       "unknown component type", "PitController", "DeleteObjectSerializeData"}));

  std::optional<engine::PngCodec::Image> farm = Picture(home / "shots/farm.png");
  std::optional<engine::PngCodec::Image> ripe = Picture(home / "shots/ripe.png");
  std::optional<engine::PngCodec::Image> picked = Picture(home / "shots/picked.png");
  ASSERT_TRUE(farm && ripe && picked);
  EXPECT_FALSE(Stem(*farm)) << "no plant before sowing";
  EXPECT_TRUE(Stem(*ripe));
  EXPECT_TRUE(TopTomato(*ripe)) << "the ripe plant bears its tomatoes";
  EXPECT_FALSE(PickedLeft(*ripe));
  EXPECT_TRUE(LeftOnPlant(*ripe));
  EXPECT_FALSE(LeftOnPlant(*picked)) << "the plant no longer draws the picked tomato";
  EXPECT_TRUE(PickedLeft(*picked)) << "a picked tomato lies on the soil";
  EXPECT_TRUE(PickedRight(*picked));

  const game_run::GameRun again = game_run::RunScript(kMossfold, home, home / "shots_again", kDemos / "farm_again.script");
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<engine::PngCodec::Image> back = Picture(home / "shots_again/again.png");
  ASSERT_TRUE(back);
  EXPECT_TRUE(Stem(*back)) << "the plant is still in its pit";
  EXPECT_TRUE(TopTomato(*back)) << "the tomato left on it still hangs there";
  EXPECT_FALSE(LeftOnPlant(*back)) << "the picked ones stay off the plant";
  EXPECT_TRUE(PickedLeft(*back)) << "the picked tomatoes lie where they fell";
  EXPECT_TRUE(PickedRight(*back));
}

}  // namespace
