/*
 * Drives the painter manager directly, without a pen, to pin down what a change of mask, kind or
 * position does to one canvas. A kind is set first, as that builds the painter; Stroke then paints
 * through the manager, and the render textures are read back, either at one pixel or by counting
 * the pixels that differ from the blank colour. Several tests also compare painter or texture
 * references to tell a kept object from a replaced one.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "painting/station/glitter_line_painting.h"
#include "painting/station/line_painting.h"
#include "painting/station/tests/station_fixture.h"

namespace {

using namespace station_test;

TEST_F(StationEngineTest, SettingTheSameMaskAgainReplacesItsReadableCopy) {
  manager->InitPainterType(StationKinds::Line);
  CustomTexturePainting* painter = manager->Painter();
  engine::Ref<engine::Texture2D> first = painter->colorTestTex();
  ASSERT_TRUE(first);
  // The mask is the one already set, so this shows that an equal mask is not skipped: the old copy
  // is destroyed and a new one made.
  manager->SetMaskTex(mask);
  EXPECT_FALSE(first);  // released at once
  ASSERT_NE(painter->colorTestTex(), nullptr);
  // A colour test reads the copy made when the mask was set; it makes none of its own.
  engine::Ref<engine::Texture2D> second = painter->colorTestTex();
  EXPECT_TRUE(painter->ColorTest(World(16, 40)));
  EXPECT_EQ(painter->colorTestTex(), second.Get());
}

TEST_F(StationEngineTest, WithoutAMaskThereIsNoCopyAndNoRegion) {
  manager->InitPainterType(StationKinds::Line);
  manager->SetMaskTex(nullptr);
  EXPECT_EQ(manager->Painter()->colorTestTex(), nullptr);
  EXPECT_FALSE(manager->ColorTest(World(16, 40)));
}

TEST_F(StationEngineTest, AGlitterLineAfterALineKeepsThePicture) {
  manager->SetPType(StationKinds::Line);
  Stroke({World(16, 30), World(20, 30), World(24, 30)});
  const Color32 painted = Pixel(manager->Rt(), 20, 30);
  ASSERT_NE(painted, kWhite);
  // Held as a reference to see the line painter destroyed by the change of kind, while the
  // picture, which belongs to the manager's render texture, stays.
  engine::Ref<CustomTexturePainting> line = manager->Painter();
  manager->SetPType(StationKinds::GlitterLine);
  EXPECT_FALSE(line);
  EXPECT_NE(dynamic_cast<GlitterLinePainting*>(manager->Painter()), nullptr);
  EXPECT_EQ(Pixel(manager->Rt(), 20, 30), painted);
}

TEST_F(StationEngineTest, AKindWithoutAStationPainterKeepsTheLineDrawing) {
  manager->SetPType(StationKinds::Line);
  CustomTexturePainting* line = manager->Painter();
  manager->SetPType(StationKinds::Spray);
  // The stored kind and the painter part ways here: the manager reports Spray while the line
  // painter goes on drawing.
  EXPECT_EQ(manager->PType(), StationKinds::Spray);
  EXPECT_EQ(manager->Painter(), line);
  Stroke({World(16, 30), World(20, 30), World(24, 30)});
  EXPECT_NE(Pixel(manager->Rt(), 20, 30), kWhite);
}

TEST_F(StationEngineTest, KindsOutsideTheListAreLoggedAndChangeNothing) {
  manager->SetPType(StationKinds::Line);
  CustomTexturePainting* line = manager->Painter();
  // 0 and -1 fail the lower bound in SetPType and 19 the upper one.
  for (int value : {0, -1, 19}) {
    SCOPED_TRACE(value);
    log.Clear();
    manager->SetPType(static_cast<StationKinds>(value));
    EXPECT_TRUE(log.Contains("no painter for the paint kind " + std::to_string(value)));
    EXPECT_EQ(manager->PType(), StationKinds::Line);
    EXPECT_EQ(manager->Painter(), line);
  }
  host.Step();
  EXPECT_TRUE(canvas->ActiveSelf());
}

TEST_F(StationEngineTest, OnlyTheGlitterStrokeMarksTheParticleMask) {
  // Switched on for the three kinds alike, so a difference in the particle mask comes from the
  // painter. The line leaves the mask black; the glitter line and the scribble mark it.
  manager->SetDrawParticle(true);
  struct Case {
    StationKinds kind;
    bool marks;
  };
  for (const Case c : {Case{StationKinds::Line, false}, Case{StationKinds::GlitterLine, true},
                       Case{StationKinds::Scribble, true}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    manager->SetPType(c.kind);
    // Without this the marks of the glitter line would still be there when the scribble is
    // counted.
    manager->ClearCanvas();
    Stroke({World(16, 30), World(20, 30), World(24, 30)});
    // The picture has to change for each kind, so an unmarked particle mask cannot be put down to
    // a stroke that painted nothing.
    EXPECT_NE(Changed(manager->Rt(), kWhite), 0);
    EXPECT_EQ(Changed(manager->PMRt(), Color32(0, 0, 0, 255)) > 0, c.marks);
  }
}

TEST_F(StationEngineTest, APositionOffTheQuadPaintsNothing) {
  manager->SetPType(StationKinds::Line);
  const Vector3 off{1.0f, 0, 0};  // a unit to the right: 100 pixels past the middle
  EXPECT_FALSE(manager->ColorTest(off));
  // Two positions are sent, so that a stroke begun by the first would have a stretch to paint at
  // the second.
  manager->Drawing(off, false);
  manager->Drawing(Vector3{1.1f, 0, 0}, false);
  manager->EndDraw();
  EXPECT_EQ(Changed(manager->Rt(), kWhite), 0);
}

TEST_F(StationEngineTest, TheCanvasUsesTheLightShaderAndNamesItsQuad) {
  manager->SetPType(StationKinds::Line);
  EXPECT_EQ(manager->CanvasMat()->GetShader()->Name(), "Painter/Canvas Particle Shader Light");
  EXPECT_EQ(canvas->GetComponent<engine::MeshFilter>()->mesh()->Name(), "CustomTexturePainting");
}

}  // namespace

namespace {

using namespace station_test;

TEST_F(StationEngineTest, ACopiedCanvasKeepsItsTemplatesSettings) {
  // Set on the original before it is copied and not on the copy, so the copy can have these values
  // only by taking them over.
  manager->SetSortingOrder(31);
  manager->SetCanvasColor(Color(1, 1, 1, 0));
  manager->SetBrushScale(0.5f);
  engine::GameObject* copy = engine::Object::Instantiate(canvas);
  auto* copied = copy->GetComponent<CustomTexturePaintingManager>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->SortingOrder(), 31);
  EXPECT_EQ(copied->CanvasColor(), Color(1, 1, 1, 0));
  EXPECT_EQ(copied->CanvasSize(), engine::Vector2(kSize, kSize));
  EXPECT_FLOAT_EQ(copied->BrushScale(), 0.5f);
}

}  // namespace
