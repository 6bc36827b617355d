// The snow village's second and third screens: the committed pictures are what the drawing program
// makes, and they meet the first screen and each other without a step in the far hills or a gap in
// the snow.

#include "tools/content_snow_screens.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
  const auto first = Load("Contents/P102Snow/Textures/Bg_P102_001.png");
  const auto second = Load("Contents/P102Snow/Textures/Bg_P102_002.png");
  const auto third = Load("Contents/P102Snow/Textures/Bg_P102_003.png");
  ASSERT_EQ(first.width, second.width);
  ASSERT_GT(first.width, 0);
  // A pixel row of 1080 a screen: two rows are 0.02 units, no step a child sees.
  EXPECT_LE(std::abs(FarSnowTop(first, first.width - 1) - FarSnowTop(second, 0)), 2);
  EXPECT_LE(std::abs(FarSnowTop(second, second.width - 1) - FarSnowTop(third, 0)), 2);
}

}  // namespace
