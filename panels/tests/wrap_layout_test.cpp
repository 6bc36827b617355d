/*
 * Lays out plain rectangles in rows and columns and checks where each child and the container end
 * up. Layout() builds the container, its children and the component; a test then steps a frame, or
 * changes the settings and calls RebuildLayout() itself. Corner() turns anchored positions into
 * top-left corners with y downward, so the expected numbers read like a drawing.
 */
#include "panels/wrap_layout.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

class WrapLayoutTest : public ::testing::Test {
 protected:
  // A layout element `width` x `height` with the children's sizes, made and laid out at start.
  WrapLayout* Layout(float width, float height, const std::vector<Vector2>& sizes, float gap = 10) {
    GameObject* go = GameObject::Create("Buttons");
    go->AddComponent<RectTransform>()->SetSizeDelta({width, height});
    for (size_t i = 0; i < sizes.size(); ++i) {
      GameObject* child = GameObject::Create("b" + std::to_string(i), go->transform());
      auto* rect = child->AddComponent<RectTransform>();
      rect->SetSizeDelta(sizes[i]);
      children.push_back(rect);
    }
    // Added after the children, so its first pass finds them all.
    auto* layout = go->AddComponent<WrapLayout>();
    layout->spacing = {gap, gap};
    return layout;
  }
  // The child's top-left corner from the layout's top-left corner (y downward).
  Vector2 Corner(int i) const {
    RectTransform* r = children[i];
    Vector2 p = r->AnchoredPosition();
    Vector2 s = r->rect().Size();
    // Takes out the pivot and flips y. A 100 x 40 child with pivot (0.5, 0.5) at (50, -20) gives
    // (50 - 50, -(-20 + 20)) = (0, 0). This holds only while the child is anchored to the parent's
    // top-left corner, as the layout leaves it.
    return {p.x - s.x * r->Pivot().x, -(p.y + s.y * (1 - r->Pivot().y))};
  }
  Vector2 Size(const WrapLayout* layout) const { return layout->GetComponent<RectTransform>()->rect().Size(); }

  engine::testing::TestHost host;
  std::vector<RectTransform*> children;
};

TEST_F(WrapLayoutTest, RowsBreakWhenTheWidthIsUsedUp) {
  struct Case {
    float width;
    std::vector<Vector2> corners;
    float height;
  };
  // At 315 the third child would end at 320, so it starts a second row at y = 40 + 10 = 50, and
  // the height becomes 50 + 40 = 90.
  const Case cases[] = {
      // 100 + 10 + 100 + 10 + 100 is exactly 320: one row.
      {320, {{0, 0}, {110, 0}, {220, 0}}, 40},
      {315, {{0, 0}, {110, 0}, {0, 50}}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Corner() counts from the front of the list, so the children of the previous case have to go
    // first.
    children.clear();
    WrapLayout* layout = Layout(c.width, 0, {{100, 40}, {100, 40}, {100, 40}});
    host.Step();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Corner(i), c.corners[i]) << i;
    EXPECT_EQ(Size(layout), Vector2(c.width, c.height));
  }
}

TEST_F(WrapLayoutTest, TheFirstRowOfThreeIsAsWideAsTheContent) {
  WrapLayout* layout = Layout(320, 0, {{100, 40}, {100, 40}, {100, 40}});
  layout->RebuildLayout();
  ASSERT_EQ(layout->Lines().size(), 1u);
  // The gap counts only between children: 3 * 100 + 2 * 10.
  EXPECT_EQ(layout->Lines()[0].rect.width, 320);
  EXPECT_EQ(layout->Lines()[0].children.size(), 3u);
  EXPECT_EQ(layout->Lines()[0].ToString(), "i:0 enable:false rect:(x:0.00, y:0.00, width:320.00, height:40.00)");
}

TEST_F(WrapLayoutTest, ATooWideChildTakesARowAlone) {
  // The 400 wide child fits no row of 320. The rows start at 0, 40 + 10 = 50 and 50 + 60 + 10 =
  // 120, and the height is 120 + 40 = 160.
  WrapLayout* layout = Layout(320, 0, {{100, 40}, {400, 60}, {100, 40}});
  host.Step();
  EXPECT_EQ(Corner(0), Vector2(0, 0));
  EXPECT_EQ(Corner(1), Vector2(0, 50));
  EXPECT_EQ(Corner(2), Vector2(0, 120));
  EXPECT_EQ(layout->Lines().size(), 3u);
  EXPECT_EQ(Size(layout).y, 160);
}

TEST_F(WrapLayoutTest, InactiveAndIgnoredChildrenTakeNoSpace) {
  WrapLayout* layout = Layout(320, 0, {{100, 40}, {100, 40}, {100, 40}, {100, 40}});
  // The first child is inactive and the third ignored, so the second and fourth share one row and
  // the fourth starts at 100 + 10 = 110.
  children[0]->gameObject()->SetActive(false);
  layout->ignoreList.push_back(children[2]);
  host.Step();
  EXPECT_EQ(Corner(1), Vector2(0, 0));
  EXPECT_EQ(Corner(3), Vector2(110, 0));
  EXPECT_EQ(Size(layout), Vector2(320, 40));
}

TEST_F(WrapLayoutTest, ASecondPassReusesTheLinesAndLeavesTheSurplusDisabled) {
  // 210 holds exactly two children (100 + 10 + 100); the third wraps, giving a height of 40 + 10 +
  // 40 = 90.
  WrapLayout* layout = Layout(210, 0, {{100, 40}, {100, 40}, {100, 40}});
  host.Step();
  ASSERT_EQ(layout->Lines().size(), 2u);
  EXPECT_EQ(Size(layout).y, 90);
  children[2]->gameObject()->SetActive(false);
  layout->RebuildLayout();
  // The list does not shrink, so its size is not the number of lines in use; `enable` tells a
  // surplus line.
  ASSERT_EQ(layout->Lines().size(), 2u);
  EXPECT_FALSE(layout->Lines()[1].enable);
  EXPECT_EQ(Size(layout).y, 40);
}

TEST_F(WrapLayoutTest, AlignmentAndPaddingPlaceTheLines) {
  struct Case {
    engine::TextAnchor alignment;
    Vector2 first, second;
  };
  // Content 300 wide (320 less padding 15 + 5); rows of 210 and 100, 40 and 20 high.
  const Case cases[] = {
      {engine::TextAnchor::UpperLeft, {15, 8}, {15, 58}},
      {engine::TextAnchor::MiddleCenter, {65, 18}, {120, 58}},
      {engine::TextAnchor::LowerRight, {105, 28}, {215, 58}},
  };
  // Each child is aligned within its row too: the first is 20 high in a row of 40, so it starts at
  // 8, 8 + 10 or 8 + 20. The second row starts at 8 + 40 + 10 = 58. For LowerRight the rows start
  // at 15 + 300 - 210 = 105 and 15 + 300 - 100 = 215.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    children.clear();
    WrapLayout* layout = Layout(320, 0, {{100, 20}, {100, 40}, {100, 20}});
    // In the order left, right, top, bottom.
    layout->padding = {15, 5, 8, 2};
    layout->childAlignment = c.alignment;
    layout->RebuildLayout();
    EXPECT_EQ(Corner(0), c.first);
    EXPECT_EQ(Corner(2), c.second);
    EXPECT_EQ(Size(layout), Vector2(320, 8 + 40 + 10 + 20 + 2));
  }
}

TEST_F(WrapLayoutTest, FixedHeightFlowsIntoColumns) {
  WrapLayout* layout = Layout(0, 100, {{30, 50}, {40, 40}, {30, 50}});
  layout->constraint = WrapLayout::Constraint::FixedHeight;
  layout->RebuildLayout();
  EXPECT_EQ(Corner(0), Vector2(0, 0));
  // 50 + 10 + 40 is exactly 100: the third child starts the next column.
  EXPECT_EQ(Corner(1), Vector2(0, 60));
  // The first column is as wide as its widest child, 40, so the next starts at 40 + 10 = 50.
  EXPECT_EQ(Corner(2), Vector2(50, 0));
  EXPECT_EQ(Size(layout), Vector2(40 + 10 + 30, 100));
}

TEST_F(WrapLayoutTest, PlacingAMissingChildDoesNothing) {
  WrapLayout::SetChildAlongAxis(nullptr, 0, 10);
  auto* rect = GameObject::Create("c")->AddComponent<RectTransform>();
  rect->SetSizeDelta({40, 20});
  // An off-centre pivot shows which side each axis measures from: x is 10 + 40 * 0.25 * 2 = 30,
  // while y uses 1 - 0.75 and gives -10 - 20 * 0.25 * 2 = -20.
  rect->SetPivot({0.25f, 0.75f});
  WrapLayout::SetChildAlongAxisWithScale(rect, 0, 10, 2);
  WrapLayout::SetChildAlongAxisWithScale(rect, 1, 10, 2);
  EXPECT_EQ(rect->AnchorMin(), Vector2(0, 1));
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(10 + 40 * 0.25f * 2, -10 - 20 * 0.25f * 2));
}

}  // namespace
