// The touch owner: callbacks of a tap, one owner per gesture, the drag-out radius and angle, touches
// ended after a lost pointer-up, and touches forgotten without callbacks.

#include "flow/touch_event_trigger.h"

#include <string>
#include <vector>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d_raycaster.h"
#include "engine/ui/event_system.h"
#include "flow/tests/flow_fixture.h"

namespace flow_test {
namespace {

using engine::Input;
using Lines = std::vector<std::string>;

// The constructor body makes the camera before a test adds a button or a finger. Callbacks land in
// one journal in the order they ran, so a single comparison checks which ones came, for which
// pointer and in what order.
class TouchTest : public FlowTest {
 protected:
  TouchTest() { camera = MakeMainCamera(); }

  // A button whose trigger writes each callback to the journal as "Name.kind#pointer".
  TouchEventTrigger* MakeButton(const char* name, Vector2 center) {
    GameObject* go = MakeImage(name, center);
    TouchEventTrigger* trigger = TouchEventTrigger::Get(go);
    // `kind` points at a string literal, which lives as long as the program, so the closures may
    // keep the bare pointer. They also hold `this`, so a trigger must not call them once the
    // fixture is gone.
    auto note = [this](const char* kind) {
      return [this, kind](GameObject* sender, std::shared_ptr<TouchEventData> touch) {
        journal.push_back(sender->Name() + "." + kind + "#" + std::to_string(touch->pointerId));
      };
    };
    trigger->onTouchBegan.Add(note("began"));
    trigger->onTouchMoved.Add(note("moved"));
    trigger->onTouchEnded.Add(note("ended"));
    trigger->onClick.Add(note("click"));
    return trigger;
  }

  // Leaves the journal empty behind it, so a comparison covers only what ran since the previous
  // call.
  Lines Take() { return std::exchange(journal, {}); }

  engine::Camera* camera;
  Lines journal;
};

// The press at (970, 550) is 10 pixels off the button's centre on both axes, so a record that held
// the centre instead of the finger's position would fail.
TEST_F(TouchTest, TapBeginsEndsAndClicksWithTheFingersPositions) {
  TouchEventTrigger* trigger = MakeButton("Play", {960, 540});
  std::shared_ptr<TouchEventData> seen;
  // Keeping the shared pointer lets the test read the record after the frame that delivered it.
  trigger->onTouchBegan.Add([&](GameObject*, std::shared_ptr<TouchEventData> t) { seen = t; });
  Input::TouchDown(0, {970, 550});
  host.Step();
  ASSERT_TRUE(seen);
  EXPECT_EQ(TouchEventTrigger::current(), trigger);
  EXPECT_EQ(seen->touchBeganPositionOnScreen, Vector2(970, 550));
  // The world point lies at the depth of the button's object along the camera's view.
  Vector3 expected = camera->ScreenToWorldPoint({970, 550, 10});
  EXPECT_NEAR(seen->touchBeganPositionInWorld.x, expected.x, 1e-4f);
  EXPECT_NEAR(seen->touchBeganPositionInWorld.y, expected.y, 1e-4f);
  EXPECT_NEAR(seen->touchBeganPositionInWorld.z, 0.0f, 1e-4f);
  Input::TouchUp(0, {970, 550});
  host.Step(2);
  EXPECT_EQ(Take(), (Lines{"Play.began#0", "Play.ended#0", "Play.click#0"}));
  EXPECT_TRUE(trigger->touches().empty());
  EXPECT_EQ(TouchEventTrigger::current(), nullptr);
}

TEST_F(TouchTest, SceneObjectsWithCollidersAreTouchedThroughTheCameraWithOneRecordPerGesture) {
  camera->gameObject()->AddComponent<engine::Physics2DRaycaster>();
  GameObject* toy = GameObject::Create("Toy");
  toy->transform()->SetPosition({1, 0, 0});
  // With its centre at x = 1, the 2 by 2 box covers x from 0 to 2 and y from -1 to 1. The press at
  // (1.5, 0.5) is inside but off the centre, so the world position must come from the finger and
  // not from the object.
  toy->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
  TouchEventTrigger* trigger = TouchEventTrigger::Get(toy);
  std::vector<std::shared_ptr<engine::PointerEventData>> records;
  auto keep = [&](GameObject*, std::shared_ptr<TouchEventData> t) { records.push_back(t->pointerEventData); };
  trigger->onTouchBegan.Add(keep);
  trigger->onTouchMoved.Add(keep);
  trigger->onTouchEnded.Add(keep);
  std::shared_ptr<TouchEventData> touch;
  trigger->onTouchEnded.Add([&](GameObject*, std::shared_ptr<TouchEventData> t) { touch = t; });

  Vector2 screen = Vector2(camera->WorldToScreenPoint({1.5f, 0.5f, 0}));
  Input::TouchDown(0, screen);
  host.Step();
  // 40 pixels upwards is far beyond the drag-out radius, which is 10 at a screen height of 1080.
  // It also makes the world delta point up.
  Input::TouchMove(0, screen + Vector2(0, 40));
  host.Step();
  Input::TouchUp(0, screen + Vector2(0, 40));
  host.Step();
  // Three records mean one began, one moved and one ended: the lift at the position of the last
  // move adds no second move.
  ASSERT_EQ(records.size(), 3u);
  // Comparing shared pointers compares identity, so the callbacks of a gesture must carry the very
  // same pointer record, not equal copies.
  EXPECT_EQ(records[0], records[1]);
  EXPECT_EQ(records[1], records[2]);
  ASSERT_TRUE(touch);
  EXPECT_NEAR(touch->touchBeganPositionInWorld.x, 1.5f, 1e-4f);
  EXPECT_NEAR(touch->touchBeganPositionInWorld.y, 0.5f, 1e-4f);
  EXPECT_NEAR(touch->touchBeganPositionInWorld.z, 0.0f, 1e-4f);
  EXPECT_GT(touch->deltaInWorld.y, 0.0f);
  EXPECT_TRUE(touch->isDragOut);
}

TEST_F(TouchTest, OnlyTheFirstPressedTriggerOwnsTheGesture) {
  MakeButton("A", {400, 540});
  MakeButton("B", {1400, 540});
  Input::TouchDown(0, {400, 540});
  host.Step();
  Input::TouchDown(1, {1400, 540});
  host.Step();
  Input::TouchUp(1, {1400, 540});
  host.Step();
  // B stays silent for the whole stay of finger 1, its lift included, and that lift does not end
  // A's touch either.
  EXPECT_EQ(Take(), (Lines{"A.began#0"}));
  Input::TouchUp(0, {400, 540});
  host.Step(2);
  EXPECT_EQ(Take(), (Lines{"A.ended#0", "A.click#0"}));

  // With every finger lifted the gesture is over and B can be pressed.
  Input::TouchDown(0, {1400, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"B.began#0"}));
}

TEST_F(TouchTest, ASecondFingerOnTheOwnerIsIgnoredUnlessMultiTouchIsOn) {
  struct Case {
    bool multiTouch;
    Lines expected;
  };
  // With multi-touch off, finger 1 leaves no line and its lift does not end the touch of finger 0.
  // With it on, each finger has its own began, ended and click, and the ends follow the order of
  // the lifts, 1 before 0.
  const Case cases[] = {
      {false, {"A.began#0", "A.ended#0", "A.click#0"}},
      {true, {"A.began#0", "A.began#1", "A.ended#1", "A.click#1", "A.ended#0", "A.click#0"}},
  };
  // Both cases share this trigger, so the first must leave no touch behind when the second starts.
  TouchEventTrigger* trigger = MakeButton("A", {960, 540});
  int multiEvents = 0;
  trigger->onMultiTouchEvent.Add([&](GameObject*, const TouchEventTrigger::TouchMap&) { ++multiEvents; });
  for (const Case& c : cases) {
    trigger->multiTouchEnabled = c.multiTouch;
    multiEvents = 0;
    Input::TouchDown(0, {950, 540});
    host.Step();
    Input::TouchDown(1, {970, 540});
    host.Step();
    Input::TouchUp(1, {970, 540});
    host.Step();
    Input::TouchUp(0, {950, 540});
    host.Step(2);
    EXPECT_EQ(Take(), c.expected) << "multi-touch " << c.multiTouch;
    // Only whether the multi-touch event ran is checked, not how often.
    EXPECT_EQ(multiEvents > 0, c.multiTouch);
  }
}

TEST_F(TouchTest, ALostPointerUpEndsTheTouchAfterTheFirstFrameWithoutFingers) {
  struct Case {
    const char* name;
    Vector2 liftAt;
    Lines expected;
  };
  // The tap is lifted where it was pressed and still clicks. The drag ends 100 pixels to the
  // right, beyond the drag-out radius, so it gets a move and no click.
  const Case cases[] = {
      {"tap", {960, 540}, {"Play.began#0", "Play.ended#0", "Play.click#0"}},
      {"drag", {1060, 540}, {"Play.began#0", "Play.moved#0", "Play.ended#0"}},
  };
  MakeButton("Play", {960, 540});
  engine::EventSystem* system = engine::EventSystem::Current();
  ASSERT_NE(system, nullptr);
  for (const Case& c : cases) {
    Input::TouchDown(0, {960, 540});
    host.Step();
    Input::TouchMove(0, c.liftAt);
    host.Step();
    // The input lock switches the event system off: the engine's pointer-up never comes.
    system->SetEnabled(false);
    Input::TouchUp(0, c.liftAt);
    host.Step();
    // The lines of the two frames are joined before the comparison, so the end may come in either
    // of them as long as the order holds.
    Lines before = Take();
    host.Step();
    Lines after = Take();
    before.insert(before.end(), after.begin(), after.end());
    EXPECT_EQ(before, c.expected) << c.name;
    EXPECT_EQ(TouchEventTrigger::current(), nullptr) << c.name;
    // Switched on again and run for a frame, so the next case can press through a working event
    // system.
    system->SetEnabled(true);
    host.Step();
  }
}

TEST_F(TouchTest, BreakingATouchSuppressesItsEndAndClick) {
  TouchEventTrigger* trigger = MakeButton("Play", {960, 540});
  Input::TouchDown(0, {960, 540});
  host.Step();
  // The touch is dropped while the finger is still down, so the real lift afterwards finds nothing
  // to end or click.
  trigger->BreakTouch(0);
  Input::TouchUp(0, {960, 540});
  host.Step(2);
  EXPECT_EQ(Take(), (Lines{"Play.began#0"}));

  // That this press begins again shows that the broken touch no longer owns the gesture.
  Input::TouchDown(0, {960, 540});
  host.Step();
  trigger->BreakAllTouchs();
  // A frame with the finger still resting on the button must not start the touch anew.
  host.Step();
  Input::TouchUp(0, {960, 540});
  host.Step(2);
  EXPECT_EQ(Take(), (Lines{"Play.began#0"}));
}

TEST_F(TouchTest, ClearDropsTheTouchHandlersButNotTheMultiTouchOne) {
  TouchEventTrigger* trigger = MakeButton("Play", {960, 540});
  // MakeButton has already filled the four touch lists. The empty handler fills the fifth, so the
  // checks can tell a list that was cleared from one that never had a handler.
  trigger->onMultiTouchEvent.Add([](GameObject*, const TouchEventTrigger::TouchMap&) {});
  trigger->Clear();
  EXPECT_TRUE(trigger->onClick.Empty());
  EXPECT_TRUE(trigger->onTouchBegan.Empty());
  EXPECT_TRUE(trigger->onTouchMoved.Empty());
  EXPECT_TRUE(trigger->onTouchEnded.Empty());
  EXPECT_FALSE(trigger->onMultiTouchEvent.Empty());
}

// Drags fed straight to the trigger, to place the finger to the pixel.
class DragOutTest : public TouchTest {
 protected:
  // Presses at (500, 500), drags along `path` and lifts; answers the record seen at the end.
  std::shared_ptr<TouchEventData> Drag(TouchEventTrigger* trigger, std::vector<Vector2> path) {
    // One pointer object serves the press, the moves and the lift. The methods are called
    // directly, so no frame has to be stepped. With an empty path the finger lifts where it was
    // pressed.
    auto pointer = Pointer(0, {500, 500});
    std::shared_ptr<TouchEventData> seen;
    trigger->onTouchBegan.Add([&](GameObject*, std::shared_ptr<TouchEventData> t) { seen = t; });
    trigger->OnPointerDown(*pointer);
    for (Vector2 at : path) {
      pointer->position = at;
      trigger->OnDrag(*pointer);
    }
    trigger->OnPointerUp(*pointer);
    // The handler refers to the local `seen`, so it has to go before the return. This also removes
    // the journal's began handler: from the second drag on the same trigger, no "began" line is
    // written.
    trigger->onTouchBegan.Clear();
    return seen;
  }
};

TEST_F(DragOutTest, TheDragOutRadiusScalesWithTheScreenHeight) {
  // The distance that is just inside the circle and the one that reaches it (exactly, where the
  // radius is a whole number of pixels).
  struct Case {
    int height;
    float inside, out;
  };
  // The radius is the height divided by 108: 1080 gives 10, 2160 gives 20 and 720 gives 6.667,
  // which lies between 6.66 and 6.67. A distance equal to the radius already counts as out.
  const Case cases[] = {{1080, 9.99f, 10.0f}, {2160, 19.99f, 20.0f}, {720, 6.66f, 6.67f}};
  for (const Case& c : cases) {
    // Multiplying before dividing keeps the integer width exact: 1080 * 16 / 9 is 1920.
    SetScreen(c.height * 16 / 9, c.height);
    TouchEventTrigger* trigger = MakeButton("Play", {500, 500});
    auto inside = Drag(trigger, {{500, 500.0f - c.inside}});
    EXPECT_FALSE(inside->isDragOut) << c.height;
    auto out = Drag(trigger, {{500, 500.0f - c.out}});
    EXPECT_TRUE(out->isDragOut) << c.height;
    Take();
    // Each height gets a new button. No frame is stepped here, so the old one is destroyed at once
    // instead of at a frame's end.
    engine::Object::DestroyImmediate(trigger->gameObject());
  }
}

TEST_F(DragOutTest, AFingerThatComesBackIsStillDraggedOutAndDoesNotClick) {
  TouchEventTrigger* trigger = MakeButton("Play", {500, 500});
  auto touch = Drag(trigger, {{520, 500}, {500, 500}});
  EXPECT_TRUE(touch->isDragOut);
  // The delta counts from the previous position and not from the press: 500 - 520 = -20.
  EXPECT_EQ(touch->deltaOnScreen, Vector2(-20, 0));
  EXPECT_EQ(Take(), (Lines{"Play.began#0", "Play.moved#0", "Play.moved#0", "Play.ended#0"}));
}

TEST_F(DragOutTest, TheDragOutAngleIsNegativeDownwards) {
  struct Case {
    Vector2 to;
    float angle;
  };
  // The angle is in degrees from the press point, with 0 to the right and 90 up. A move by (30,
  // -30) gives -45, and straight left gives 180, not -180.
  const Case cases[] = {
      {{530, 500}, 0.0f},   {{500, 530}, 90.0f},  {{500, 470}, -90.0f},
      {{470, 500}, 180.0f}, {{530, 470}, -45.0f},
  };
  TouchEventTrigger* trigger = MakeButton("Play", {500, 500});
  for (const Case& c : cases) {
    auto touch = Drag(trigger, {c.to});
    ASSERT_TRUE(touch->isDragOut);
    EXPECT_NEAR(touch->dragOutAngle, c.angle, 1e-3f) << c.to.x << "," << c.to.y;
  }
  // Untouched until the finger leaves the circle.
  auto still = Drag(trigger, {});
  // lowest() is the most negative float, far outside the range of real angles, so it cannot be
  // mistaken for a direction.
  EXPECT_EQ(still->dragOutAngle, std::numeric_limits<float>::lowest());
}

TEST_F(DragOutTest, EventsOfUntrackedPointersAndPressesWithoutACameraAreIgnored) {
  TouchEventTrigger* trigger = MakeButton("Play", {500, 500});
  // Pointer 7 has not been pressed, so its drag and lift belong to no touch and must pass without
  // a callback.
  auto stranger = Pointer(7, {500, 500});
  trigger->OnDrag(*stranger);
  trigger->OnPointerUp(*stranger);
  // Without an event camera the press is dropped whole: no began callback, and no owner that would
  // block later presses.
  trigger->eventCamera(nullptr);
  trigger->OnPointerDown(*stranger);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(TouchEventTrigger::current(), nullptr);
}

}  // namespace
}  // namespace flow_test
