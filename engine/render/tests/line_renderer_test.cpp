/*
 * Builds line strips from known points and compares them with worked-out positions, then draws one
 * line over a sprite and reads pixels. MakeLine sets equal start and end widths, so half of that
 * width lies on either side of the line. The geometry tests need no Draw: BuildStrip, WidthAt and
 * bounds answer from the line's current settings.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/tests/draw_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::LineRenderer;
using engine::Vector3;
using namespace render_test;

class LineRendererTest : public DrawTest {
 protected:
  LineRenderer* MakeLine(std::vector<Vector3> points, float width) {
    auto* line = GameObject::Create("Hose")->AddComponent<LineRenderer>();
    line->SetPositions(points);
    line->SetStartWidth(width);
    line->SetEndWidth(width);
    return line;
  }
};

TEST_F(LineRendererTest, TheStripWidensEachPointAcrossTheLine) {
  LineRenderer* line = MakeLine({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 0.5f);
  const LineRenderer::Strip strip = line->BuildStrip();
  // Three points give a pair of vertices each, and two segments of two triangles give the 12
  // indices below.
  ASSERT_EQ(strip.vertices.size(), 6u);
  EXPECT_EQ(strip.vertices[0], Vector3(0, 0.25f, 0));
  EXPECT_EQ(strip.vertices[1], Vector3(0, -0.25f, 0));
  EXPECT_EQ(strip.vertices[5], Vector3(4, -0.25f, 0));
  EXPECT_EQ(strip.triangles.size(), 12u);
  EXPECT_FLOAT_EQ(strip.uv[2].x, 0.5f);
}

TEST_F(LineRendererTest, TheWidthCurveIsLinearBetweenItsKeysAndFlatPastThem) {
  LineRenderer* line = MakeLine({{0, 0, 0}, {1, 0, 0}}, 1.0f);
  line->SetWidthCurve({{0.5f, 2.0f}, {0.25f, 1.0f}});  // sorted by time
  line->SetWidthMultiplier(0.5f);
  struct Case {
    float t;
    float width;
  };
  // Sorted, the keys are 1 at 0.25 and 2 at 0.5, and the multiplier halves them. Time 0.375 is
  // midway: 1.5 * 0.5 = 0.75.
  for (const Case& c : {Case{0.0f, 0.5f}, Case{0.375f, 0.75f}, Case{0.5f, 1.0f}, Case{1.0f, 1.0f}})
    EXPECT_FLOAT_EQ(line->WidthAt(c.t), c.width) << c.t;
}

TEST_F(LineRendererTest, FewerThanTwoPointsOrRepeatedPointsDrawNothingWrong) {
  LineRenderer* line = MakeLine({{1, 1, 0}}, 1.0f);
  EXPECT_TRUE(line->BuildStrip().triangles.empty());
  line->SetPositions({{0, 0, 0}, {0, 0, 0}, {0, 1, 0}});
  const LineRenderer::Strip strip = line->BuildStrip();
  // A repeated point keeps its own pair, so vertex 2 still belongs to point 1.
  ASSERT_EQ(strip.vertices.size(), 6u);
  // The repeated first point takes the direction of the segment after it: straight up.
  EXPECT_EQ(strip.vertices[0], Vector3(-0.5f, 0, 0));
  EXPECT_EQ(strip.vertices[2], Vector3(-0.5f, 0, 0));
}

TEST_F(LineRendererTest, PointsInTheObjectsSpaceFollowItsTransform) {
  LineRenderer* line = MakeLine({{0, 0, 0}, {1, 0, 0}}, 0.2f);
  line->SetUseWorldSpace(false);
  line->transform()->SetPosition(Vector3(3, 0, 0));
  EXPECT_EQ(line->BuildStrip().vertices[0], Vector3(3, 0.1f, 0));
  // The far point sits at 3 + 1, and the bounds reach half the width, 0.1, past it.
  EXPECT_EQ(line->bounds().Max().x, 4.1f);
}

TEST_F(LineRendererTest, ALineIsDrawnInItsColourOnItsSortingOrder) {
  LineRenderer* line = MakeLine({{-1, 0, 0}, {1, 0, 0}}, 0.5f);
  line->SetColor(Color(0, 0, 1, 1));
  line->SetSortingOrder(5);
  engine::SpriteRenderer* under = AddSprite("Ground", SolidSprite(kRed, 2.0f));
  under->SetSortingOrder(1);
  Draw();
  EXPECT_TRUE(Near(PixelAt(0.5f, 0.0f), kBlue));
  // The strip covers y from -0.25 to 0.25, so 0.6 shows the sprite beneath.
  EXPECT_TRUE(Near(PixelAt(0.5f, 0.6f), kRed));
  line->SetSortingOrder(0);
  Draw();
  EXPECT_TRUE(Near(PixelAt(0.5f, 0.0f), kRed));
}

}  // namespace
