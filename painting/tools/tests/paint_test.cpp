/*
 * Drives Paint with strokes given in canvas pixels, which the fixture turns into world points, and
 * reads the draw, temp and canvas textures back. Colour and scratch strokes reach the canvas at
 * RenderTempToCanvas, while erase and scratch-cover already change it during Draw. Other tests
 * cover stamp spacing, pattern order, clearing and resizing, and the return of pooled textures.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "painting/tools/paint.h"

namespace {

using engine::Color;
using engine::Color32;

constexpr int kSize = 64;

// One flat colour throughout, so the expected pixel does not depend on where or how the texture is
// sampled.
engine::Texture2D* Square(int w, int h, Color32 c) {
  auto* t = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
  std::vector<Color32> pixels(static_cast<size_t>(w) * h, c);
  t->SetPixels32(pixels);
  t->Apply();
  return t;
}

// A 64 x 64 canvas at the world origin painted with a 4 x 4 opaque brush.
class PaintTest : public ::testing::Test {
 protected:
  PaintTest() {
    engine::GL::Reset();
    holder = engine::GameObject::Create("Board");
    // The object stays inactive while the component is added and its fields are set, so Paint
    // starts up with the 64 x 64 size and this brush instead of its defaults.
    holder->SetActive(false);
    paint = holder->AddComponent<Paint>();
    paint->canvasWidth = kSize;
    paint->canvasHeight = kSize;
    paint->brushTexture = Square(4, 4, Color32(255, 255, 255, 255));
    holder->SetActive(true);
  }
  ~PaintTest() override { engine::GL::Reset(); }

  // The world point of a canvas pixel position.
  static engine::Vector3 At(float x, float y) { return {(x - kSize / 2) / 100.0f, (y - kSize / 2) / 100.0f, 0}; }
  // Canvas pixel (x right, y up) of a render texture.
  static Color32 Pixel(engine::RenderTexture* rt, int x, int y) {
    // Rows lie one after another: pixel (30, 20) of a 64 wide texture is entry 20 * 64 + 30 =
    // 1310.
    return rt->RawPixels()[static_cast<size_t>(y) * rt->Width() + x];
  }
  // Draws without committing. Afterwards LastStamps holds only the stamps of the last point's
  // Draw, not those of the whole stroke.
  void Stroke(std::initializer_list<std::pair<float, float>> points) {
    for (auto [x, y] : points) paint->Draw(At(x, y));
  }

  // Members are built in this order and destroyed in reverse, so the host outlives the log
  // capture.
  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::GameObject* holder = nullptr;
  Paint* paint = nullptr;
};

TEST_F(PaintTest, StampsAreSpacedAlongTheWholeStroke) {
  // The distance left over carries into the next Draw. Point 0 stamps at 0; going to 10 stamps at
  // 4 and 8 and leaves 2; going to 13 makes that 5, which stamps at 12 and leaves 1.
  paint->drawSpacing = 4;
  std::vector<float> stamps;
  for (float x : {0.0f, 10.0f, 13.0f}) {
    paint->Draw(At(x, 32));
    for (const engine::Vector2& p : paint->LastStamps()) stamps.push_back(p.x);
  }
  ASSERT_EQ(stamps.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(stamps[i], 4.0f * static_cast<float>(i), 1e-3f) << i;
  EXPECT_NEAR(paint->DrawRemainder(), 1.0f, 1e-3f);
  // The same point again adds no stamp.
  paint->Draw(At(13, 32));
  EXPECT_TRUE(paint->LastStamps().empty());
  // The repeated point is not added to the path either: three points, not four.
  EXPECT_EQ(paint->StrokePoints().size(), 3u);
}

// Mended: a spacing of 0 divided by zero; it stamps 1 pixel apart, logged.
TEST_F(PaintTest, ASpacingOfZeroStampsEveryPixel) {
  paint->drawSpacing = 0;
  Stroke({{10, 10}, {13, 10}});
  // The stamps at 11, 12 and 13; the one at 10 belongs to the first Draw.
  EXPECT_EQ(paint->LastStamps().size(), 3u);
  EXPECT_TRUE(log.Contains("drawSpacing 0"));
}

TEST_F(PaintTest, ColourStrokesShowOnTheCanvasAtTheCommit) {
  paint->brushColor = Color(1, 0, 0, 1);
  paint->SetMode(Paint::Mode::Color);
  Stroke({{20, 20}, {40, 20}});
  // (30, 20) lies midway along the stroke, while (30, 40) is far outside the 4 pixel brush and
  // shows that the rest of the canvas is kept.
  EXPECT_EQ(Pixel(paint->TempRenderTexture(), 30, 20), Color32(255, 0, 0, 255));
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 20), Color32(255, 255, 255, 255));  // not yet
  paint->RenderTempToCanvas();
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 20), Color32(255, 0, 0, 255));
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 40), Color32(255, 255, 255, 255));
  // The commit also empties the temp texture, so the next one does not lay the same stroke again.
  EXPECT_EQ(Pixel(paint->TempRenderTexture(), 30, 20).a, 0);
}

TEST_F(PaintTest, EraseTakesThePaintAway) {
  paint->brushColor = Color(1, 1, 1, 1);
  paint->SetMode(Paint::Mode::Erase);
  Stroke({{20, 20}, {40, 20}});
  // No commit comes before this check: erasing acts on the canvas within Draw.
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 20).a, 0);
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 40), Color32(255, 255, 255, 255));
}

TEST_F(PaintTest, ScratchRevealsTheTextureUnderTheStroke) {
  paint->scratchTexture = Square(kSize, kSize, Color32(0, 0, 255, 255));
  // The dark picture has the canvas's own size, so the clear changes the colour but not the
  // dimensions.
  paint->ClearWithTexture(Square(kSize, kSize, Color32(30, 30, 30, 255)), Color(1, 1, 1, 1));
  paint->SetMode(Paint::Mode::Scratch);
  EXPECT_EQ(paint->brushColor, Color(1, 1, 1, 1));  // black became white
  Stroke({{20, 20}, {40, 20}});
  paint->RenderTempToCanvas();
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 20), Color32(0, 0, 255, 255));
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 40), Color32(30, 30, 30, 255));
}

TEST_F(PaintTest, ScratchCoverWipesTheCanvasUnderTheStroke) {
  paint->scratchTexture = Square(kSize, kSize, Color32(0, 0, 255, 255));
  paint->SetMode(Paint::Mode::ScratchCover);
  Stroke({{20, 20}, {40, 20}});
  // Before any commit the canvas is already wiped here, and the blue that will cover it waits in
  // the temp texture.
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 20).a, 0);
  EXPECT_EQ(Pixel(paint->TempRenderTexture(), 30, 20), Color32(0, 0, 255, 255));
}

TEST_F(PaintTest, AStampCentredOutsideTheCanvasIsNotDrawn) {
  paint->brushColor = Color(1, 0, 0, 1);
  // A 4 pixel brush centred at -1 would still reach column 0, so the empty pixel there shows that
  // the centre decides, not the overlap.
  paint->Draw(At(-1, 32));
  EXPECT_EQ(Pixel(paint->DrawRenderTexture(), 0, 32).a, 0);
  paint->Draw(At(0, 32));  // the bound itself is inside
  EXPECT_GT(Pixel(paint->DrawRenderTexture(), 0, 32).a, 0);
}

TEST_F(PaintTest, PatternStampsTakeTheTexturesInTurn) {
  paint->patternTextures = {Square(4, 4, Color32(255, 0, 0, 255)), Square(4, 4, Color32(0, 255, 0, 255)),
                            Square(4, 4, Color32(0, 0, 255, 255))};
  paint->brushColor = Color(1, 1, 1, 1);
  paint->SetMode(Paint::Mode::Pattern);
  std::vector<int> used;
  // With the default spacing of 1, the first Draw stamps at 10 with texture 0, and the second at
  // 11 to 14 with 1, 2, 0 and 1. The index runs on between Draws.
  for (float x : {10.0f, 14.0f}) {
    paint->Draw(At(x, 32));
    used.insert(used.end(), paint->LastPatternIndices().begin(), paint->LastPatternIndices().end());
  }
  EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0, 1}));
  // A stamp covers two pixels to each side of its centre: column 8 is reached only from 10, and
  // column 15 only from 14.
  EXPECT_EQ(Pixel(paint->TempRenderTexture(), 8, 32), Color32(255, 0, 0, 255));  // the first stamp alone
  EXPECT_EQ(Pixel(paint->TempRenderTexture(), 15, 32), Color32(0, 255, 0, 255));  // the last
}

// Mended: a mode outside 0 to 4 drew into whatever target was current; it draws nothing.
TEST_F(PaintTest, AnUnknownModeDrawsNothing) {
  paint->mode = static_cast<Paint::Mode>(7);
  Stroke({{20, 20}, {40, 20}});
  EXPECT_TRUE(log.Contains("no brush mode 7"));
  EXPECT_EQ(Pixel(paint->DrawRenderTexture(), 30, 20).a, 0);
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 20), Color32(255, 255, 255, 255));
}

TEST_F(PaintTest, ClearWithTextureFollowsTheTexturesSize) {
  engine::Texture2D* picture = Square(256, 128, Color32(0, 200, 0, 255));
  paint->ClearWithTexture(picture, Color(1, 1, 1, 1));
  EXPECT_EQ(paint->canvasWidth, 256);
  EXPECT_EQ(paint->GetCanvasRenderTexture()->Height(), 128);
  const engine::Bounds& quad = paint->CanvasMesh()->bounds();
  // 256 and 128 pixels at 100 a unit: the quad is resized together with the textures.
  EXPECT_NEAR(quad.Size().x, 2.56f, 1e-4f);
  EXPECT_NEAR(quad.Size().y, 1.28f, 1e-4f);
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 100, 60), Color32(0, 200, 0, 255));
  // Not following, the texture is stretched over the canvas.
  paint->canvasSizeFollowClearTexture = false;
  // Brings the canvas back to 64 x 64 first, so the next clear has a size to keep.
  paint->ClearWithNewSize(kSize, kSize, Color(1, 1, 1, 1));
  paint->ClearWithTexture(picture, Color(1, 1, 1, 1));
  EXPECT_EQ(paint->GetCanvasRenderTexture()->Width(), kSize);
  // The far corner is green too, so the larger picture spans the whole canvas.
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 63, 63), Color32(0, 200, 0, 255));
}

TEST_F(PaintTest, AChangedModeIsCommittedInTheNextFrame) {
  paint->brushColor = Color(1, 0, 0, 1);
  Stroke({{20, 20}, {40, 20}});
  // Written straight to the field, not through SetMode, so nothing is committed until the step
  // notices the change. The waiting red stroke is then laid down as colour, not used to erase.
  paint->mode = Paint::Mode::Erase;
  host.Step();
  EXPECT_EQ(Pixel(paint->GetCanvasRenderTexture(), 30, 20), Color32(255, 0, 0, 255));
}

// Mended: the pooled textures were never given back.
TEST_F(PaintTest, ThePooledTexturesGoBackAtDestruction) {
  // After the destruction this pointer is only compared as an address, never read through.
  engine::RenderTexture* canvas = paint->GetCanvasRenderTexture();
  engine::Object::DestroyImmediate(holder);
  bool reused = false;
  std::vector<engine::RenderTexture*> taken;
  // Paint holds three render textures and the pool may hand them out in any order, so three are
  // taken, and kept until the end so that no request gets the same one twice.
  for (int i = 0; i < 3; ++i) {
    taken.push_back(engine::RenderTexture::GetTemporary(kSize, kSize, 0, engine::RenderTextureFormat::ARGB32));
    reused = reused || taken.back() == canvas;
  }
  EXPECT_TRUE(reused);
  for (engine::RenderTexture* t : taken) engine::RenderTexture::ReleaseTemporary(t);
}

}  // namespace
