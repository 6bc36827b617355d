/*
 * Checks the brush kinds by painting short strokes and reading back pixels, counts of changed
 * pixels per region, and the painters' own records. The fixture class sets pen textures, a source
 * picture and a change rate, and a test then picks a kind through the manager. Stroke runs a whole
 * stroke at once; tests that look at the state between two frames call ColorTest, ClickDraw and
 * Drawing themselves.
 */
#include <cmath>

#include "engine/core/random.h"
#include "painting/engine/dotted_image_line_painter.h"
#include "painting/engine/glow_line_painter.h"
#include "painting/engine/image_line_painter.h"
#include "painting/engine/more_line_painter.h"
#include "painting/engine/sequence_image_painter.h"
#include "painting/engine/simple_color_line_painter.h"
#include "painting/engine/spray_painter.h"
#include "painting/engine/tests/painter_fixture.h"

namespace {

using namespace painter_test;
using engine::Rect;
using SkeletonPainter::TexturePainter;

class BrushKindsTest : public PainterTest {
 protected:
  BrushKindsTest() {
    // A fixed seed makes the random picks of pictures, sides and angles repeat from run to run.
    engine::Random::InitState(7);
    // Texture 0 is the line and the core, texture 1 the halo, the rest pictures.
    manager->SetPenTextures({MakeSquare(4, 4, Color32(64, 64, 64, 255)), MakeSquare(2, 2, Color32(255, 255, 0, 255)),
                             MakeSquare(3, 3, Color32(0, 0, 255, 255)), MakeSquare(2, 2, Color32(255, 0, 255, 255))});
    manager->SetSourceTex(MakeSquare(8, 8, Color32(255, 128, 0, 255)));
    manager->SetChangeRate(8);
  }
};

// Every kind paints the red half it was started in, and only that half where it clips.
TEST_F(BrushKindsTest, EveryKindPaintsTheFixture) {
  struct Case {
    PaintTypes kind;
    bool clipped;  // stays inside the touched region
  };
  const Case cases[] = {{PaintTypes::Line, true},           {PaintTypes::GlitterLine, true},
                        {PaintTypes::Scribble, true},       {PaintTypes::SequenceImage, true},
                        {PaintTypes::Bucket, true},         {PaintTypes::Spray, true},
                        {PaintTypes::GlowLine, false},      {PaintTypes::Eraser, false},
                        {PaintTypes::MoreLine, false},      {PaintTypes::SCLine, true},
                        {PaintTypes::SCSpray, true},        {PaintTypes::SCGlowLine, false},
                        {PaintTypes::ImageLine, false},     {PaintTypes::RelatedImageLine, false},
                        {PaintTypes::URImageLine, false},   {PaintTypes::DLImageLine, false},
                        {PaintTypes::DottedImageLine, false}, {PaintTypes::StickerPainter, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    manager->SetPType(c.kind);
    ASSERT_NE(manager->Painter(), nullptr);
    // One manager serves all the kinds in turn, so the canvas is cleared to keep one kind's paint
    // out of the next kind's counts.
    manager->ClearCanvas();
    ASSERT_TRUE(Stroke({At(16, 30), At(22, 30), At(30, 34), At(30, 40)}));
    std::vector<int> changed = ChangedPerRegion();
    EXPECT_GT(changed[1], 0);
    if (c.clipped) {
      EXPECT_EQ(changed[2], 0);
    }
    // Region 0 must stay untouched by every kind, including those that are not clipped.
    EXPECT_EQ(changed[0], 0);
  }
}

TEST_F(BrushKindsTest, TheEraserClearsPaint) {
  Use(PaintTypes::Eraser);
  ASSERT_TRUE(Stroke({At(20, 20), At(26, 20)}));
  // x = 23 lies between the two touch points, so this also shows that the gap between them is
  // filled. The pixel checked next is ten rows away and must keep its paint.
  EXPECT_EQ(Pixel(manager->Rt(), 23, 20), Color32(0, 0, 0, 0));
  EXPECT_EQ(Pixel(manager->Rt(), 23, 30), kWhite);
}

TEST_F(BrushKindsTest, OneColourLinesWalkThroughThePenColoursPerTouchDown) {
  manager->SetPenColors({Color::Red(), Color::Green(), Color::Blue()});
  for (PaintTypes kind : {PaintTypes::SCLine, PaintTypes::SCGlowLine, PaintTypes::SCSpray}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TexturePainter* painter = Use(kind);
    // Four strokes with three colours: the fourth must wrap round to red.
    const Color expected[] = {Color::Red(), Color::Green(), Color::Blue(), Color::Red()};
    for (const Color& c : expected) {
      ASSERT_TRUE(Stroke({At(16, 30), At(20, 30)}));
      EXPECT_EQ(painter->PenColor(), c);
    }
    // After red, green, blue and red the next stroke would be green, so the red expected below can
    // only come from the new list rewinding the index.
    manager->SetPenColors({Color::Red(), Color::Green(), Color::Blue()});  // starts over
    ASSERT_TRUE(Stroke({At(16, 30)}));
    EXPECT_EQ(painter->PenColor(), Color::Red());
  }
}

TEST_F(BrushKindsTest, AGlowHaloIsSixTimesTheStamp) {
  manager->SetPenTextures({MakeSquare(2, 2), MakeSquare(2, 2, Color32(255, 255, 0, 255))});
  manager->SetPenColors({Color::Red()});
  auto* glow = dynamic_cast<SkeletonPainter::GlowLinePainter*>(Use(PaintTypes::GlowLine));
  ASSERT_NE(glow, nullptr);
  // The halo is 6 x 2 = 12 pixels wide around the middle of the core, so it covers pixels 26 to
  // 37; 25 and 38 are the first ones outside.
  manager->ClickDraw(At(31.5f, 31.5f), camera);  // a 2 x 2 core over pixels 31 and 32
  // The halo covers this place too, so white here means that the core was drawn over it.
  EXPECT_EQ(Pixel(manager->Rt(), 32, 32), kWhite);               // the core
  // The halo texture is yellow, so pure red shows that the pen's colour decides what is painted.
  EXPECT_EQ(Pixel(manager->Rt(), 26, 32), Color32(255, 0, 0, 255));  // the halo's edge, 6 left of the core
  EXPECT_EQ(Pixel(manager->Rt(), 25, 32), kWhite);                // past it
  EXPECT_EQ(Pixel(manager->Rt(), 37, 37), Color32(255, 0, 0, 255));
  EXPECT_EQ(Pixel(manager->Rt(), 38, 32), kWhite);
  ASSERT_EQ(glow->LightCache().size(), 1u);
}

TEST_F(BrushKindsTest, TheCoreCacheKeepsTheLastSixSegmentsOfTenStamps) {
  auto* glow = dynamic_cast<SkeletonPainter::GlowLinePainter*>(Use(PaintTypes::GlowLine));
  std::vector<Rect> twelve;
  for (int i = 1; i <= 12; ++i) twelve.emplace_back(static_cast<float>(i), 0, 1, 1);
  glow->AddCache(twelve);
  ASSERT_EQ(glow->LightCache().size(), 1u);
  ASSERT_EQ(glow->LightCache()[0].size(), 10u);
  // Of the stamps at 1 to 12, those at 2 to 11 are kept: the first and the last are dropped, not
  // the first two.
  EXPECT_FLOAT_EQ(glow->LightCache()[0].front().x, 2);
  EXPECT_FLOAT_EQ(glow->LightCache()[0].back().x, 11);
  // Six more segments make seven in all, so the oldest is pushed out and the one at x = 100 moves
  // to the front.
  for (int i = 0; i < 6; ++i) glow->AddCache({Rect(100.0f + i, 0, 1, 1)});
  ASSERT_EQ(glow->LightCache().size(), 6u);
  EXPECT_FLOAT_EQ(glow->LightCache()[0][0].x, 100);
}

TEST_F(BrushKindsTest, ARestingSprayStampsEveryFrameButRecordsOnce) {
  TexturePainter* spray = Use(PaintTypes::Spray);
  // There is no ClickDraw in this test, so the recorded stamp comes from Drawing alone.
  ASSERT_TRUE(manager->ColorTest(At(20, 20), camera));
  for (int frame = 0; frame < 4; ++frame) manager->Drawing(At(20, 20), camera, false);
  EXPECT_EQ(spray->Rects().size(), 1u);
  EXPECT_EQ(Pixel(manager->Rt(), 20, 20), kGreen);
}

TEST_F(BrushKindsTest, TheTripleLineDrawsBesideTheStrokeAndWrapsATwoColourPen) {
  manager->SetPenColors({Color::Red(), Color::Blue()});
  auto* more = dynamic_cast<SkeletonPainter::MoreLinePainter*>(Use(PaintTypes::MoreLine));
  ASSERT_TRUE(manager->ColorTest(At(10, 30), camera));
  manager->ClickDraw(At(10, 30), camera);
  // This call only gives the stroke its starting point; the next one brings the first segment with
  // a direction.
  manager->Drawing(At(10, 30), camera, false);
  manager->Drawing(At(20, 30), camera, false);  // fills the offset points only
  // No region has changed yet, which also shows that the touch-down itself paints nothing for this
  // kind.
  EXPECT_EQ(ChangedPerRegion(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(more->PrevList().size(), 3u);
  manager->Drawing(At(30, 30), camera, false);
  // x = 25 lies on the segment from 20 to 30, the first one that is drawn. The stroke runs level
  // at y = 30, so the side lines are at 50 and 10.
  EXPECT_EQ(Pixel(manager->Rt(), 25, 30), Color32(255, 0, 0, 255));  // line 0
  // Lines 1 and 2, 20 px to either side; line 2 takes colour 0 again.
  EXPECT_EQ(Pixel(manager->Rt(), 25, 50), Color32(0, 0, 255, 255));
  EXPECT_EQ(Pixel(manager->Rt(), 25, 10), Color32(255, 0, 0, 255));
}

TEST_F(BrushKindsTest, AnImageLinePlacesItsFirstPictureAfterTheChangeRate) {
  manager->SetChangeRate(40);
  auto* image = dynamic_cast<SkeletonPainter::ImageLinePainter*>(Use(PaintTypes::ImageLine));
  ASSERT_TRUE(manager->ColorTest(At(2, 30), camera));
  manager->Drawing(At(2, 30), camera, false);
  // Each segment is 15 long, so the distance runs 15, 30, 45 and passes the rate of 40 only on the
  // third.
  for (int segment = 1; segment <= 3; ++segment) {
    manager->Drawing(At(2.0f + 15 * segment, 30), camera, false);
    // PreIndex starts at -1 and pictures are numbered from 1, so a value of 1 or more means that a
    // picture has been picked. Comparing with segment == 3 rejects one that comes too early as
    // well as one that is missing.
    EXPECT_EQ(image->PreIndex() >= 1, segment == 3) << segment;
  }
  // The distance starts again at 1, not 0, once a picture has been placed.
  EXPECT_FLOAT_EQ(image->DragLength(), 1);
}

TEST_F(BrushKindsTest, RelatedPicturesSideByTheirNumber) {
  auto* related = dynamic_cast<SkeletonPainter::RelatedImageLinePainter*>(Use(PaintTypes::RelatedImageLine));
  ASSERT_NE(related, nullptr);
  const Vector3 previous{20, 40, 0}, current{30, 30, 0};  // up and to the right
  for (int i = 1; i <= 4; ++i) {
    // sqrt(200) is the length of the step (10, -10) from previous to current, which CalcImagePos
    // expects to be handed ready-made.
    engine::Vector2 c = related->CalcImagePos(current, previous, static_cast<float>(i), 6, 6, std::sqrt(200.0f));
    // Canvas y grows downwards, so a smaller y means higher up.
    bool upRight = c.x > current.x && c.y < current.y;
    bool downLeft = c.x < current.x && c.y > current.y;
    EXPECT_EQ(upRight, i % 2 == 0) << i;
    EXPECT_EQ(downLeft, i % 2 == 1) << i;
  }
}

TEST_F(BrushKindsTest, DotsFallEveryOtherStepWithDampTwo) {
  manager->SetDrawLerpDamp(2);
  TexturePainter* dotted = Use(PaintTypes::DottedImageLine);
  ASSERT_TRUE(manager->ColorTest(At(2, 30), camera));
  manager->Drawing(At(2, 30), camera, false);
  manager->Drawing(At(42, 30), camera, false);
  std::vector<float> dots;
  // Texture 0 is 4 pixels wide, while pictures are drawn at three times their size, here 6 or 9,
  // so the width tells the dots from the pictures.
  for (const Rect& r : dotted->Rects())
    if (r.width == 4) dots.push_back(r.x);
  // Three dots give at least two gaps to compare; with fewer, the loop below could pass without
  // checking anything.
  ASSERT_GE(dots.size(), 3u);
  for (size_t i = 1; i < dots.size(); ++i) EXPECT_FLOAT_EQ(dots[i] - dots[i - 1], 10);
}

// A picture must differ from the last one; with a single candidate it may repeat rather than
// draw for ever.
TEST_F(BrushKindsTest, ALonePictureMayRepeat) {
  struct Case {
    PaintTypes kind;
    int textures;
  };
  // An image line keeps texture 0 for the line, so two textures leave it one picture to choose
  // from; the sequence kind picks from all textures and needs just one for the same case.
  for (const Case& c : {Case{PaintTypes::ImageLine, 2}, Case{PaintTypes::SequenceImage, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    SkeletonPainter::TextureList textures;
    for (int i = 0; i < c.textures; ++i) textures.emplace_back(MakeSquare(4, 4));
    manager->SetPenTextures(textures);
    // With a rate of 1 every 4 pixel step is long enough for a picture, so the second pick already
    // finds only the index it used last.
    manager->SetChangeRate(1);
    Use(c.kind);
    ASSERT_TRUE(Stroke({At(16, 30), At(20, 30), At(24, 30), At(28, 30)}));
    EXPECT_GT(ChangedPerRegion()[1], 0);
  }
}

TEST_F(BrushKindsTest, TurnedPicturesUseTheirRotationOnlyWhenAsked) {
  auto* sequence = dynamic_cast<SkeletonPainter::SequenceImagePainter*>(Use(PaintTypes::SequenceImage));
  ASSERT_TRUE(Stroke({At(16, 30), At(24, 30)}));
  EXPECT_FLOAT_EQ(sequence->PenMat()->GetFloat("_Angle"), 0);
  EXPECT_FLOAT_EQ(sequence->PenMat()->GetFloat("_TileX"), 1);
  // The same painter is used again, so the change in its material comes from this setting and not
  // from a new pen.
  manager->SetImgRotate(true);
  ASSERT_TRUE(Stroke({At(16, 30), At(24, 30)}));
  EXPECT_NE(sequence->PenMat()->GetFloat("_Angle"), 0);
  // The fixture's pictures are all square, and the diagonal of a square over its side is the
  // square root of 2 whatever its size, so the random pick does not matter.
  EXPECT_NEAR(sequence->PenMat()->GetFloat("_TileX"), std::sqrt(2.0f), 1e-4f);
}

TEST_F(BrushKindsTest, StickersArePlacedOnlyAtTouchDown) {
  TexturePainter* sticker = Use(PaintTypes::StickerPainter);
  // A stroke of one point leaves exactly the touch-down's sticker in the record, the count that
  // the later drags must not change.
  ASSERT_TRUE(Stroke({At(16, 30)}));
  ASSERT_EQ(sticker->Rects().size(), 1u);
  manager->Drawing(At(24, 30), camera, false);
  manager->Drawing(At(28, 30), camera, false);
  EXPECT_EQ(sticker->Rects().size(), 1u);
  // The sticker at x = 16 is too small to reach x = 28, so any paint here would come from the
  // drag.
  EXPECT_EQ(Pixel(manager->Rt(), 28, 30), kWhite);
}

}  // namespace
