// The snow village's second to fourteenth screens: the committed pictures are what the drawing program
// makes, and they meet the first screen and each other without a step in the far hills or a gap in
// the snow.

#include "tools/content_snow_screens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/render/png_codec.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentSnowScreensTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentSnowScreens::Files());
}

engine::PngCodec::Image Load(const std::string& path) {
  std::optional<std::string> bytes = engine::ReadFile(kContent / path);
  EXPECT_TRUE(bytes) << path;
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(bytes.value_or(""));
  EXPECT_TRUE(image) << path;
  return image.value_or(engine::PngCodec::Image{});
}

// The highest row of the column that is no longer sky: where the far snow begins.
int FarSnowTop(const engine::PngCodec::Image& image, int column) {
  for (int y = 0; y < image.height; ++y) {
    const engine::Color32 c = image.pixels[static_cast<size_t>(y) * image.width + column];
    if (c.b > 235 && c.g > 220) return y;
  }
  return image.height;
}

TEST(ContentSnowScreensTest, TheFarHillsRunOnAcrossTheScreensEdges) {
  std::vector<engine::PngCodec::Image> screens;
  for (int n = 1; n <= 14; ++n)
    screens.push_back(Load("Contents/P102Snow/Textures/Bg_P102_" + std::string(n < 10 ? "00" : "0") + std::to_string(n) + ".png"));
  ASSERT_GT(screens[0].width, 0);
  for (size_t i = 1; i < screens.size(); ++i) {
    const engine::PngCodec::Image& left = screens[i - 1];
    const engine::PngCodec::Image& right = screens[i];
    ASSERT_EQ(left.width, right.width) << "screen " << i + 1;
    // A pixel row of 1080 a screen: two rows are 0.02 units, no step a child sees.
    EXPECT_LE(std::abs(FarSnowTop(left, left.width - 1) - FarSnowTop(right, 0)), 2)
        << "screens " << i << " and " << i + 1;
  }
}

}  // namespace
