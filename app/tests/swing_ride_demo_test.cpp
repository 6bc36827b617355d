// The things that swing and ride as a child plays with them in the snow village: the balloon bunch
// dragged bends its sticks, a tapped balloon pops and drops one of the bunch's gifts onto the snow
// (the other stays hidden in the bunch), a doll put on the top of the slide rides down the chute,
// and the cat teaser put on the trampoline bounces there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/game_run.h"
#include "app/tests/saved_records.h"

namespace {

namespace fs = std::filesystem;
using game_run::ChangedIn;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemoFolder = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;
constexpr const char* kObjects = "Contents/P102Snow/Prefabs/Objects/";
constexpr const char* kGround = "Contents/P102Snow/Scenes/P102Snow.scene/Ground_P102_001_P102_-1 / Body";

// Where the saved object of the template is held: "<holder id> / <slot>".
std::string HolderOf(const saved_records::Records& records, const std::string& name) {
  return saved_records::HolderOf(records, std::string(kObjects) + name + ".prefab");
}
std::string Id(const std::string& name) { return std::string(kObjects) + name + ".prefab_P102_-1"; }

TEST(SwingRideDemoTest, TheSticksBendABalloonPopsADollSlidesDownAndTheTeaserBounces) {
  const fs::path home = kScratch / "swing_ride_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run =
      game_run::RunScript(kMossfold, home, home / "shots", kDemoFolder / "swing_ride.script");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"no component type", "no particle template", "CreateObject failed", "is null",
                                       "GiftContainer\"", "HardStick\"", "share the measured"}));

  const fs::path saves = home / "data/Mossfold/game/ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes";
  const saved_records::Records records = saved_records::Read(saves);
  EXPECT_EQ(HolderOf(records, "Obj_P005_Gift001"), kGround) << "the popped balloon's gift lies on the snow";
  EXPECT_EQ(HolderOf(records, "Obj_P005_Gift002"), Id("Obj_P005_Balloons") + " / GiftContainer");
  EXPECT_EQ(HolderOf(records, "Obj_P006_CatTeaser"), Id("Obj_P006_Trampoline") + " / Bed");

  std::optional<engine::PngCodec::Image> toys = Picture(home / "shots/swing_toys.png");
  std::optional<engine::PngCodec::Image> right = Picture(home / "shots/bunch_right.png");
  std::optional<engine::PngCodec::Image> popped = Picture(home / "shots/balloon_popped.png");
  std::optional<engine::PngCodec::Image> riding = Picture(home / "shots/doll_on_chute.png");
  std::optional<engine::PngCodec::Image> landed = Picture(home / "shots/doll_landed.png");
  std::optional<engine::PngCodec::Image> up = Picture(home / "shots/bounce.png");
  std::optional<engine::PngCodec::Image> down = Picture(home / "shots/bounce_down.png");
  ASSERT_TRUE(toys && right && popped && riding && landed && up && down);
  // Dragged right, the bunch's balloons trail behind on their bent sticks, over the slide's ladder.
  EXPECT_GT(ChangedIn(*toys, *right, {100, 300, 420, 560}), 8000);
  // The blue balloon is gone and a gift lies on the snow beside the weight.
  EXPECT_GT(ChangedIn(*toys, *popped, {150, 190, 250, 300}), 3000);
  EXPECT_GT(ChangedIn(*toys, *popped, {60, 490, 150, 570}), 1500);
  // The doll on the chute, then at its end.
  EXPECT_GT(ChangedIn(*popped, *riding, {420, 250, 600, 560}), 8000);
  EXPECT_GT(ChangedIn(*riding, *landed, {420, 250, 600, 560}), 8000);
  // The teaser over the trampoline, up and then down again.
  EXPECT_GT(ChangedIn(*up, *down, {660, 420, 1060, 620}), 1500);
}

}  // namespace
