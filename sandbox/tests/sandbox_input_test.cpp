// Touches on sandbox objects, scripted on a fake clock: the press, the long press, drags, the
// list that holds a drag for a while, taps on slots and a popup cutting a gesture short.

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "sandbox/sandbox_click_trigger.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "state/game_commands.h"
#include "state/scene_model.h"

namespace sandbox_test {
namespace {

using Sandbox::SandboxClickTrigger;
using Sandbox::SandboxDragTrigger;

// Holds one toy at the origin and plays the engine's part: the helpers call the triggers directly
// with one shared event, whose position and delta they update first. What the behaviours did is
// read back with Take, and taps show in the click counter and the analytics lines.
class InputTest : public BehaviourFixture {
 protected:
  InputTest() {
    // 100 screen pixels a world unit.
    Sandbox::SandboxHooks::screenToWorld = [](Vector2 s, std::optional<engine::Vector3>) { return Vector2(s.x / 100.0f, s.y / 100.0f); };
    // The page entered here is the one that the analytics line of a tap names.
    GameArchitecture::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
    toy = MakeObject("Toy", {0, 0});
    // GetComponent gives null when the slot received no trigger; the first test asserts both
    // pointers, and later ones use them unchecked.
    drag = toy->mainSlot()->gameObject()->GetComponent<SandboxDragTrigger>();
    toy->mainSlot()->onClick().AddListener([this] { ++clicks; });
    click = toy->mainSlot()->gameObject()->GetComponent<SandboxClickTrigger>();
    e = std::make_shared<engine::PointerEventData>(nullptr);
  }
  // The hook is static and outlives the fixture, so it is cleared here.
  ~InputTest() override { Sandbox::SandboxHooks::screenToWorld = nullptr; }

  SandboxBehaviour* DragBehaviour() const {
    return SandboxBehaviourManager::GetBehaviour(BehaviourType::Drag, toy->mainSlot(), toy);
  }
  // The finger moves to `to` (pixels).
  void Move(SandboxDragTrigger* t, Vector2 to) {
    // The delta is taken before the position is overwritten; in the other order every delta would
    // be zero. Going from (20, 0) to (40, 0) gives (20, 0).
    e->delta = to - e->position;
    e->position = to;
    t->OnDrag(*e);
  }
  void Press(SandboxDragTrigger* t, Vector2 at = {0, 0}) {
    e->position = at;
    // The event is reused between gestures, so the last move's delta is cleared.
    e->delta = {0, 0};
    t->OnPointerDown(*e);
  }
  // The engine's order on lift: up, the tap, the end of a drag.
  void Lift(SandboxDragTrigger* t, SandboxClickTrigger* c) {
    t->OnPointerUp(*e);
    // Pass null for a lift that is no tap, such as one after a drag.
    if (c) c->OnPointerClick(*e);
    t->OnEndDrag(*e);
  }
  size_t Taps() const {
    size_t n = 0;
    // Counts the events whose third entry is "1", the entry a tap writes; the size check keeps
    // shorter events from being indexed past their end.
    for (const Lines& event : analytics) n += event.size() > 2 && event[2] == "1";
    return n;
  }

  SandboxObject* toy;
  SandboxDragTrigger* drag;
  SandboxClickTrigger* click;
  std::shared_ptr<engine::PointerEventData> e;
  int clicks = 0;
};

TEST_F(InputTest, AShortTapClicksOnceAndStartsNoDrag) {
  ASSERT_NE(drag, nullptr);
  ASSERT_NE(click, nullptr);
  Press(drag);
  host.StepSeconds(0.2f);
  Lift(drag, click);
  // Goes well past the long-press time, so a timer still running after the lift would log a
  // Drag.start.
  host.StepSeconds(0.5f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Take(), Lines{});
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0], (Lines{"interact", "P102", "1", "Objects/Toy.prefab"}));
}

TEST_F(InputTest, HoldingStillForThreeTenthsStartsTheDragAndTheTapOnLiftIsIgnored) {
  Press(drag);
  host.StepSeconds(0.25f);
  EXPECT_EQ(Take(), Lines{});
  // The hold now totals 0.35 seconds and passes the 0.3 limit, which the 0.25 before did not
  // reach.
  host.StepSeconds(0.1f);
  EXPECT_EQ(Take(), Lines{"Drag.start"});
  EXPECT_TRUE(toy->mainSlot()->isDragging());
  // The click is delivered here as well, so it is the trigger that must drop it after a drag.
  Lift(drag, click);
  EXPECT_EQ(Take(), Lines{"Drag.end"});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Taps(), 0u);
  EXPECT_FALSE(toy->mainSlot()->isDragging());
  EXPECT_TRUE(toy->mainSlot()->isDragged()) << "until the next press";
}

TEST_F(InputTest, MovementStartsAndDrivesTheDragAndStopsTheLongPress) {
  Press(drag);
  drag->OnBeginDrag(*e);
  Move(drag, {20, 0});
  Move(drag, {40, 0});
  // One start for the gesture and one step for each of the two moves.
  EXPECT_EQ(Take(), (Lines{"Drag.start", "Drag.step", "Drag.step"}));
  host.StepSeconds(0.5f);
  EXPECT_EQ(Take(), Lines{}) << "the long press was stopped";
  Lift(drag, click);
  EXPECT_EQ(Take(), Lines{"Drag.end"});
  EXPECT_EQ(clicks, 0);
  // Moves and lifts without a press or a begin are dropped.
  Move(drag, {60, 0});
  drag->OnPointerUp(*e);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(InputTest, AListKeepsTheDragUnlessTheFingerSoonMovesAcrossIt) {
  struct Case {
    bool vertical;
    std::vector<Vector2> path;  // pixels, from the press at (0, 0)
    Lines list;                 // what the list heard
    Lines object;               // what the object did
  };
  // In the first row the move to (10, 30) still goes to the list. The one to (10, 60) has crossed
  // it by 0.6 units after about 0.62 of path, so the list gets its end and the object its start,
  // and the third move is a step. In the second row the crossing of 1 unit comes after 2.5 units
  // of path and no longer counts. In the third the finger stays within 2 units but never leaves
  // the y axis, so nothing crosses a vertical list.
  const std::vector<Case> cases = {
      // 0.6 up within the first 2 units of path: the object is meant.
      {false, {{10, 30}, {10, 60}, {10, 80}}, {"begin", "drag", "end"}, {"Drag.start", "Drag.step"}},
      // 2.5 along the list first: the list keeps the gesture, whatever comes after.
      {false, {{250, 0}, {250, 100}}, {"begin", "drag", "drag"}, {}},
      // A vertical list measures the cross movement along x.
      {true, {{0, 60}, {0, 120}}, {"begin", "drag", "drag"}, {}},
      {true, {{60, 0}, {80, 0}}, {"begin", "end"}, {"Drag.start", "Drag.step"}},
  };
  GameObject* item = GameObject::Create("ListItem");
  auto* list = item->AddComponent<SandboxDragTrigger>();
  Lines heard;
  list->onBeginDrag.Add([&](engine::PointerEventData&) { heard.push_back("begin"); });
  list->onDrag.Add([&](engine::PointerEventData&) { heard.push_back("drag"); });
  list->onEndDrag.Add([&](engine::PointerEventData&) { heard.push_back("end"); });
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    heard.clear();
    // Added anew for each row, with that row's direction.
    toy->mainSlot()->AddDragEventThief(list, c.vertical);
    Press(drag);
    drag->OnBeginDrag(*e);
    for (Vector2 p : c.path) Move(drag, p);
    // Both logs are compared before the lift, so an "end" in the list's row comes from the
    // handover and not from the finger going up.
    EXPECT_EQ(heard, c.list) << "case " << i;
    EXPECT_EQ(Take(), c.object) << "case " << i;
    drag->OnPointerUp(*e);
    drag->OnEndDrag(*e);
    // Drops whatever the lift logged, such as the Drag.end of a row the object won, so that the
    // next row starts empty.
    Take();
    toy->mainSlot()->CheckRemoveThief(nullptr);
  }
}

TEST_F(InputTest, AListLosesTheGestureToALongPress) {
  GameObject* item = GameObject::Create("ListItem");
  auto* list = item->AddComponent<SandboxDragTrigger>();
  Lines heard;
  list->onEndDrag.Add([&](engine::PointerEventData&) { heard.push_back("end"); });
  list->onBeginDrag.Add([&](engine::PointerEventData&) { heard.push_back("begin"); });
  toy->mainSlot()->AddDragEventThief(list, false);
  Press(drag);
  // No begin has been sent when the hold passes 0.3 seconds, so the object takes the drag and the
  // list is let go without having heard anything.
  host.StepSeconds(0.35f);
  EXPECT_EQ(Take(), Lines{"Drag.start"});
  EXPECT_EQ(toy->mainSlot()->dragEventThief(), nullptr);
  EXPECT_EQ(heard, Lines{}) << "the list never began a drag, so it hears no end";
}

TEST_F(InputTest, ARefusingDragPredicateStopsTheWholeGestureButNotTheTap) {
  toy->dragPredicate = [] { return false; };
  Press(drag);
  drag->OnBeginDrag(*e);
  Move(drag, {50, 0});
  // Long enough for the long press too, so the predicate has to refuse both ways of starting a
  // drag, by movement and by holding still.
  host.StepSeconds(0.4f);
  Move(drag, {80, 0});
  Lift(drag, nullptr);  // a lift after a drag is no tap
  EXPECT_EQ(Take(), Lines{});
  // The drag predicate still refuses, but this gesture has no movement and ends before the long
  // press, so it counts as a tap.
  Press(drag);
  host.StepSeconds(0.1f);
  Lift(drag, click);
  EXPECT_EQ(clicks, 1) << "a tap still reaches the click event";
  toy->clickPredicate = [] { return false; };
  Press(drag);
  Lift(drag, click);
  EXPECT_EQ(clicks, 1) << "unless the click predicate refuses";
}

TEST_F(InputTest, ATappablePartClicksItselfAndDragsTheWholeObject) {
  SandboxSlot* button = MakeSlot(toy, "Button", Tag::None, {0, 0.5f}, {0.3f, 0.3f});
  int buttonClicks = 0;
  button->onClick().AddListener([&] { ++buttonClicks; });
  auto* buttonDrag = button->gameObject()->GetComponent<SandboxDragTrigger>();
  auto* buttonClick = button->gameObject()->GetComponent<SandboxClickTrigger>();
  ASSERT_NE(buttonDrag, nullptr);
  Press(buttonDrag);
  Lift(buttonDrag, buttonClick);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(clicks, 0);
  // A press on the part drives the same start, step and end as one on the main slot.
  Press(buttonDrag);
  buttonDrag->OnBeginDrag(*e);
  Move(buttonDrag, {30, 0});
  Lift(buttonDrag, nullptr);
  EXPECT_EQ(Take(), (Lines{"Drag.start", "Drag.step", "Drag.end"}));
  // A locked part takes no taps.
  button->interactiveLockers().Add(button);
  Press(buttonDrag);
  Lift(buttonDrag, buttonClick);
  EXPECT_EQ(buttonClicks, 1);
}

TEST_F(InputTest, APopupEndsTheGestureAsIfTheFingerWereLifted) {
  Press(drag);
  drag->OnBeginDrag(*e);
  Move(drag, {30, 0});
  // Clears the start and the step, so that the next check sees just what the popup causes.
  Take();
  // No trigger is called here; the drag has to end through the command alone.
  GameArchitecture::Interface()->SendCommand(UIPopupWillAppearEventCommand(nullptr));
  EXPECT_EQ(Take(), Lines{"Drag.end"});
  EXPECT_FALSE(drag->isDragging());
  EXPECT_FALSE(drag->isPressed());
  // What the engine sends afterwards for the old finger is dropped.
  Move(drag, {60, 0});
  Lift(drag, nullptr);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(InputTest, AnObjectWhoseDragKindRefusesItGetsNoDragReceiver) {
  // Set before the rock is made, because whether a slot gets a drag receiver is settled while its
  // object is built. The toy from the fixture already has its own.
  Scripts()[BehaviourType::Drag].filter = [](SandboxSlot*, SandboxObject* g) { return g->Name() != "Rock"; };
  SandboxObject* rock = MakeObject("Rock", {3, 0});
  EXPECT_EQ(rock->mainSlot()->gameObject()->GetComponent<SandboxDragTrigger>(), nullptr);
  // Without a receiver the slot sits on the layer that raycasts ignore, while the toy's slot stays
  // on the default one.
  EXPECT_EQ(rock->mainSlot()->gameObject()->Layer(), Sandbox::SandboxLayer::IgnoreRaycast());
  EXPECT_EQ(toy->mainSlot()->gameObject()->Layer(), Sandbox::SandboxLayer::Default());
}

TEST_F(InputTest, TheWorldCanvasIsTenPointEightUnitsHighAndAsWideAsTheScreen) {
  engine::Screen::SetResolution(1920, 1080);
  GameObject* canvas = GameObject::Create("WorldCanvas");
  // Stays inactive until both components are in place, so the adapter wakes with its rect present
  // and the resolution set.
  canvas->SetActive(false);
  auto* rect = canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<Sandbox::SandboxWorldCanvasAdapter>();
  canvas->SetActive(true);
  // The height is fixed at 10.8 and the width follows the screen: 10.8 * 1920 / 1080 = 19.2.
  EXPECT_NEAR(rect->SizeDelta().x, 19.2f, 1e-4f);
  EXPECT_NEAR(rect->SizeDelta().y, 10.8f, 1e-4f);
  // The resolution is global state and would otherwise carry over into later tests.
  engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
}  // namespace sandbox_test
