#include "tools/picture_canvas.h"

#include <gtest/gtest.h>

#include "engine/render/png_codec.h"

namespace {

using engine::Color32;

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kRed(255, 0, 0, 255);
constexpr Color32 kBlue(0, 0, 255, 255);

TEST(PictureCanvasTest, AShapeCoversThePixelsWhoseCentresItHolds) {
  PictureCanvas canvas(8, 8);
  canvas.Rect(1, 1, 3.4f, 3, kRed);
  canvas.Ellipse(6, 6, 1.5f, 1.5f, kBlue);
  canvas.Triangle(0, 8, 0, 5, 3, 8, kBlue);
  struct Case {
    int x, y;
    Color32 colour;
  };
  const Case cases[] = {
      {1, 1, kRed},   {2, 2, kRed},   {3, 2, kClear},  // the centre 3.5 is past the right edge 3.4
      {2, 3, kClear}, {0, 0, kClear}, {6, 6, kBlue},
      {5, 5, kBlue},  {4, 6, kClear}, {7, 7, kClear},  // the corner's centre lies outside the circle
      {0, 7, kBlue},  {1, 6, kBlue},                   // a centre on an edge counts as inside
      {2, 5, kClear},
  };
  for (const Case& c : cases) EXPECT_EQ(canvas.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST(PictureCanvasTest, ShapesOutsideTheCanvasAreClipped) {
  PictureCanvas canvas(4, 4);
  canvas.Rect(-10, -10, 2, 20, kRed);
  canvas.Ellipse(100, 100, 5, 5, kBlue);
  EXPECT_EQ(canvas.Pixel(0, 3), kRed);
  EXPECT_EQ(canvas.Pixel(2, 0), kClear);
}

TEST(PictureCanvasTest, TranslucentPaintBlendsOverWhatIsThere) {
  PictureCanvas canvas(2, 1);
  canvas.Fill(kBlue);
  canvas.Rect(0, 0, 1, 1, Color32(255, 0, 0, 128));
  const Color32 mixed = canvas.Pixel(0, 0);
  EXPECT_EQ(mixed.a, 255);
  EXPECT_NEAR(mixed.r, 128, 1);
  EXPECT_NEAR(mixed.b, 127, 1);
  EXPECT_EQ(canvas.Pixel(1, 0), kBlue);
}

TEST(PictureCanvasTest, ThePngKeepsTheTopRowOnTop) {
  PictureCanvas canvas(3, 2);
  canvas.Rect(0, 0, 3, 1, kRed);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(canvas.ToPng());
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 3);
  ASSERT_EQ(image->height, 2);
  // The codec's rows run bottom-up: the canvas's top row is the image's last.
  EXPECT_EQ(image->pixels[3], kRed);
  EXPECT_EQ(image->pixels[0], kClear);
}

}  // namespace
