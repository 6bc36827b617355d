/*
 * Drives single painters through the manager and checks what reaches the canvas. A touch first
 * goes through the colour test, which picks the reference region from the mask, and the stamps
 * that follow are clipped by that choice. The tests read the paint texture, the particle mask and
 * the painter's list of stamp rectangles. Since choosing the current kind again keeps its painter,
 * several loops switch to another kind to get a fresh one.
 */
#include "painting/engine/texture_painter.h"

#include "painting/engine/line_painter.h"
#include "painting/engine/tests/painter_fixture.h"

namespace {

using namespace painter_test;
using engine::Rect;
using SkeletonPainter::IgnoreReferenceColorType;
using SkeletonPainter::TexturePainter;

// The clip pass with the reference colour picked in the red half: the stroke from the clear
// corner across red into blue reaches only what the mode lets through.
TEST_F(PainterTest, TheClipModeDecidesWhichRegionsAStrokeReaches) {
  // The clip mode and whether each region may show paint after the stroke.
  struct Case {
    IgnoreReferenceColorType mode;
    bool corner, red, blue;
  };
  const Case cases[] = {{IgnoreReferenceColorType::Off, false, true, false},
                        {IgnoreReferenceColorType::IgnoreColor, false, true, true},
                        {IgnoreReferenceColorType::IgnoreAll, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    manager->SetIgnoreReferenceColor(c.mode);
    Use(PaintTypes::Line);
    manager->ClearCanvas();
    // Passed separately because the stroke starts at (2, 2), in the clear corner, where the colour
    // test finds no region and the stroke would be refused.
    Vector3 reference = At(16, 40);
    ASSERT_TRUE(Stroke({At(2, 2), At(60, 60)}, &reference));
    std::vector<int> changed = ChangedPerRegion();
    EXPECT_EQ(changed[0] > 0, c.corner);
    EXPECT_EQ(changed[1] > 0, c.red);
    EXPECT_EQ(changed[2] > 0, c.blue);
    EXPECT_EQ(Pixel(manager->Rt(), 20, 20), kGreen);
    manager->SetPType(PaintTypes::Bucket);  // the next Line is a fresh painter
  }
}

TEST_F(PainterTest, TheBucketFillsTheTouchedHalf) {
  Use(PaintTypes::Bucket);
  manager->SetPenTextures({});  // the fill needs no pen texture...
  ASSERT_FALSE(manager->ColorTest(At(16, 40), camera));  // ...though the colour test does
  manager->SetPenTextures({MakeSquare(4, 4)});
  // This touch picks the blue half as reference. The pen textures can be removed afterwards
  // because the fill relies on the region already picked.
  ASSERT_TRUE(manager->ColorTest(At(50, 40), camera));
  manager->SetPenTextures({});
  manager->ClickDraw(At(1, 1), camera);  // wherever the touch is
  std::vector<int> changed = ChangedPerRegion();
  EXPECT_EQ(changed[0], 0);
  EXPECT_EQ(changed[1], 0);
  // Every pixel of the blue half, 32 * 64 = 2048, and none in the other regions.
  EXPECT_EQ(changed[2], kSize / 2 * kSize);
  EXPECT_EQ(Pixel(manager->PMRt(), 50, 40), Color32(0, 0, 0, 255));

  // The fill above left the particle mask black. With particles on, the next draw marks the
  // touched half red there and leaves the other half black.
  manager->SetDrawParticle(true);
  manager->Drawing(At(1, 1), camera, false);
  EXPECT_EQ(Pixel(manager->PMRt(), 50, 40), Color32(255, 0, 0, 255));
  EXPECT_EQ(Pixel(manager->PMRt(), 10, 40), Color32(0, 0, 0, 255));
}

TEST_F(PainterTest, ARegionNeedsAMaskAlphaAboveOneTenth) {
  struct Case {
    const char* what;
    uint8_t leftAlpha, rightAlpha;
    float x;  // canvas x of the touch: 32 reads halfway between the halves
    bool region;
  };
  // The limit is exclusive: 25/255 is about 0.098 and fails, 26/255 is about 0.102 and passes. At
  // x = 31.5 the read falls midway between columns 31 and 32, so alphas 0 and 51 average 25.5/255
  // = 0.1, which fails, while 51 on both sides gives 0.2.
  const Case cases[] = {{"alpha 25/255", 25, 25, 16, false},
                        {"alpha 26/255", 26, 26, 16, true},
                        {"a bilinear read of exactly 0.1", 0, 51, 31.5f, false},
                        {"a bilinear read of 0.2", 51, 51, 31.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Texture2D* m = MakePicture(kSize, kSize, [&c](int x, int) {
      return Color32(255, 0, 0, x < kSize / 2 ? c.leftAlpha : c.rightAlpha);
    });
    manager->SetMaskTex(m);
    manager->SetPType(PaintTypes::Line);
    EXPECT_EQ(manager->ColorTest(At(c.x, 40), camera), c.region);
    // Leaves Line, so the next case starts with a new painter and its own mask.
    manager->SetPType(PaintTypes::Bucket);
  }
}

TEST_F(PainterTest, TouchesOutsideTheCanvasAreRejected) {
  TexturePainter* painter = Use(PaintTypes::Line);
  // u = 1 is past the canvas; u = 0 is on it.
  EXPECT_FALSE(painter->ColorTest({kSize, 32, 0}, camera));
  // The accepted touch also gives the painter a valid reference, so it is the position alone that
  // keeps the stamp below off the canvas.
  EXPECT_TRUE(painter->ColorTest({0, 32, 0}, camera));
  painter->ClickDraw({kSize, 32, 0}, camera);
  EXPECT_EQ(ChangedPerRegion(), (std::vector<int>{0, 0, 0}));
  // Without a mask there is no region to paint in.
  manager->SetMaskTex(nullptr);
  manager->SetPType(PaintTypes::Bucket);
  EXPECT_FALSE(manager->ColorTest(At(16, 40), camera));
}

TEST_F(PainterTest, RectanglesThatShareOnlyAnEdgeDoNotIntersect) {
  const Rect canvas(0, 0, 64, 64);
  struct Case {
    Rect stamp;
    bool on;
  };
  // The first stamp ends at -4 + 4 = 0, right on the canvas edge, and does not count; moved by one
  // it overlaps by a pixel. A stamp starting at 64 only touches the far edge, while one at 63
  // still covers the last pixel.
  const Case cases[] = {{Rect(-4, 10, 4, 4), false}, {Rect(-3, 10, 4, 4), true}, {Rect(64, 10, 4, 4), false},
                        {Rect(10, -4, 4, 4), false}, {Rect(63, 63, 4, 4), true}};
  for (const Case& c : cases) EXPECT_EQ(TexturePainter::Intersect(c.stamp, canvas), c.on) << c.stamp.x;
}

TEST_F(PainterTest, AStrokeSegmentPlacesStampsAFractionOfTheStampApart) {
  // The spacing follows the shorter side of the stamp: 0.02 * 32 = 0.64 pixels. A 10 pixel segment
  // holds 10 / 0.64 = 15.6 steps, which makes 16 stamps at offsets 0 to 9.6.
  manager->SetPenTextures({MakeSquare(64, 32)});
  manager->SetDrawLerpDamp(0.02f);
  TexturePainter* painter = Use(PaintTypes::Line);
  painter->Drawing(At(10, 30), camera, false);
  EXPECT_TRUE(painter->Rects().empty());
  EXPECT_EQ(ChangedPerRegion(), (std::vector<int>{0, 0, 0}));  // the first call only starts the stroke
  painter->Drawing(At(20, 30), camera, false);
  ASSERT_EQ(painter->Rects().size(), 16u);  // 10 px at 0.64 px
  // Stamps are centred on the point: the pixel centre 10.5 less half of the 64 pixel width.
  EXPECT_FLOAT_EQ(painter->Rects()[0].x, 10.5f - 32);
  EXPECT_FLOAT_EQ(painter->Rects()[0].width, 64);
  EXPECT_FLOAT_EQ(painter->Rects()[0].height, 32);
  EXPECT_NEAR(painter->Rects()[1].x - painter->Rects()[0].x, 0.64f, 1e-4f);
  // The same point again draws nothing more.
  painter->Drawing(At(20, 30), camera, false);
  EXPECT_EQ(painter->Rects().size(), 16u);
}

TEST_F(PainterTest, PainterParametersAreKeptInTheirRanges) {
  struct Case {
    float scale, keptScale, damp, keptDamp;
  };
  // Scale is held within 0.1 to 5 and damp within 0.01 to 2; the last case lies inside both ranges
  // and passes unchanged.
  const Case cases[] = {{7, 5, 3, 2}, {0.05f, 0.1f, 0.001f, 0.01f}, {1, 1, 0.5f, 0.5f}};
  TexturePainter* painter = Use(PaintTypes::Line);
  for (const Case& c : cases) {
    // The painter already exists, so the setters have to reach it and not just store values for
    // the next one.
    manager->SetBrushScale(c.scale);
    manager->SetDrawLerpDamp(c.damp);
    EXPECT_FLOAT_EQ(painter->BrushScale(), c.keptScale);
    EXPECT_FLOAT_EQ(painter->DrawLerpDamp(), c.keptDamp);
    EXPECT_FLOAT_EQ(manager->BrushScale(), c.scale);  // the manager keeps what it was given
  }
}

TEST_F(PainterTest, APictureSurvivesAChangeOfBrushAndANewCanvasStartsClear) {
  Use(PaintTypes::Line);
  EXPECT_EQ(Pixel(manager->Rt(), 30, 30), kWhite);
  EXPECT_EQ(Pixel(manager->PMRt(), 30, 30), Color32(0, 0, 0, 255));
  // Kept to compare identity: the next painter must take over these very objects, not equal
  // copies.
  engine::RenderTexture* rt = manager->Rt();
  engine::Material* canvasMat = manager->CanvasMat();
  ASSERT_TRUE(Stroke({At(20, 20), At(24, 24)}));
  manager->SetPType(PaintTypes::Spray);
  EXPECT_EQ(manager->Rt(), rt);
  EXPECT_EQ(manager->CanvasMat(), canvasMat);
  EXPECT_EQ(Pixel(manager->Rt(), 22, 22), kGreen);
  // The replaced painter must be gone from the canvas object, not merely idle.
  EXPECT_EQ(canvas->GetComponents<TexturePainter>().size(), 1u);
}

TEST_F(PainterTest, TheColourTestKeepsOneCopyOfTheMask) {
  Use(PaintTypes::Line);
  ASSERT_TRUE(manager->ColorTest(At(16, 40), camera));
  // Counted after the first test, which has already made the mask copy; five more tests must add
  // nothing.
  size_t assets = engine::AssetStore::Count();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(manager->ColorTest(At(50, 40), camera));
  EXPECT_EQ(engine::AssetStore::Count(), assets);
}

TEST_F(PainterTest, APastedPictureKeepsItsOwnSizeAndLeavesTheParticleMask) {
  // A brush scale of 3 would turn the 10 x 6 photo into 30 x 18, so the sizes below show that
  // pasting ignores it.
  manager->SetBrushScale(3);
  manager->SetSourceTex(MakeSquare(2, 2));
  Use(PaintTypes::Line);
  engine::Texture2D* photo = MakeSquare(10, 6, Color32(0, 0, 255, 255));
  manager->ClickDraw(At(30, 30), photo, camera);
  TexturePainter* painter = manager->Painter();
  ASSERT_EQ(painter->Rects().size(), 1u);
  EXPECT_FLOAT_EQ(painter->Rects()[0].width, 10);
  EXPECT_FLOAT_EQ(painter->Rects()[0].height, 6);
  EXPECT_EQ(Pixel(manager->Rt(), 30, 30), Color32(0, 0, 255, 255));  // its own colours, no clip
  // Centred on 30.5, the 6 pixel high photo covers rows 27.5 to 33.5, so row 34 stays white.
  EXPECT_EQ(Pixel(manager->Rt(), 30, 34), kWhite);
  EXPECT_EQ(Pixel(manager->PMRt(), 30, 30), Color32(0, 0, 0, 255));
  EXPECT_EQ(painter->SourceTex()->Width(), 2);  // the pen's source picture is back
}

TEST_F(PainterTest, TheLineCyclesColoursPerStamp) {
  manager->SetPenColors({Color::Red(), Color::Blue()});
  manager->SetChangeRate(1);
  auto* line = dynamic_cast<SkeletonPainter::LinePainter*>(Use(PaintTypes::Line));
  ASSERT_NE(line, nullptr);
  // Sets the frame time to 0.3. Each stamp adds it, giving 0.3, 0.6, 0.9 and 1.2, so the fourth
  // passes the change rate of 1, moves to the next colour and resets the timer.
  host.Step(1, 0.3f);
  for (int stamp = 1; stamp <= 4; ++stamp) {
    line->UpdateDrawingSate(line->PenMat(), Rect(0, 0, 1, 1));
    EXPECT_EQ(line->ColorfulIndex(), stamp < 4 ? 0 : 1) << stamp;
  }
  EXPECT_FLOAT_EQ(line->ColorfulTime(), 0);
  // One colour never changes.
  manager->SetPenColors({Color::Red()});
  line->UpdateDrawingSate(line->PenMat(), Rect(0, 0, 1, 1));
  EXPECT_EQ(line->PenColor(), Color::Red());
}

}  // namespace
