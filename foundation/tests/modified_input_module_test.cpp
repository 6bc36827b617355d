#include "foundation/modified_input_module.h"

#include "foundation/tests/ui_fixture.h"

using engine::Input;
using engine::Vector2;
using Lines = std::vector<std::string>;
using namespace ui_test;

namespace {

using ModifiedInputModuleTest = UiTest;

// Every test but the last works with a draggable box on the left and a button on the right; the
// middle of the screen is empty.
const Vector2 kOnBox{150, 300};
const Vector2 kOnButton{850, 300};
const Vector2 kEmpty{500, 300};

}  // namespace

TEST_F(ModifiedInputModuleTest, ASecondFingerJoinsTheFirstFingersGesture) {
  auto* box = Element<Draggable>("Box", 50, 200, 200, 200);
  Element("Button", 750, 200, 200, 200);
  host.Step();

  Input::TouchDown(0, kOnBox);
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Box:Enter#0", "Box:Down#0", "Box:PotentialDrag#0"}));
  ASSERT_NE(module->FocusedPointer(), nullptr);
  EXPECT_EQ(module->FocusedPointer()->pointerId, 0);

  // The second finger lands on empty space, yet presses what the first finger holds, without a
  // potential drag of its own.
  Input::TouchDown(1, kEmpty);
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Box:Enter#1", "Box:Down#1"}));
  EXPECT_EQ(module->FocusedPointer()->pointerId, 0);

  // Its moves drag the first finger's drag target.
  Input::TouchMove(1, kEmpty + Vector2(30, 0));
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Box:BeginDrag#1", "Box:Drag#1"}));
  Input::TouchMove(0, kOnBox + Vector2(0, 20));
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Box:BeginDrag#0", "Box:Drag#0"}));
  EXPECT_EQ(box->dragged, Vector2(30, 20)) << "both fingers add to one gesture";

  // Over empty space, the second finger still releases on the box.
  Input::TouchUp(1, kEmpty + Vector2(30, 0));
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Box:Up#1", "Box:Click#1", "Box:EndDrag#1", "Box:Exit#1"}));
  EXPECT_EQ(module->FocusedPointer()->pointerId, 0);
  Input::TouchUp(0, kOnBox + Vector2(0, 20));
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Box:Up#0", "Box:Click#0", "Box:EndDrag#0", "Box:Exit#0"}));
  EXPECT_EQ(module->FocusedPointer(), nullptr);
}

TEST_F(ModifiedInputModuleTest, FocusIsTakenOnlyAtAPress) {
  Element<Draggable>("Box", 50, 200, 200, 200);
  Element("Button", 750, 200, 200, 200);
  host.Step();
  Input::TouchDown(0, kOnBox);
  host.Step();
  Input::TouchDown(1, kOnButton);
  host.Step();
  Take();
  // The leading finger lifts; the second stays down but does not take the lead.
  Input::TouchUp(0, kOnBox);
  host.Step();
  EXPECT_EQ(module->FocusedPointer(), nullptr);
  host.Step();
  EXPECT_EQ(module->FocusedPointer(), nullptr);
  // A third finger pressing now leads, and hits what is under it.
  Take();
  Input::TouchDown(2, kOnButton);
  host.Step();
  ASSERT_NE(module->FocusedPointer(), nullptr);
  EXPECT_EQ(module->FocusedPointer()->pointerId, 2);
  Lines events = Take();
  EXPECT_NE(std::find(events.begin(), events.end(), "Button:Down#2"), events.end());
}

TEST_F(ModifiedInputModuleTest, ATapWithinOneFrameNeverLeadsAndStillClicks) {
  Element("Button", 750, 200, 200, 200);
  host.Step();
  Input::TouchDown(0, kOnButton);
  Input::TouchUp(0, kOnButton);
  host.Step();
  EXPECT_EQ(Take(),
            (Lines{"Button:Enter#0", "Button:Down#0", "Button:Up#0", "Button:Click#0", "Button:Exit#0"}));
  EXPECT_EQ(module->FocusedPointer(), nullptr);
}

TEST_F(ModifiedInputModuleTest, ClicksOfOneTargetCountUpWithinThreeTenthsOfASecond) {
  Input::SetMousePresent(true);
  Input::SetTouchSupported(false);
  auto* button = Element("Button", 750, 200, 200, 200);
  Input::SetMousePosition(kOnButton);
  host.Step();
  auto click = [this] {
    Input::SetMouseButton(0, true);
    host.Step();
    Input::SetMouseButton(0, false);
    host.Step();
  };
  // Frames of 1/64 s: a click takes two frames, 16 frames make a quarter of a second.
  click();
  host.Step(14);
  click();  // 0.25 s after the first press
  host.Step(40);
  click();
  host.Step(20);
  click();  // 0.34 s after the one before
  EXPECT_EQ(button->clickCounts, (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(ModifiedInputModuleTest, ADragBeginsAtTheThreshold) {
  auto* box = Element<Draggable>("Box", 50, 200, 200, 200);
  eventSystem->pixelDragThreshold = 10;
  host.Step();
  Input::TouchDown(0, kOnBox);
  host.Step();
  Take();
  Input::TouchMove(0, kOnBox + Vector2(6, 7));  // 9.2 pixels
  host.Step();
  EXPECT_TRUE(Take().empty());
  Input::TouchMove(0, kOnBox + Vector2(6, 8));  // 10 pixels
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Box:BeginDrag#0", "Box:Drag#0"}));
  EXPECT_EQ(box->dragged, Vector2(0, 1));
}

TEST_F(ModifiedInputModuleTest, TouchesSkipTheMouseForTheFrame) {
  Input::SetMousePresent(true);
  Input::SetSimulateMouseWithTouches(false);
  Element("Button", 750, 200, 200, 200);
  Element("Other", 50, 200, 200, 200);
  Input::SetMousePosition(kOnBox);
  host.Step();
  Take();
  Input::TouchDown(0, kOnButton);
  Input::SetMouseButton(0, true);
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Button:Enter#0", "Button:Down#0"})) << "the mouse press over Other is not seen";
  EXPECT_EQ(module->inputMode(), ModifiedInputModule::InputMode::Mouse);
  EXPECT_FALSE(module->ForceAutoSelect());
}

TEST_F(ModifiedInputModuleTest, DeactivationDropsTheLeadWithTheRecords) {
  Element("Button", 750, 200, 200, 200);
  host.Step();
  Input::TouchDown(0, kOnButton);
  host.Step();
  ASSERT_NE(module->FocusedPointer(), nullptr);
  module->DeactivateModule();
  EXPECT_EQ(module->FocusedPointer(), nullptr);
  // The first finger's record is new to the module now: it presses again and leads again.
  host.Step();
  ASSERT_NE(module->FocusedPointer(), nullptr);
  EXPECT_EQ(module->FocusedPointer()->pointerId, 0);
}
