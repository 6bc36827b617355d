// The snow village's stage toys as a child plays with them: the shelf turns to its second page,
// its pages sliding behind its posts, the bear cub carried onto the ice stage
// dances under its sparkles, the music box plays until the snow globe is tapped, the yeti roars,
// the face-paint disc paints the girl's face and the skin-colour liquid turns her skin icy blue; on
// the next start the bear still stands on the stage and the girl still wears her one face painting,
// on her own skin, since nothing saved her after the liquid.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/game_run.h"
#include "app/tests/saved_records.h"

namespace {

namespace fs = std::filesystem;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemoFolder = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;
constexpr const char* kBear = "Contents/P102Snow/Prefabs/Objects/Obj_P102_BearCub.prefab";
constexpr const char* kStage = "Contents/P102Snow/Prefabs/Objects/Bu_P102_SnowStage.prefab_P102_-1";
constexpr const char* kGirl = "Contents/P102Snow/Prefabs/Npc/Npc012.prefab_P102_-1";
constexpr const char* kPaintings = "Contents/DressUp/FacePainting/";

// The face paintings saved, each with its holder.
std::vector<std::string> Paintings(const std::vector<Sandbox::SandboxObjectDataPtr>& records) {
  std::vector<std::string> worn;
  for (const Sandbox::SandboxObjectDataPtr& r : records)
    if (r->Path && r->Path->rfind(kPaintings, 0) == 0)
      worn.push_back(r->BelongSlotInfo ? r->BelongSlotInfo->ObjId.value_or("") + " / " +
                                             r->BelongSlotInfo->SlotId.value_or("")
                                       : "");
  return worn;
}

// The pixels near one of the colours in a box of the picture, given from its upper left corner in
// 1280 x 720 screen units.
int PixelsIn(const engine::PngCodec::Image& image, int left, int top, int right, int bottom,
             const std::vector<engine::Color32>& looks) {
  const float s = image.width / 1280.0f;
  int n = 0;
  // The decoded rows run from the bottom up.
  for (int y = static_cast<int>(top * s); y < static_cast<int>(bottom * s); ++y)
    for (int x = static_cast<int>(left * s); x < static_cast<int>(right * s); ++x)
      for (const engine::Color32& look : looks)
        n += game_run::Near(image.pixels[static_cast<size_t>(image.height - 1 - y) * image.width + x], look);
  return n;
}

// The pixels that differ between two pictures in a box, in 1280 x 720 screen units.
int ChangedIn(const engine::PngCodec::Image& a, const engine::PngCodec::Image& b, int left, int top,
              int right, int bottom) {
  const float s = a.width / 1280.0f;
  int n = 0;
  for (int y = static_cast<int>(top * s); y < static_cast<int>(bottom * s); ++y)
    for (int x = static_cast<int>(left * s); x < static_cast<int>(right * s); ++x) {
      const size_t at = static_cast<size_t>(a.height - 1 - y) * a.width + x;
      n += !game_run::Near(a.pixels[at], b.pixels[at]);
    }
  return n;
}

// The notes over the open box.
const std::vector<engine::Color32> kNotes = {{60, 60, 80, 255}};
// Either face painting: pink hearts or blue snowflakes.
const std::vector<engine::Color32> kPaint = {{240, 130, 170, 255}, {110, 165, 210, 255}};
const std::vector<engine::Color32> kRoar = {{120, 40, 60, 255}};
// The girl's skin: her own peach, and the skin-colour liquid's icy blue.
const std::vector<engine::Color32> kPeach = {{255, 218, 188, 255}};
const std::vector<engine::Color32> kIcy = {{182, 220, 255, 255}};

TEST(SnowStageDemoTest, TheBearDancesTheBoxPlaysTheYetiRoarsAndTheGirlIsPaintedAndAllIsThereNextTime) {
  const fs::path home = kScratch / "snow_stage_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run =
      game_run::RunScript(kMossfold, home, home / "shots", kDemoFolder / "snow_stage.script");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"no component type", "no particle template", "CreateObject failed",
                                       "is not dressed", "is null"}));

  const fs::path saves = home / "data/Mossfold/game/ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes";
  const saved_records::Records records = saved_records::Read(saves);
  EXPECT_EQ(saved_records::HolderOf(records, kBear), std::string(kStage) + " / Top");
  EXPECT_EQ(Paintings(records), std::vector<std::string>{std::string(kGirl) + " / FacePainting"});

  // The shelf's second page slides in with the mittens and the small music box on its boards.
  std::optional<engine::PngCodec::Image> first = Picture(home / "shots/first.png");
  std::optional<engine::PngCodec::Image> turned = Picture(home / "shots/shelf_page2.png");
  ASSERT_TRUE(first && turned);
  EXPECT_GT(ChangedIn(*first, *turned, 60, 240, 320, 440), 3000);
  // Halfway through the turn the incoming page's mittens are inside the shelf, and nothing of
  // either page shows past its right post.
  std::optional<engine::PngCodec::Image> turning = Picture(home / "shots/shelf_turning.png");
  ASSERT_TRUE(turning);
  EXPECT_GT(ChangedIn(*first, *turning, 240, 240, 340, 440), 1000);
  EXPECT_LT(ChangedIn(*first, *turning, 362, 240, 520, 480), 50);
  std::optional<engine::PngCodec::Image> toys = Picture(home / "shots/toys.png");
  std::optional<engine::PngCodec::Image> dance = Picture(home / "shots/dance.png");
  std::optional<engine::PngCodec::Image> music = Picture(home / "shots/music_box.png");
  std::optional<engine::PngCodec::Image> globe = Picture(home / "shots/globe.png");
  std::optional<engine::PngCodec::Image> roar = Picture(home / "shots/roar.png");
  std::optional<engine::PngCodec::Image> painted = Picture(home / "shots/face_paint.png");
  ASSERT_TRUE(toys && dance && music && globe && roar && painted);
  // Sparkles over the stage's front, below the dancer, while the bear dances.
  EXPECT_GT(ChangedIn(*toys, *dance, 590, 560, 960, 690), 600);
  // The notes over the box while it plays; none once the globe's tap has silenced it.
  EXPECT_EQ(PixelsIn(*toys, 1080, 540, 1135, 610, kNotes), 0);
  EXPECT_GT(PixelsIn(*music, 1080, 540, 1135, 610, kNotes), 30);
  EXPECT_EQ(PixelsIn(*globe, 1080, 540, 1135, 610, kNotes), 0);
  // The yeti's open mouth.
  EXPECT_EQ(PixelsIn(*toys, 380, 330, 660, 560, kRoar), 0);
  EXPECT_GT(PixelsIn(*roar, 380, 330, 660, 560, kRoar), 50);
  // The painting on the girl's cheeks.
  EXPECT_GT(PixelsIn(*painted, 960, 440, 1160, 525, kPaint), 20);
  // The liquid carried back from the toys turns her skin icy blue; the painting stays on it.
  std::optional<engine::PngCodec::Image> skin = Picture(home / "shots/skin.png");
  ASSERT_TRUE(skin);
  EXPECT_EQ(PixelsIn(*painted, 960, 440, 1160, 525, kIcy), 0);
  EXPECT_GT(PixelsIn(*skin, 960, 440, 1160, 525, kIcy), 2000);
  EXPECT_GT(PixelsIn(*skin, 960, 440, 1160, 525, kPaint), 20);

  // The next start: the bear is still on the stage and the girl wears the same one painting.
  const game_run::GameRun again =
      game_run::RunScript(kMossfold, home, home / "shots_again", kDemoFolder / "snow_stage_again.script");
  ASSERT_EQ(again.status, 0) << again.log;
  const saved_records::Records kept = saved_records::Read(saves);
  EXPECT_EQ(saved_records::HolderOf(kept, kBear), std::string(kStage) + " / Top");
  EXPECT_EQ(Paintings(kept), std::vector<std::string>{std::string(kGirl) + " / FacePainting"});
  std::optional<engine::PngCodec::Image> firstAgain = Picture(home / "shots_again/first_again.png");
  std::optional<engine::PngCodec::Image> stage = Picture(home / "shots_again/toys_again.png");
  ASSERT_TRUE(firstAgain && stage);
  EXPECT_GT(PixelsIn(*firstAgain, 1060, 440, 1280, 525, kPaint), 20);
  // Nothing saved the girl after the liquid touched her, so she has her own skin again.
  EXPECT_EQ(PixelsIn(*firstAgain, 1060, 440, 1280, 525, kIcy), 0);
  EXPECT_GT(PixelsIn(*firstAgain, 1060, 440, 1280, 525, kPeach), 1000);
  EXPECT_GT(ChangedIn(*toys, *stage, 590, 560, 960, 690), 600) << "the bear dances on the stage again";
}

}  // namespace
