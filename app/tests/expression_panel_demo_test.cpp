// The expression panel as a child sees it: in the snow village the smiling button opens a strip of
// faces; the angry face dragged onto the girl's face makes her frown, and the face flies back into
// the strip. Her face is saved with her: a second run shows her angry from the start.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/expression_panel.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The red of her open, laughing mouth, counted over the box around her mouth (screen pixels of
// the recorded 1280 x 720 screen): about 200 while she laughs, under half of that once she frowns
// (her reddened cheeks count a few).
int LaughingMouth(const engine::PngCodec::Image& image) {
  int red = 0;
  for (int y = 495; y < 530; ++y)
    for (int x = 1180; x < 1220; ++x) {
      const engine::Color32 c = AtScreen(image, static_cast<float>(x), static_cast<float>(y));
      if (c.r > 180 && c.g < 120 && c.b < 130) ++red;
    }
  return red;
}

bool IsAngryIcon(engine::Color32 c) { return c.r > 230 && c.g > 100 && c.g < 150 && c.b < 120; }

struct Shots {
  std::optional<engine::PngCodec::Image> before, open, onFace, after;
};

Shots Play(const fs::path& home, const std::string& run) {
  const game_run::GameRun played = game_run::RunScript(kMossfold, home, home / run, kDemo);
  EXPECT_EQ(played.status, 0) << played.log;
  EXPECT_EQ(played.log.find("reference '"), std::string::npos) << "the panel's references all resolve";
  return {Picture(home / run / "face_before.png"), Picture(home / run / "panel_open.png"),
          Picture(home / run / "on_face.png"), Picture(home / run / "face_after.png")};
}

TEST(ExpressionPanelDemoTest, TheAngryFaceDraggedOntoTheGirlStaysWithHerInTheNextRun) {
  const fs::path home = kScratch / "expression_panel_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");

  const Shots first = Play(home, "first");
  ASSERT_TRUE(first.before && first.open && first.onFace && first.after);
  EXPECT_GT(LaughingMouth(*first.before), 120) << "she laughs at the start of a fresh run";
  // The strip is open with the angry face in its second slot, then that face is on hers.
  EXPECT_TRUE(IsAngryIcon(AtScreen(*first.open, 628, 250)));
  EXPECT_TRUE(IsAngryIcon(AtScreen(*first.onFace, 1200, 470)));
  EXPECT_LT(LaughingMouth(*first.after), 90) << "she frowns once the face touched hers";
  EXPECT_TRUE(IsAngryIcon(AtScreen(*first.after, 628, 250))) << "the face flew back into its slot";

  const Shots second = Play(home, "second");
  ASSERT_TRUE(second.before);
  EXPECT_LT(LaughingMouth(*second.before), 90) << "the next run shows her angry from the start";
}

}  // namespace
