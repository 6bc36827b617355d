// The garden corner as a child sees it: the instant camera drops a photo of the view, the photo
// carried into the frame shows its picture there, and the seagull brings its gift ball, which turns
// into a gift when tapped, the rain ball makes it rain, and an apple and a lemon in the drink
// machine make apple juice. The photo's picture is a PNG file of the garden's photo folder; the
// next start finds the photo in its frame with its picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Changed;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = game_run::DemoScript(kMossfold, "garden");
const fs::path kAgain = game_run::DemoScript(kMossfold, "garden_again");
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

game_run::GameRun Play(const fs::path& home, const fs::path& script, const std::string& shots) {
  game_run::GameRun run = game_run::RunScript(kMossfold, home, home / shots, script);
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "[SkeletonJson]", "no component type", "cannot be read from content",
                                       "cannot be made", "was not written", "no picture for the photo", "没找到主相机"}));
  return run;
}

TEST(GardenDemoTest, ThePhotoShowsInItsFrameTheSeagullBringsAGiftBallAndTheFrameKeepsThePhoto) {
  const fs::path home = game_run::FreshHome(kScratch / "garden_demo");
  const game_run::GameRun first = Play(home, kDemo, "shots");
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_EQ(game_run::PhotoFiles(home, "P004").size(), 1u) << "one photo file";

  std::optional<engine::PngCodec::Image> garden = Picture(home / "shots/garden.png");
  std::optional<engine::PngCodec::Image> photo = Picture(home / "shots/photo.png");
  std::optional<engine::PngCodec::Image> framed = Picture(home / "shots/framed.png");
  std::optional<engine::PngCodec::Image> ball = Picture(home / "shots/gift_ball.png");
  ASSERT_TRUE(garden && photo && framed && ball);
  EXPECT_GT(Changed(*garden, *photo, 250, 560, 390, 660), 40) << "a photo lies at the camera's foot";
  EXPECT_GT(Changed(*photo, *framed, 630, 430, 770, 530), 100) << "the frame's window shows the photo";
  std::optional<engine::PngCodec::Image> gift = Picture(home / "shots/gift.png");
  ASSERT_TRUE(gift);
  EXPECT_GT(Changed(*ball, *gift, 930, 520, 1020, 610), 40) << "the gift ball turned into a gift";

  // The rain ball's rain: blue drops in the garden's sky.
  std::optional<engine::PngCodec::Image> weather = Picture(home / "shots/weather.png");
  ASSERT_TRUE(weather);
  auto drops = [](const engine::PngCodec::Image& image) {
    int n = 0;
    for (float y = 0; y < 300; y += 2)
      for (float x = 500; x < 1200; x += 2) {
        const engine::Color32 c = game_run::AtScreen(image, x, y);
        n += c.b > 180 && c.r < 110 && c.g < 150;
      }
    return n;
  };
  EXPECT_GT(drops(*weather), 20) << "it rains";
  EXPECT_EQ(drops(*gift), 0) << "not before";

  // The apple and the lemon carried into the drink machine: it runs and the juice stands in it.
  std::optional<engine::PngCodec::Image> machine = Picture(home / "shots/machine.png");
  std::optional<engine::PngCodec::Image> drink = Picture(home / "shots/drink.png");
  ASSERT_TRUE(machine && drink);
  EXPECT_GT(Changed(*machine, *drink, 985, 500, 1045, 570), 40) << "the juice in the machine's window";
  EXPECT_NE(first.log.find("FinishedFoodKey:AppleJuice"), std::string::npos);

  // What the run saved: the photo in the frame, the gift ball inside its gift, the beach ball of the
  // store and a new ball on the snow.
  const std::string kObjects = "Contents/P004Garden/Prefabs/Object/";
  for (const std::string& saved :
       {kObjects + "Obj_P004_Photo.prefab_P102_0 in " + kObjects + "Obj_P004_PhotoFrame.prefab_P102_-1 / Container",
        kObjects + "Obj_P004_GiftBall.prefab_P102_-1 in " + kObjects + "Obj_P004_Gift.prefab_P102_0 / Main",
        kObjects + "Obj_P004_BeachBall.prefab_P102_-1 in Contents/P102Snow/Scenes/P102Snow.scene/Ground_P102_001",
        std::string("Contents/P004Garden/Prefabs/SeagullBall/Obj_P004_SeagullBall0"),
        "Contents/P004Garden/Prefabs/DrinkFinal/Food_P004_AppleJuice.prefab_P102_0 in " + kObjects +
            "Obj_P004_DrinkMachine.prefab_P102_-1 / Container"})
    EXPECT_NE(first.log.find(saved), std::string::npos) << saved;

  const game_run::GameRun again = Play(home, kAgain, "again");
  ASSERT_EQ(again.status, 0) << again.log;
  std::optional<engine::PngCodec::Image> restored = Picture(home / "again/again.png");
  ASSERT_TRUE(restored);
  EXPECT_LT(Changed(*framed, *restored, 630, 430, 770, 530), 60) << "the same photo in the frame";
}

}  // namespace
