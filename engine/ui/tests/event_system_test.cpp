// The event system driven end to end by scripted raw input: touches, the mouse and the
// navigation keys, through the standard input module.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/tests/ui_fixture.h"

using engine::Input;
using engine::KeyCode;
using Lines = std::vector<std::string>;

namespace ui_test {
namespace {

class MoveProbe : public engine::Behaviour,
                  public engine::IMoveHandler,
                  public engine::ISelectHandler,
                  public engine::IDeselectHandler,
                  public engine::ISubmitHandler,
                  public engine::ICancelHandler {
 public:
  void OnMove(engine::AxisEventData& e) override {
    Note(this, "move" + std::to_string(static_cast<int>(e.moveDir)) + "@" +
                   std::to_string(engine::Time::FrameCount()));
  }
  void OnSelect(engine::BaseEventData&) override { Note(this, "select"); }
  void OnDeselect(engine::BaseEventData&) override { Note(this, "deselect"); }
  void OnSubmit(engine::BaseEventData&) override { Note(this, "submit"); }
  void OnCancel(engine::BaseEventData&) override { Note(this, "cancel"); }
};

// A panel with a button, a draggable card and a drop slot on an overlay canvas.
class EventSystemTest : public UiTest {
 protected:
  EventSystemTest() {
    canvas = MakeCanvas();
    panel = MakeImage("Panel", canvas, {960, 540}, {1600, 800});
    panel->AddComponent<HoverProbe>();
    button = MakeImage("Button", panel, {400, 540}, {200, 100});
    button->AddComponent<PressProbe>();
    button->AddComponent<HoverProbe>();
    card = MakeImage("Card", panel, {960, 540}, {200, 200});
    card->AddComponent<PressProbe>();
    card->AddComponent<HoverProbe>();
    cardDrag = card->AddComponent<DragProbe>();
    slot = MakeImage("Slot", panel, {1500, 540}, {200, 200});
    slot->AddComponent<DropProbe>();
    slot->AddComponent<HoverProbe>();
    MakeEventSystem();
    host.Step();
    Take();
  }

  GameObject* canvas;
  GameObject* panel;
  GameObject* button;
  GameObject* card;
  DragProbe* cardDrag;
  GameObject* slot;
};

TEST_F(EventSystemTest, TwoFingersPressClickDragAndDropEndToEnd) {
  // Finger 0 on the button, finger 1 on the card, in one frame.
  Input::TouchDown(0, {400, 540});
  Input::TouchDown(1, {960, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Button.enter#0", "Panel.enter#0", "Button.down#0", "Card.enter#1",
                           "Panel.enter#1", "Card.down#1", "Card.initDrag#1"}));

  // Finger 1 moves 6 pixels: inside the drag threshold of 10, nothing begins.
  Input::TouchMove(1, {966, 540});
  host.Step();
  EXPECT_EQ(Take(), Lines{});

  // 12 pixels from its press: the drag begins and the card is dragged; finger 0 stays.
  Input::TouchMove(1, {972, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Card.beginDrag#1", "Card.drag#1"}));

  // Over the slot: the hover follows the finger, the drag goes on to the card.
  Input::TouchMove(1, {1500, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Card.exit#1", "Slot.enter#1", "Card.drag#1"}));

  // Finger 0 lifts on the button: up and a click; finger 1 lifts on the slot: up to the card
  // (its press target), a drop on the slot and the end of the drag, no click. A lifted finger's
  // exit goes up the hierarchy to the first object that takes it.
  Input::TouchUp(0, {400, 540});
  Input::TouchUp(1, {1500, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Button.up#0", "Button.click1#0", "Button.exit#0", "Card.up#1", "Slot.drop#1",
                           "Card.endDrag#1", "Slot.exit#1"}));

  // One record carried the whole gesture of finger 1, and it is still usable after the release.
  ASSERT_EQ(cardDrag->records.size(), 5u);
  for (const auto& record : cardDrag->records) EXPECT_EQ(record.get(), cardDrag->records.front().get());
  EXPECT_EQ(cardDrag->records.front()->pointerId, 1);
  EXPECT_FALSE(cardDrag->records.front()->dragging);

  host.Step();
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(EventSystemTest, TouchPressedAndReleasedInOneFrameStillClicks) {
  Input::TouchDown(3, {400, 540});
  Input::TouchUp(3, {400, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Button.enter#3", "Panel.enter#3", "Button.down#3", "Button.up#3",
                           "Button.click1#3", "Button.exit#3"}));
}

TEST_F(EventSystemTest, DragReleasedOverNothingEndsWithoutDropOrClick) {
  Input::TouchDown(0, {960, 540});
  host.Step();
  Input::TouchMove(0, {960, 100});
  host.Step();
  Take();
  Input::TouchUp(0, {960, 100});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Card.up#0", "Card.endDrag#0"}));
}

TEST_F(EventSystemTest, DraggingAnObjectOtherThanThePressedOneCancelsTheClick) {
  // The button presses; its parent panel gets the drag.
  auto* panelDrag = panel->AddComponent<DragProbe>();
  Input::TouchDown(0, {400, 540});
  host.Step();
  Input::TouchMove(0, {400, 560});
  host.Step();
  Lines lines = Take();
  EXPECT_EQ(lines, (Lines{"Button.enter#0", "Panel.enter#0", "Button.down#0", "Panel.initDrag#0",
                          "Panel.beginDrag#0", "Button.up#0", "Panel.drag#0"}));
  Input::TouchUp(0, {400, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Panel.endDrag#0", "Button.exit#0"}));
  EXPECT_EQ(panelDrag->records.size(), 4u);
}

TEST_F(EventSystemTest, MouseHoverEntersAndExitsUpToTheSharedAncestor) {
  Input::SetMousePresent(true);
  Input::SetMousePosition({10, 10});
  host.Step();
  Take();

  struct Step {
    Vector2 position;
    Lines expected;
  };
  const Step steps[] = {
      {{400, 540}, {"Button.enter#-1", "Panel.enter#-1"}},
      {{410, 540}, {}},
      {{960, 540}, {"Button.exit#-1", "Card.enter#-1"}},
      {{1200, 540}, {"Card.exit#-1"}},
      {{10, 10}, {"Panel.exit#-1"}},
  };
  for (const Step& step : steps) {
    Input::SetMousePosition(step.position);
    host.Step();
    EXPECT_EQ(Take(), step.expected) << "at " << step.position.x;
  }
}

TEST_F(EventSystemTest, MouseClicksCountWithinAShortInterval) {
  Input::SetMousePresent(true);
  Input::SetMousePosition({400, 540});
  host.Step(64);

  struct Case {
    float gap;
    int secondCount;
  };
  for (const Case& c : {Case{0.25f, 2}, Case{0.35f, 1}}) {
    Take();
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    host.Step();
    host.StepSeconds(c.gap - host.FrameTime());
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    host.Step();
    Lines clicks;
    for (const std::string& line : Take())
      if (line.find("click") != std::string::npos) clicks.push_back(line);
    EXPECT_EQ(clicks, (Lines{"Button.click1#-1", "Button.click" + std::to_string(c.secondCount) + "#-1"}))
        << "gap " << c.gap;
    host.StepSeconds(1.0f);
  }
}

TEST_F(EventSystemTest, MouseReleasedElsewhereSendsUpToThePressTargetAndMovesTheHover) {
  Input::SetMousePresent(true);
  Input::SetMousePosition({400, 540});
  host.Step();
  Input::SetMouseButton(0, true);
  host.Step();
  Take();
  // Pressed, the pointer moves over the card without dragging anything (the button has no drag
  // handler): the hover follows.
  Input::SetMousePosition({960, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Button.exit#-1", "Card.enter#-1"}));
  Input::SetMouseButton(0, false);
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Button.up#-1"}));
}

TEST_F(EventSystemTest, TouchesTakeTheFrameAndTheMouseWaits) {
  Input::SetSimulateMouseWithTouches(false);
  Input::SetMousePresent(true);
  Input::SetMousePosition({10, 10});
  host.Step();
  Take();
  Input::TouchDown(0, {1800, 1000});
  Input::SetMousePosition({400, 540});
  host.Step();
  EXPECT_EQ(Take(), Lines{}) << "the mouse moved onto the button while a finger was down";
  Input::TouchUp(0, {1800, 1000});
  host.Step();
  Take();
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Button.enter#-1", "Panel.enter#-1"}));
}

TEST_F(EventSystemTest, CancelledTouchReleasesWithoutAHit) {
  Input::TouchDown(0, {400, 540});
  host.Step();
  Take();
  Input::TouchCancel(0);
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Button.up#0", "Button.exit#0"}));
}

TEST_F(EventSystemTest, PressOnAButtonSelectsItAndPressOnOtherGroundDeselects) {
  auto* control = button->AddComponent<engine::Button>();
  button->AddComponent<MoveProbe>();
  engine::EventSystem* system = engine::EventSystem::Current();
  ASSERT_NE(system, nullptr);
  Input::TouchDown(0, {400, 540});
  Input::TouchUp(0, {400, 540});
  host.Step();
  EXPECT_EQ(system->CurrentSelectedGameObject(), button);
  EXPECT_TRUE(control->HasSelection());
  Take();
  Input::TouchDown(0, {960, 540});
  Input::TouchUp(0, {960, 540});
  host.Step();
  EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);
  EXPECT_EQ(Take().front(), "Button.deselect");
}

TEST_F(EventSystemTest, HeldDirectionMovesAtOnceThenAfterTheDelayThenAtTheRate) {
  GameObject* target = MakeImage("Target", panel, {100, 100}, {10, 10});
  target->AddComponent<MoveProbe>();
  engine::EventSystem::Current()->SetSelectedGameObject(target);
  host.StepSeconds(1.0f);
  Take();

  int64_t start = engine::Time::FrameCount() + 1;
  Input::SetKey(KeyCode::RightArrow, true);
  host.StepSeconds(0.75f);
  std::vector<int64_t> frames;
  for (const std::string& line : Take())
    frames.push_back(std::stoll(line.substr(line.find('@') + 1)) - start);
  // Frames of 1/64 s: at once, then past 0.5 s (frame 33), then past each further 0.1 s (7 frames).
  EXPECT_EQ(frames, (std::vector<int64_t>{0, 33, 40, 47}));

  // Turning round repeats at the plain rate, not after the delay.
  Input::SetKey(KeyCode::RightArrow, false);
  Input::SetKey(KeyCode::LeftArrow, true);
  host.Step(8);
  Lines lines = Take();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().substr(0, 12), "Target.move0");
}

TEST_F(EventSystemTest, SubmitAndCancelGoToTheSelection) {
  GameObject* target = MakeImage("Target", panel, {100, 100}, {10, 10});
  target->AddComponent<MoveProbe>();
  engine::EventSystem::Current()->SetSelectedGameObject(target);
  Take();
  Input::SetKey(KeyCode::Return, true);
  Input::SetKey(KeyCode::Escape, true);
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Target.submit", "Target.cancel"}));
  host.Step();
  EXPECT_EQ(Take(), Lines{}) << "held keys submit only in the frame they go down";
}

TEST_F(EventSystemTest, DesktopWithoutFocusStopsAndPhoneGoesOn) {
  struct Case {
    engine::RuntimePlatform platform;
    bool processes;
  };
  for (const Case& c :
       {Case{engine::RuntimePlatform::LinuxPlayer, false}, Case{engine::RuntimePlatform::Android, true}}) {
    engine::Application::SetPlatform(c.platform);
    engine::Engine::SetApplicationFocus(false);
    Input::TouchDown(0, {400, 540});
    Input::TouchUp(0, {400, 540});
    host.Step();
    bool clicked = false;
    for (const std::string& line : Take()) clicked |= line == "Button.click1#0";
    EXPECT_EQ(clicked, c.processes) << static_cast<int>(c.platform);
    engine::Engine::SetApplicationFocus(true);
    host.Step();
    Take();
  }
}

TEST_F(EventSystemTest, PointerOverGameObjectFollowsTheHover) {
  engine::EventSystem* system = engine::EventSystem::Current();
  Input::TouchDown(0, {400, 540});
  host.Step();
  EXPECT_TRUE(system->IsPointerOverGameObject(0));
  Input::TouchMove(0, {5, 5});
  host.Step();
  EXPECT_FALSE(system->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, HandlerThatThrowsIsLoggedAndTheOthersRun) {
  class Thrower : public engine::Behaviour, public engine::IPointerDownHandler {
   public:
    void OnPointerDown(engine::PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  button->AddComponent<Thrower>();
  engine::LogCapture capture;
  Input::TouchDown(0, {400, 540});
  host.Step();
  EXPECT_TRUE(capture.Contains("threw: boom"));
  Lines lines = Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Button.down#0"), lines.end());
}

}  // namespace
}  // namespace ui_test
