// Automatic scrolling of an in-scene list: the idle count, the steps and the turns at both ends,
// and the pause while the list slot is dragged.

#include <gtest/gtest.h>

#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "scene/auto_scroll.h"
#include "scene/sandbox_scroll_list_adaptor.h"

namespace {

using Sandbox::AutoScroll;
using Dir = Sandbox::AutoScroll::ScrollDir;

// A list slot with a scroll view 10 wide and 4 high hanging from its top left corner, whose content is
// 20 wide and 10 high; the automatic scrolling steps 1 a frame after 1 idle second.
class AutoScrollTest : public SandboxTest {
 protected:
  AutoScrollTest() {
    holder = NewObject("Shelf", {0, 0, 0});
    strip = NewSlot(holder, "Strip", {0, 0, 0}, {10, 4}, {{"_slotTag", 100}});
    GameObject* view = GameObject::Create("View", strip->transform());
    auto* viewRect = view->AddComponent<engine::RectTransform>();
    viewRect->SetSizeDelta({10, 4});
    // With the pivot at the top left the view's rectangle runs from 0 to 10 in x and from -4 to 0
    // in y, which gives the centre (5, -2) and the extents (5, 2) checked in the first test.
    viewRect->SetPivot({0, 1});
    content = GameObject::Create("Content", view->transform())->AddComponent<engine::RectTransform>();
    content->SetSizeDelta({20, 10});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    // Unrestricted movement without inertia keeps the scroll view from pulling the content back or
    // letting it glide on, so the positions in the tests come from the automatic steps alone.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    autoScroll = view->AddComponent<AutoScroll>();
    autoScroll->step = 1.0f;
    autoScroll->checkCD = 1.0f;
    GameObject* cell = GameObject::Create("Cell");
    cell->AddComponent<engine::RectTransform>()->SetSizeDelta({3, 3});
    cell->SetActive(false);
    view->AddComponent<Sandbox::SandboxScrollListAdaptor>()->itemTemplate = cell;
    Activate(holder);
    // Passing true marks the shelf as shown; with false the list does not start scrolling, which
    // the last test uses.
    holder->Cull({-100, -100, 200, 200}, true);
    // One frame lets the components start, after which the idle count is running but still far
    // from its one second.
    host.Step();
  }

  SandboxObject* holder;
  SandboxSlot* strip;
  engine::RectTransform* content;
  AutoScroll* autoScroll;
};

TEST_F(AutoScrollTest, StartsAfterTheIdleTimeAndTurnsAtBothEnds) {
  EXPECT_EQ(autoScroll->viewportRectBounds.center, Vector2(5, -2));
  EXPECT_EQ(autoScroll->viewportRectBounds.extents, Vector2(5, 2));
  EXPECT_TRUE(autoScroll->startCheck);
  // A little more than the idle time of 1 s, so the count is over whatever the length of a frame.
  host.StepSeconds(1.2f);
  ASSERT_TRUE(autoScroll->doAutoScroll);
  EXPECT_FALSE(autoScroll->startCheck);

  struct Case {
    Dir dir;
    Vector2 from;
    int frames;
    Vector2 to;
    Dir turnsTo;
  };
  // The list has been scrolling by now; each case sets its own position, and the limits below are
  // worked out for exactly this size.
  content->SetSizeDelta({20, 10});
  // Left to right stops at 5 + 5 - 20 = -10; top to bottom at 10 - 2 - 2 = 6.
  for (const Case& c : {Case{Dir::LeftToRight, {0, 0}, 10, {-10, 0}, Dir::RightToLeft},
                        Case{Dir::RightToLeft, {-10, 0}, 10, {0, 0}, Dir::LeftToRight},
                        Case{Dir::TopToBottom, {0, 0}, 6, {0, 6}, Dir::BottomToTop},
                        Case{Dir::BottomToTop, {0, 6}, 6, {0, 0}, Dir::TopToBottom}}) {
    autoScroll->autoScrollDir = c.dir;
    content->SetAnchoredPosition(c.from);
    // Called directly instead of through frames, so the number of steps is exact: from 0 to -10
    // takes ten steps of 1.
    for (int i = 0; i < c.frames; ++i) autoScroll->ScrollStep();
    EXPECT_EQ(content->AnchoredPosition(), c.to) << static_cast<int>(c.dir);
    EXPECT_EQ(autoScroll->autoScrollDir, c.dir);
    autoScroll->ScrollStep();  // at the end: turns without moving
    EXPECT_EQ(content->AnchoredPosition(), c.to);
    EXPECT_EQ(autoScroll->autoScrollDir, c.turnsTo);
  }
}

TEST_F(AutoScrollTest, AContentNarrowerThanTheViewOnlyTurns) {
  // A content of 6 by 3 fits into the view of 10 by 4 and leaves no distance to travel, so each
  // step finds its end reached and turns around.
  content->SetSizeDelta({6, 3});
  content->SetAnchoredPosition({0, 0});
  autoScroll->autoScrollDir = Dir::LeftToRight;
  autoScroll->ScrollStep();
  EXPECT_EQ(autoScroll->autoScrollDir, Dir::RightToLeft);
  autoScroll->ScrollStep();
  EXPECT_EQ(autoScroll->autoScrollDir, Dir::LeftToRight);
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(AutoScrollTest, ADragOnTheStripPausesItAndItsEndRestartsTheCount) {
  host.StepSeconds(1.2f);
  ASSERT_TRUE(autoScroll->doAutoScroll);
  // The drag is reported by the slot that holds the view, so the events are raised on the strip's
  // trigger and not on the scroll view.
  auto* trigger = strip->GetTrigger<Sandbox::SandboxDragTrigger>();
  auto data = std::make_shared<engine::PointerEventData>(nullptr);
  trigger->onBeginDrag.Invoke(*data);
  EXPECT_FALSE(autoScroll->doAutoScroll);
  EXPECT_FALSE(autoScroll->startCheck);
  const Vector2 still = content->AnchoredPosition();
  // Twice the idle time: a count still running in the background would have started the scrolling
  // again.
  host.StepSeconds(2.0f);
  EXPECT_EQ(content->AnchoredPosition(), still);

  trigger->onEndDrag.Invoke(*data);
  EXPECT_TRUE(autoScroll->startCheck);
  // The count begins again from zero, so the full idle second has to pass after the drag.
  EXPECT_EQ(autoScroll->checkTime, 0.0f);
  host.StepSeconds(1.2f);
  EXPECT_TRUE(autoScroll->doAutoScroll);
}

TEST_F(AutoScrollTest, NothingMovesWhileTheListIsClippedOrAnAdvertisementPlays) {
  // Clipped before the first idle second is over, so the scrolling has not begun yet.
  holder->Cull({-100, -100, 200, 200}, false);
  host.StepSeconds(2.0f);
  EXPECT_FALSE(autoScroll->doAutoScroll);
  holder->Cull({-100, -100, 200, 200}, true);
  // The hook is static and outlives this test. It is cleared again below, which also shows that an
  // empty hook counts as no advertisement; the EXPECT in between does not leave the test on
  // failure, so the clearing is reached.
  AutoScroll::isAdPlaying = [] { return true; };
  host.StepSeconds(2.0f);
  EXPECT_FALSE(autoScroll->doAutoScroll);
  AutoScroll::isAdPlaying = nullptr;
  host.StepSeconds(1.2f);
  EXPECT_TRUE(autoScroll->doAutoScroll);
}

}  // namespace
