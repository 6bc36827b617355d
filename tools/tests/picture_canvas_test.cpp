#include "tools/picture_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/png_codec.h"

namespace {

using engine::Color32;

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kRed(255, 0, 0, 255);
constexpr Color32 kBlue(0, 0, 255, 255);

TEST(PictureCanvasTest, AShapeFillsWhatItCoversAndLeavesTheRestClear) {
  PictureCanvas canvas(8, 8);
  canvas.Rect(1, 1, 3, 3, kRed);
  canvas.Ellipse(6, 6, 1.5f, 1.5f, kBlue);
  canvas.Triangle(0, 8, 0, 5, 3, 8, kBlue);
  struct Case {
    int x, y;
    Color32 colour;
  };
  const Case cases[] = {
      {1, 1, kRed},   {2, 2, kRed},   {3, 2, kClear},  // edges on pixel borders stay sharp
      {0, 0, kClear}, {6, 6, kBlue},  {5, 5, kBlue},  {7, 7, kClear},  // the corner lies outside the circle
      {0, 7, kBlue},  {4, 4, kClear}, {3, 0, kClear},
  };
  for (const Case& c : cases) EXPECT_EQ(canvas.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

// A pixel an edge crosses takes the part of the colour the shape covers of it.
TEST(PictureCanvasTest, EdgesThatCrossAPixelGiveItAPartOfTheColour) {
  PictureCanvas canvas(8, 8);
  canvas.Rect(1, 1, 3.4f, 3, kRed);
  EXPECT_NEAR(canvas.Pixel(3, 1).a, 0.4 * 255, 2);
  EXPECT_EQ(canvas.Pixel(3, 1).r, 255);  // the colour itself, only less of it

  // Over an opaque picture the pixel mixes the two colours.
  PictureCanvas over(8, 8);
  over.Fill(kBlue);
  over.Rect(1, 1, 3.5f, 3, kRed);
  const Color32 mixed = over.Pixel(3, 1);
  EXPECT_EQ(mixed.a, 255);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 128, 2);
}

// The rim of a large circle: between the circle's colour and the background's lies a ring about a
// pixel wide of colours between the two, all the way round; inside and outside are flat.
TEST(PictureCanvasTest, ACirclesRimFadesThroughIntermediateColours) {
  const Color32 sky(168, 214, 242, 255);
  const Color32 green(96, 186, 110, 255);
  PictureCanvas canvas(100, 100, 3.0f);
  ASSERT_EQ(canvas.PixelWidth(), 300);
  canvas.Fill(sky);
  canvas.Ellipse(50.1f, 49.8f, 40, 40, green);
  int between = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) {
      const Color32 p = canvas.Pixel(x, y);
      ASSERT_EQ(p.a, 255);
      if (p == sky || p == green) continue;
      ++between;
      const float distance = std::hypot(x + 0.5f - 150.3f, y + 0.5f - 149.4f);
      EXPECT_NEAR(distance, 120, 1.0f) << x << "," << y << " is not on the rim";
      EXPECT_TRUE(p.r >= green.r && p.r <= sky.r && p.g >= green.g && p.g <= sky.g && p.b >= green.b &&
                  p.b <= sky.b)
          << x << "," << y;
    }
  // The rim is some 754 pixels round: most of its pixels are cut by it.
  EXPECT_GT(between, 500);
  EXPECT_LT(between, 1600);
  EXPECT_EQ(canvas.Pixel(150, 150), green);
  EXPECT_EQ(canvas.Pixel(5, 150), sky);
}

TEST(PictureCanvasTest, TheScaleDrawsTheSameShapesWithMorePixels) {
  PictureCanvas small(10, 10), large(10, 10, 3.0f);
  for (PictureCanvas* c : {&small, &large}) {
    c->Rect(2, 2, 6, 4, kRed);
    c->Triangle(0, 10, 0, 6, 4, 10, kBlue);
  }
  EXPECT_EQ(large.Width(), 10);
  EXPECT_EQ(large.PixelHeight(), 30);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      // Each pixel of the small canvas is the middle one of a 3 x 3 block of the large one, where
      // no edge passes but the triangle's slanted one.
      const Color32 s = small.Pixel(x, y), l = large.Pixel(3 * x + 1, 3 * y + 1);
      if (s.a == 255 || s.a == 0) {
        EXPECT_EQ(s, l) << x << "," << y;
      }
    }
}

TEST(PictureCanvasTest, ABarIsOneShapeWithoutASeamAlongIt) {
  PictureCanvas canvas(20, 20);
  canvas.Bar(2, 2, 18, 18, 4, kRed);
  for (int i = 4; i < 16; ++i) EXPECT_EQ(canvas.Pixel(i, i), kRed) << i;
  EXPECT_EQ(canvas.Pixel(18, 2), kClear);
  EXPECT_EQ(canvas.Pixel(0, 0), kClear);  // the ends are cut square, not drawn past the points
}

TEST(PictureCanvasTest, ShapesOutsideTheCanvasAreClipped) {
  PictureCanvas canvas(4, 4);
  canvas.Rect(-10, -10, 2, 20, kRed);
  canvas.Ellipse(100, 100, 5, 5, kBlue);
  canvas.Triangle(1, 1, 2, 2, 3, 3, kBlue);  // no area: nothing
  EXPECT_EQ(canvas.Pixel(0, 3), kRed);
  EXPECT_EQ(canvas.Pixel(2, 0), kClear);
  EXPECT_EQ(canvas.Pixel(2, 2), kClear);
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
