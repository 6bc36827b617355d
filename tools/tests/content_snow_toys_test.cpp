// The snow village's toys as the drawing program makes them: the committed files are its output,
// and the cannon's state machine re-arms it when the firing state is left.

#include "tools/content_snow_toys.h"

#include <gtest/gtest.h>

#include "engine/core/json_fields.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentSnowToysTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentSnowToys::Files());
}

TEST(ContentSnowToysTest, TheFiringStateReArmsTheCannonAndEveryBalloonPops) {
  int balloons = 0;
  for (const auto& [path, bytes] : ContentSnowToys::Files()) {
    if (path == ContentSnowToys::kCannonAnimatorPath) {
      const engine::Json states = engine::Json::parse(bytes)["layers"][0]["states"];
      ASSERT_EQ(states.size(), 2u);
      EXPECT_EQ(states[1]["name"], "aniClick");
      EXPECT_EQ(states[1]["behaviours"][0]["type"], "CannonClickAnimationBehaviour");
      EXPECT_EQ(states[0]["transitions"][0]["conditions"][0]["parameter"], "ClickTrigger");
    }
    if (path.find("Prefabs/Object/CannonBalloon_P102_") != std::string::npos) {
      ++balloons;
      EXPECT_NE(bytes.find("CannonBalloonCustomAction"), std::string::npos) << path;
    }
  }
  EXPECT_EQ(balloons, 6);
}

}  // namespace
