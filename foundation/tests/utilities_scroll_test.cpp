/*
 * Scrolls a small scroll view to each of its edges and checks where the content ends up and when
 * the callback arrives. Each test calls Build first, since the fixture's pointers are null until
 * then, and then advances time through the host, which drives the scroll. Positions can be worked
 * out by hand: both rectangles are centred, so an anchored position of zero puts the content's
 * middle on the viewport's middle.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/utilities.h"

namespace {

// A 100 x 100 viewport with a content rectangle of the given size, both centred.
class ScrollEdgeTest : public ::testing::Test {
 protected:
  // The viewport is the scroll view's own rectangle, and the content is its child. The pointers
  // are kept in the fixture so that tests can move the content or clear the references afterwards.
  void Build(engine::Vector2 contentSize) {
    engine::GameObject* view = engine::GameObject::Create("Scroll View");
    viewport = view->AddComponent<engine::RectTransform>();
    viewport->SetSizeDelta({100.0f, 100.0f});
    engine::GameObject* inner = engine::GameObject::Create("Content", view->transform());
    content = inner->AddComponent<engine::RectTransform>();
    content->SetSizeDelta(contentSize);
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
  }

  engine::testing::TestHost host;
  engine::RectTransform* viewport = nullptr;
  engine::RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
};

// Each side is the anchored position plus or minus half the size: x is 20 - 150 = -130 to 20 + 150
// = 170, y is 5 - 40 = -35 to 5 + 40 = 45.
TEST_F(ScrollEdgeTest, ContentBoundsAreInTheViewportsSpace) {
  Build({300.0f, 80.0f});
  content->SetAnchoredPosition({20.0f, 5.0f});
  engine::Bounds box = Utilities::GetScrollRectContentBounds(scroll);
  EXPECT_NEAR(box.Min().x, -130.0f, 1e-4f);
  EXPECT_NEAR(box.Max().x, 170.0f, 1e-4f);
  EXPECT_NEAR(box.Min().y, -35.0f, 1e-4f);
  EXPECT_NEAR(box.Max().y, 45.0f, 1e-4f);
}

TEST_F(ScrollEdgeTest, EachEdgeMeetsTheViewportsAndTheCallbackFollows) {
  struct Case {
    void (*scroll)(engine::ScrollRect*, float, std::function<void()>);
    engine::Vector2 expected;
  };
  // Centred content 300 wide reaches from -150 to 150, the viewport from -50 to 50. Bringing the
  // right edges together takes 50 - 150 = -100. Vertically the content reaches 100, so its top
  // moves by 50 - 100 = -50. The other axis stays at 0.
  const Case cases[] = {
      {&Utilities::ScrollScrollRectToRight, {-100.0f, 0.0f}},
      {&Utilities::ScrollScrollRectToLeft, {100.0f, 0.0f}},
      {&Utilities::ScrollScrollRectToTop, {0.0f, -50.0f}},
      {&Utilities::ScrollScrollRectToBottom, {0.0f, 50.0f}},
  };
  Build({300.0f, 200.0f});
  for (const Case& c : cases) {
    // The previous case left the content at an edge, so each one starts again from the centre.
    content->SetAnchoredPosition({0.0f, 0.0f});
    int called = 0;
    c.scroll(scroll, 0.5f, [&] { ++called; });
    // A quarter second is half of the scroll time, so the callback must still be pending. The next
    // step takes the total to 0.75 seconds, past the end, and the callback has run exactly once.
    host.StepSeconds(0.25f);
    EXPECT_EQ(called, 0);
    host.StepSeconds(0.5f);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(content->AnchoredPosition().x, c.expected.x, 1e-3f);
    EXPECT_NEAR(content->AnchoredPosition().y, c.expected.y, 1e-3f);
  }
}

// The content is 80 wide in a view of 100, so there is nothing to scroll horizontally; its height
// of 300 has no bearing on a scroll to the right.
TEST_F(ScrollEdgeTest, ContentNoLargerThanTheViewportStaysButTheCallbackStillComes) {
  Build({80.0f, 300.0f});
  scroll->SetEnabled(false);  // the view's own spring would centre the narrow content
  content->SetAnchoredPosition({5.0f, 0.0f});
  int called = 0;
  Utilities::ScrollScrollRectToRight(scroll, 0.5f, [&] { ++called; });
  host.StepSeconds(1.0f);
  EXPECT_EQ(called, 1);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 5.0f);
}

// A scroll view without a viewport of its own scrolls within its own rectangle; one without content
// is logged and calls back at once, so that whoever waits for the scroll goes on.
TEST_F(ScrollEdgeTest, WithoutAViewportTheScrollViewsOwnRectangleIsTheView) {
  Build({300.0f, 200.0f});
  scroll->viewport = nullptr;
  int called = 0;
  Utilities::ScrollScrollRectToRight(scroll, 0.5f, [&] { ++called; });
  host.StepSeconds(1.0f);
  EXPECT_EQ(called, 1);
  EXPECT_NEAR(content->AnchoredPosition().x, -100.0f, 1e-3f);

  scroll->content = nullptr;
  engine::LogCapture log;
  Utilities::ScrollScrollRectToLeft(scroll, 0.5f, [&] { ++called; });
  // No time is stepped between the call and this check, so the second callback must have come from
  // within the call itself.
  EXPECT_EQ(called, 2);
  EXPECT_TRUE(log.Contains("cannot scroll to its edge"));
}

}  // namespace
