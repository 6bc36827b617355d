// The controls: button click listeners, toggles, event-trigger entries of every kind, and the
// scroll view.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/tests/ui_fixture.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace ui_test {
namespace {

using engine::EventTrigger;
using engine::EventTriggerType;
using engine::ExecuteEvents;
using engine::Input;
using engine::RectTransform;
using engine::ScrollRect;
using Lines = std::vector<std::string>;

// Exercises buttons, toggles, event triggers and the scroll view on a canvas with a live event
// system. Most tests queue raw touches, keys or wheel movement and then step the host, since input
// has no effect on the controls until a frame runs; others set a control directly or send it an
// event through ExecuteEvents. Listeners write what they hear into lists or counters, and the
// tests compare those with the expected calls. The scroll view's fixture builds on the plain one
// and adds a viewport with taller content.
class ControlsTest : public UiTest {
 protected:
  ControlsTest() {
    canvas = MakeCanvas();
    MakeEventSystem();
  }

  // Press and release are queued together and handled in a single frame, so a tap is complete when
  // this returns.
  void Tap(Vector2 at) {
    Input::TouchDown(0, at);
    Input::TouchUp(0, at);
    host.Step();
  }

  GameObject* canvas;
};

TEST_F(ControlsTest, ButtonCallsItsClickListenersInOrder) {
  GameObject* go = MakeImage("Play", canvas, {500, 500}, {200, 100});
  auto* button = go->AddComponent<engine::Button>();
  Lines calls;
  button->onClick.Add([&] { calls.push_back("first"); });
  // Add returns a handle, and Remove takes off the listener of that handle alone; the first one
  // must still be called afterwards.
  int second = button->onClick.Add([&] { calls.push_back("second"); });
  Tap({500, 500});
  EXPECT_EQ(calls, (Lines{"first", "second"}));

  button->onClick.Remove(second);
  calls.clear();
  Tap({500, 500});
  EXPECT_EQ(calls, Lines{"first"});
  // A tap that ends off the button is no click.
  calls.clear();
  // The press and the release fall in separate frames. The button covers 400 to 600 by 450 to 550,
  // so (900, 900) is well off it.
  Input::TouchDown(0, {500, 500});
  host.Step();
  Input::TouchUp(0, {900, 900});
  host.Step();
  EXPECT_EQ(calls, Lines{});
}

TEST_F(ControlsTest, ButtonClicksOnlyWhenInteractable) {
  GameObject* panel = MakeImage("Panel", canvas, {500, 500}, {600, 600});
  GameObject* go = MakeImage("Play", panel, {500, 500}, {200, 100});
  auto* button = go->AddComponent<engine::Button>();
  // The group sits on the panel, not on the button, so the case that switches it off shows that a
  // parent's group governs the controls below it.
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  struct Case {
    const char* name;
    bool interactable, groupInteractable, enabled;
    int clicks;
  };
  // Each case after the first switches off one of the three conditions, which shows that any one
  // of them is enough to stop the click.
  const Case cases[] = {
      {"usable", true, true, true, 1},
      {"not interactable", false, true, true, 0},
      {"group not interactable", true, false, true, 0},
      {"disabled", true, true, false, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    // All three switches are written on each pass, so nothing carries over from the case before.
    button->interactable = c.interactable;
    group->interactable = c.groupInteractable;
    button->SetEnabled(c.enabled);
    Tap({500, 500});
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(ControlsTest, SelectedButtonClicksOnSubmit) {
  GameObject* go = MakeImage("Play", canvas, {500, 500}, {200, 100});
  auto* button = go->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  // Submit goes to the selected object, so the selection has to be made before the key goes down.
  // No pointer is involved.
  button->Select();
  Input::SetKey(engine::KeyCode::Return, true);
  host.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndTellsOnlyChanges) {
  GameObject* go = MakeImage("Sound", canvas, {500, 500}, {200, 100});
  auto* toggle = go->AddComponent<engine::Toggle>();
  std::vector<bool> heard;
  toggle->onValueChanged.Add([&](bool on) { heard.push_back(on); });
  // A new toggle starts on. The expected changes below depend on it, so the test stops here if
  // that is not so.
  ASSERT_TRUE(toggle->IsOn());
  Tap({500, 500});
  Tap({500, 500});
  toggle->SetIsOn(true);  // already on: nothing to tell
  toggle->SetIsOnWithoutNotify(false);
  // The two taps report off and then on. Setting the value it already has reports nothing, and the
  // silent setter turns it off without a report, which the next check confirms.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle->IsOn());

  toggle->interactable = false;
  Tap({500, 500});
  EXPECT_FALSE(toggle->IsOn());
}

// While allowSwitchOff is false, a click can move the choice to another toggle but can't clear it.
TEST_F(ControlsTest, AToggleGroupKeepsOneOnAndAClickOnTheOneThatIsOnLeavesItOn) {
  auto* group = canvas->AddComponent<engine::ToggleGroup>();
  std::vector<std::string> heard;
  std::vector<engine::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Pen" + std::to_string(i);
    // The toggles are centred at x = 200, 400 and 600 and are 100 wide, so a tap reaches one of
    // them at most.
    GameObject* go = MakeImage(name.c_str(), canvas, {200.0f + 200 * i, 500}, {100, 100});
    auto* toggle = go->AddComponent<engine::Toggle>();
    // New toggles start on. Each is turned off before it joins, so the group begins with none on,
    // and no listener is attached yet to hear it.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
    // The index is captured by value because the loop variable is gone by the time a tap calls the
    // listener.
    toggle->onValueChanged.Add([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(toggle);
  }
  EXPECT_FALSE(group->AnyTogglesOn());
  Tap({200, 500});
  Tap({600, 500});
  // Turning on toggle 2 makes the group turn off toggle 0, and that report comes before toggle 2's
  // own.
  EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+"}));
  Tap({600, 500});
  EXPECT_TRUE(toggles[2]->IsOn());
  group->allowSwitchOff = true;
  Tap({600, 500});
  EXPECT_FALSE(group->AnyTogglesOn());
  // A toggle that leaves the group no longer turns the others off.
  toggles[0]->SetGroup(nullptr);
  toggles[0]->SetIsOn(true);
  // Toggle 1 is still in the group, so turning it on would switch off the others there; toggle 0
  // has left and must stay on.
  toggles[1]->SetIsOn(true);
  EXPECT_TRUE(toggles[0]->IsOn());
}

// Sends the events straight to the object through ExecuteEvents, without input or a raycast, so
// that kinds which are awkward to provoke by hand are covered too.
TEST_F(ControlsTest, EventTriggerRunsTheEntriesOfEachKind) {
  GameObject* go = MakeImage("Trigger", canvas, {500, 500}, {100, 100});
  auto* trigger = go->AddComponent<EventTrigger>();
  engine::EventSystem* system = engine::EventSystem::Current();
  // Handlers take different kinds of data: pointer data for the pointer, drag, drop and scroll
  // events, axis data for moves, and base data for selection, submit and cancel.
  auto pointer = std::make_shared<engine::PointerEventData>(system);
  auto axis = std::make_shared<engine::AxisEventData>(system);
  auto base = std::make_shared<engine::BaseEventData>(system);

  struct Case {
    EventTriggerType type;
    std::function<void()> send;
  };
  // The closures hold references to the object and the data above, so they can be run only while
  // this test's locals exist.
  const Case cases[] = {
      {EventTriggerType::PointerEnter,
       [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::pointerEnterHandler); }},
      {EventTriggerType::PointerExit,
       [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::pointerExitHandler); }},
      {EventTriggerType::PointerDown,
       [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::pointerDownHandler); }},
      {EventTriggerType::PointerUp,
       [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::pointerUpHandler); }},
      {EventTriggerType::PointerClick,
       [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::pointerClickHandler); }},
      {EventTriggerType::Drag, [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::dragHandler); }},
      {EventTriggerType::Drop, [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::dropHandler); }},
      {EventTriggerType::Scroll, [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::scrollHandler); }},
      {EventTriggerType::UpdateSelected,
       [&] { ExecuteEvents::Execute(go, *base, ExecuteEvents::updateSelectedHandler); }},
      {EventTriggerType::Select, [&] { ExecuteEvents::Execute(go, *base, ExecuteEvents::selectHandler); }},
      {EventTriggerType::Deselect,
       [&] { ExecuteEvents::Execute(go, *base, ExecuteEvents::deselectHandler); }},
      {EventTriggerType::Move, [&] { ExecuteEvents::Execute(go, *axis, ExecuteEvents::moveHandler); }},
      {EventTriggerType::InitializePotentialDrag,
       [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::initializePotentialDrag); }},
      {EventTriggerType::BeginDrag,
       [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::beginDragHandler); }},
      {EventTriggerType::EndDrag,
       [&] { ExecuteEvents::Execute(go, *pointer, ExecuteEvents::endDragHandler); }},
      {EventTriggerType::Submit, [&] { ExecuteEvents::Execute(go, *base, ExecuteEvents::submitHandler); }},
      {EventTriggerType::Cancel, [&] { ExecuteEvents::Execute(go, *base, ExecuteEvents::cancelHandler); }},
  };
  // Two entries of every kind; each records its kind and which of the two it is.
  std::vector<std::pair<int, int>> ran;
  engine::BaseEventData* lastData = nullptr;
  // The entries of all kinds are in place before the first event is sent, 17 * 2 = 34 of them, so
  // an event that ran another kind's entries would show in the list.
  for (const Case& c : cases) {
    for (int copy = 0; copy < 2; ++copy) {
      EventTrigger::Entry entry;
      entry.eventID = c.type;
      // The kind and copy number are captured by value, since both change from pass to pass; the
      // records are captured by reference and outlive the loop.
      entry.callback.Add([&ran, &lastData, type = c.type, copy](engine::BaseEventData& data) {
        ran.emplace_back(static_cast<int>(type), copy);
        lastData = &data;
      });
      trigger->triggers.push_back(std::move(entry));
    }
  }
  for (const Case& c : cases) {
    ran.clear();
    c.send();
    // Compares the whole list: both entries of this kind in the order they were added, and nothing
    // else.
    EXPECT_EQ(
        ran, (std::vector<std::pair<int, int>>{{static_cast<int>(c.type), 0}, {static_cast<int>(c.type), 1}}))
        << "kind " << static_cast<int>(c.type);
    EXPECT_NE(lastData, nullptr);
  }
}

TEST_F(ControlsTest, EventTriggerEntriesAddedByACallbackRunFromTheNextEvent) {
  GameObject* go = MakeImage("Trigger", canvas, {500, 500}, {100, 100});
  auto* trigger = go->AddComponent<EventTrigger>();
  int late = 0;
  EventTrigger::Entry entry;
  entry.eventID = EventTriggerType::PointerClick;
  // The callback grows the trigger's list while that list is being run, so running the entries
  // must neither reach the new one nor break when the list's storage moves.
  entry.callback.Add([&](engine::BaseEventData&) {
    EventTrigger::Entry more;
    more.eventID = EventTriggerType::PointerClick;
    more.callback.Add([&](engine::BaseEventData&) { ++late; });
    trigger->triggers.push_back(std::move(more));
  });
  trigger->triggers.push_back(std::move(entry));
  Tap({500, 500});
  EXPECT_EQ(late, 0);
  Tap({500, 500});
  // The second tap runs the original entry, which adds yet another one, and the entry added by the
  // first tap. The newest waits again, so the count is 1 and not 2.
  EXPECT_EQ(late, 1);
}

// A 200 x 200 viewport over a content 200 wide and 600 high, hanging from the viewport's top.
class ScrollViewTest : public ControlsTest {
 protected:
  ScrollViewTest() {
    GameObject* viewObject = MakeImage("Viewport", canvas, {960, 540}, {200, 200});
    GameObject* contentObject = GameObject::Create("Content", viewObject->transform());
    content = contentObject->AddComponent<RectTransform>();
    // The content is anchored along the viewport's top edge: a size delta of 0 across gives it the
    // viewport's width. With its pivot at the top too, an anchored y of 0 puts top on top, and
    // scrolling down raises y to at most 600 - 200 = 400.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 600});
    content->SetAnchoredPosition({0, 0});
    scroll = viewObject->AddComponent<ScrollRect>();
    scroll->viewport = viewObject->GetComponent<RectTransform>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->onValueChanged.Add([this](Vector2 v) { changes.push_back(v); });
    // Lets the view settle for a frame and drops whatever it reported, so that a test sees just
    // the changes it causes.
    host.Step();
    changes.clear();
  }

  RectTransform* content;
  ScrollRect* scroll;
  std::vector<Vector2> changes;
};

TEST_F(ScrollViewTest, NormalisedPositionMapsTheContentOntoTheViewport) {
  // The content's top at the viewport's top: fully up.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  // As wide as the viewport: nothing hidden to the left.
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);

  struct Case {
    float normalised;
    float anchoredY;
  };
  // The position counts from the bottom, so y = (1 - position) * 400: 0.25 gives 300. It takes
  // effect at once, without a step.
  for (const Case& c : {Case{0.0f, 400}, Case{0.25f, 300}, Case{1.0f, 0}, Case{0.5f, 200}}) {
    scroll->SetVerticalNormalizedPosition(c.normalised);
    EXPECT_NEAR(content->AnchoredPosition().y, c.anchoredY, 1e-3f) << c.normalised;
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalised, 1e-5f);
  }
  // Moving the content by hand shows in the position too.
  content->SetAnchoredPosition({0, 100});
  // 100 of the 400 hidden units are scrolled: 1 - 100 / 400 = 0.75.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-5f);
}

TEST_F(ScrollViewTest, ValueChangedOncePerFrameOfMovement) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_TRUE(changes.empty()) << "told at the end of the frame";
  host.Step();
  ASSERT_EQ(changes.size(), 1u);
  // The one report carries the last value set; the 0.5 in between is never told.
  EXPECT_NEAR(changes[0].y, 0.25f, 1e-5f);
  host.Step(3);
  EXPECT_EQ(changes.size(), 1u) << "a still content tells nothing";
}

TEST_F(ScrollViewTest, DragScrollsAndClampedMovementStopsAtTheEdges) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // Without inertia the content moves with the finger alone, so the positions can be checked
  // exactly.
  scroll->inertia = false;
  // The drag begins past the threshold, and moves the content from there on.
  Input::TouchDown(0, {960, 540});
  host.Step();
  // 15 pixels are past the drag threshold, so the drag begins here, at y = 555. That point becomes
  // the origin, and the content has not moved yet.
  Input::TouchMove(0, {960, 555});
  host.Step();
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
  // The distance counts from where the drag began: 705 - 555 = 150. The viewport ends at y = 640,
  // so this also shows the drag going on outside it.
  Input::TouchMove(0, {960, 705});
  host.Step();
  // Dragged up by 150 pixels (canvas units at scale 1).
  EXPECT_NEAR(content->AnchoredPosition().y, 150, 1e-3f);
  // 1040 - 555 = 485 would pass the limit of 400, so the content stops there.
  Input::TouchMove(0, {960, 1040});
  host.Step();
  EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3f) << "no further than the content's bottom";
  Input::TouchMove(0, {960, 0});
  host.Step();
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f) << "no further than the content's top";
  Input::TouchUp(0, {960, 0});
  host.Step();
  EXPECT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 1.0f, 1e-5f);
}

// Sets neither the movement type nor the inertia, so it depends on the scroll view's defaults
// being elastic and gliding.
TEST_F(ScrollViewTest, ElasticContentSpringsBackAndInertiaGlides) {
  // Pulled down past the top, then let go: it springs back to the edge.
  Input::TouchDown(0, {960, 540});
  host.Step();
  Input::TouchMove(0, {960, 525});
  host.Step();
  // The drag began at 525, so the finger has pulled 100 down from there; the content must follow
  // by less than that.
  Input::TouchMove(0, {960, 425});
  host.Step();
  float pulled = content->AnchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -100.0f) << "past the edge the content follows less than the finger";
  Input::TouchUp(0, {960, 425});
  host.StepSeconds(2.0f);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1.0f);

  // A quick flick upwards: the content goes on after the release, slower and slower.
  Input::TouchDown(0, {960, 540});
  host.Step();
  // The first move of 20 pixels begins the drag and the next three pull the content, one per
  // frame, which gives the view a speed to measure.
  for (int y = 560; y <= 620; y += 20) {
    Input::TouchMove(0, {960, static_cast<float>(y)});
    host.Step();
  }
  // Lifted where the last move ended, so the release adds no movement of its own and the speed
  // comes from the moves before it.
  Input::TouchUp(0, {960, 620});
  host.Step();
  float released = content->AnchoredPosition().y;
  float speed = scroll->Velocity().y;
  EXPECT_GT(speed, 0.0f);
  host.Step(10);
  EXPECT_GT(content->AnchoredPosition().y, released);
  EXPECT_LT(scroll->Velocity().y, speed);
}

TEST_F(ScrollViewTest, MouseWheelScrollsDownwards) {
  // The mouse is handled only while no finger is down, and this test uses no touch.
  Input::SetMousePresent(true);
  Input::SetMousePosition({960, 540});
  scroll->movementType = ScrollRect::MovementType::Clamped;
  host.Step();
  Input::AddMouseScroll({0, -30});
  host.Step();
  // A negative wheel movement scrolls down, which raises the content: -30 gives y = +30, one unit
  // for each unit of the wheel.
  EXPECT_NEAR(content->AnchoredPosition().y, 30, 1e-3f);
}

}  // namespace
}  // namespace ui_test
