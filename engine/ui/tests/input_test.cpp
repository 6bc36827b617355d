// Raw input: what a feeder says between frames shows in the next frame, edges last one frame, and
// the first finger drives the simulated mouse.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/tests/ui_fixture.h"

namespace ui_test {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

class InputTest : public UiTest {};

TEST_F(InputTest, TouchPhasesFollowTheFeedFrameByFrame) {
  // One row per frame: feed runs before the step, and the other fields are what must be readable
  // after it.
  struct Frame {
    std::function<void()> feed;
    int count;
    TouchPhase phase;
    Vector2 position, delta;
  };
  const Frame frames[] = {
      {[] {
         Input::TouchDown(7, {10, 20});
       },
       1,
       TouchPhase::Began,
       {10, 20},
       {0, 0}},
      {[] {}, 1, TouchPhase::Stationary, {10, 20}, {0, 0}},
      {[] {
         Input::TouchMove(7, {15, 22});
       },
       1,
       TouchPhase::Moved,
       {15, 22},
       {5, 2}},
      {[] {
         // Two moves in one frame merge: the last position wins, and the delta is measured from
         // the previous frame's position, (18, 30) - (15, 22) = (3, 8).
         Input::TouchMove(7, {16, 22});
         Input::TouchMove(7, {18, 30});
       },
       1,
       TouchPhase::Moved,
       {18, 30},
       {3, 8}},
      {[] {
         // The lift carries its own position, so an ending touch can still report movement, here
         // one pixel from (18, 30).
         Input::TouchUp(7, {19, 30});
       },
       1,
       TouchPhase::Ended,
       {19, 30},
       {1, 0}},
      {[] {}, 0, TouchPhase::Began, {}, {}},
  };
  int index = 0;
  for (const Frame& f : frames) {
    f.feed();
    host.Step();
    // A wrong count ends the test here, before GetTouch could be asked for a touch that is not
    // there.
    ASSERT_EQ(Input::TouchCount(), f.count) << "frame " << index;
    // The last row has no touch to read, so its phase and vectors are only filler.
    if (f.count) {
      engine::Touch t = Input::GetTouch(0);
      EXPECT_EQ(t.fingerId, 7);
      EXPECT_EQ(t.phase, f.phase) << "frame " << index;
      EXPECT_EQ(t.position, f.position) << "frame " << index;
      EXPECT_EQ(t.deltaPosition, f.delta) << "frame " << index;
    }
    ++index;
  }
}

TEST_F(InputTest, ReadsBetweenFramesShowTheLastFrame) {
  Input::TouchDown(1, {5, 5});
  host.Step();
  // Fed after the step, so it stays pending: the read below still sees the state that the step
  // fixed.
  Input::TouchUp(1, {5, 5});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << "the lift belongs to the next frame";
  host.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TouchesKeepTheOrderTheFingersCameDown) {
  Input::TouchDown(4, {1, 1});
  Input::TouchDown(2, {2, 2});
  host.Step();
  Input::TouchUp(4, {1, 1});
  Input::TouchDown(9, {3, 3});
  host.Step();
  // Finger 4 was lifted but still counts during its Ended frame, so the new finger 9 comes third
  // rather than taking its slot.
  ASSERT_EQ(Input::TouchCount(), 3);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(2).fingerId, 9);
  host.Step();
  // The ended touch is dropped one step later and the rest move up, so an index does not identify
  // a finger across frames; fingerId does.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerShows) {
  Input::SetMultiTouchEnabled(false);
  Input::TouchDown(4, {1, 1});
  Input::TouchDown(2, {2, 2});
  host.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  // Finger 2 was hidden, not forgotten: it stayed down all along and appears after the next step
  // without a second TouchDown.
  Input::SetMultiTouchEnabled(true);
  host.Step();
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputTest, AnyKeyHeldCountsKeysAndMouseButtons) {
  EXPECT_FALSE(Input::AnyKeyHeld());
  Input::SetKey(KeyCode::Space, true);
  host.Step();
  EXPECT_TRUE(Input::AnyKeyHeld());
  Input::SetKey(KeyCode::Space, false);
  host.Step();
  EXPECT_FALSE(Input::AnyKeyHeld());
  // With Space already released, the mouse button alone has to make AnyKeyHeld true.
  Input::SetMouseButton(1, true);
  host.Step();
  EXPECT_TRUE(Input::AnyKeyHeld());
}

TEST_F(InputTest, AnyKeyDownHoldsForTheFrameAKeyOrButtonWentDownOnly) {
  EXPECT_FALSE(Input::AnyKeyDown());
  Input::SetKey(KeyCode::Space, true);
  host.Step();
  EXPECT_TRUE(Input::AnyKeyDown());
  // Nothing is fed before this step, so the key stays held while its down edge expires.
  host.Step();
  EXPECT_FALSE(Input::AnyKeyDown()) << "still held, but not new";
  EXPECT_TRUE(Input::AnyKeyHeld());
  Input::SetKey(KeyCode::Space, false);
  host.Step();
  EXPECT_FALSE(Input::AnyKeyDown());
  Input::SetMouseButton(0, true);
  host.Step();
  EXPECT_TRUE(Input::AnyKeyDown());
}

TEST_F(InputTest, MisfedTouchesAreLoggedAndOutOfRangeReadsNeutral) {
  engine::LogCapture capture;
  Input::TouchMove(3, {1, 1});
  Input::TouchUp(3, {1, 1});
  host.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // One error each for the move and the lift of a finger that never went down, and one for
  // GetTouch(0) with no touches, which returns a touch with finger id 0.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
}

TEST_F(InputTest, MouseButtonEdgesLastOneFrame) {
  Input::SetMouseButton(1, true);
  host.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  host.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  Input::SetMouseButton(1, false);
  host.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  // A click quicker than a frame still shows both edges.
  Input::SetMouseButton(1, true);
  // Both edges are kept though the button ends the frame released, so down and up read true
  // together while held reads false.
  Input::SetMouseButton(1, false);
  host.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, ScrollIsTheSumOfOneFrame) {
  Input::AddMouseScroll({0, 1});
  Input::AddMouseScroll({0, 2});
  host.Step();
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
  // A step without scroll input brings the sum back to zero, so scroll does not carry over into
  // later frames.
  host.Step();
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, FirstFingerDrivesTheSimulatedMouse) {
  Input::TouchDown(5, {100, 200});
  host.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0));
  // A second finger does not take over.
  Input::TouchDown(6, {500, 500});
  // The leading finger moves in the same frame in which finger 6 lands, so the mouse must follow
  // finger 5 to (110, 200) and show no new press.
  Input::TouchMove(5, {110, 200});
  host.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(110, 200, 0));
  Input::TouchUp(5, {110, 200});
  host.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The second finger was already down: it leads only once it goes down again.
  host.Step();
  EXPECT_FALSE(Input::GetMouseButton(0));

  // With simulation off, a finger going down no longer presses button 0.
  Input::SetSimulateMouseWithTouches(false);
  Input::TouchDown(8, {1, 1});
  host.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, NavigationAxesAndButtons) {
  Input::SetKey(KeyCode::RightArrow, true);
  // One arrow key and one letter key, so both key sets are covered; S is the negative direction of
  // the vertical axis.
  Input::SetKey(KeyCode::S, true);
  host.Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
  EXPECT_TRUE(Input::GetButtonDown("Horizontal"));
  Input::SetKey(KeyCode::LeftArrow, true);
  host.Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "both directions cancel out";
  // S went down a frame earlier and is still held, so the axis has no new down edge.
  EXPECT_FALSE(Input::GetButtonDown("Vertical"));

  Input::SetKey(KeyCode::KeypadEnter, true);
  Input::SetKey(KeyCode::Escape, true);
  host.Step();
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  EXPECT_TRUE(Input::GetButtonDown("Cancel"));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Input::SetKey(KeyCode::Escape, false);
  host.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

  // The capture starts only here, so it counts just the errors from the unknown names below.
  engine::LogCapture capture;
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f);
  // The second read of the same name adds no error, so three calls with two distinct names give a
  // count of 2. Unknown names read as 0 or false.
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f);
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2) << "each unknown name is logged once";
}

}  // namespace
}  // namespace ui_test
