/*
 * Drives the listener component as a caller would: Get attaches it to an object, handlers are
 * added to its event lists, and queued touches followed by host.Step() make the lists fire. The
 * handlers write into one shared list of strings, so one comparison checks both which events came
 * and in what order.
 */
#include "foundation/event_trigger_listener.h"

#include "foundation/tests/ui_fixture.h"

using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using OSTREL::MODULE::EventTriggerListener;
using Lines = std::vector<std::string>;
using namespace ui_test;

namespace {

using EventTriggerListenerTest = UiTest;

}  // namespace

TEST_F(EventTriggerListenerTest, GetAddsOneListenerAndRemoveTakesItAway) {
  GameObject* go = GameObject::Create("Go");
  EventTriggerListener* listener = EventTriggerListener::Get(go);
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(EventTriggerListener::Get(go), listener);
  EXPECT_EQ(go->GetComponents<EventTriggerListener>().size(), 1u);
  EventTriggerListener::Remove(go);
  // The lookup waits for a frame, so it holds even where a removal only completes at the end of
  // the frame.
  host.Step();
  EXPECT_EQ(go->GetComponent<EventTriggerListener>(), nullptr);
  EventTriggerListener::Remove(go);  // none left: nothing happens
  EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
}

TEST_F(EventTriggerListenerTest, RelaysEveryPointerEventWithItsObject) {
  auto* element = Element("Panel", 100, 100, 200, 200);
  GameObject* go = element->gameObject();
  EventTriggerListener* listener = EventTriggerListener::Get(go);
  Lines seen;
  // The returned lambda copies the pointer in what, which is fine for the string literals passed
  // here but would dangle for a temporary string.
  auto note = [&seen, go](const char* what) {
    return [&seen, go, what](GameObject* sender, PointerEventData&) {
      seen.push_back(std::string(what) + (sender == go ? "" : " (wrong object)"));
    };
  };
  listener->OnEnter.Add(note("enter"));
  listener->OnDown.Add(note("down"));
  listener->OnInitializePotentialDragging.Add(note("potential"));
  listener->OnBeginDragging.Add(note("begin"));
  listener->OnDragging.Add(note("drag"));
  listener->OnEndDragging.Add(note("end"));
  listener->OnUp.Add(note("up"));
  listener->OnClick.Add(note("click"));
  listener->OnUnityClick.Add([&seen] { seen.push_back("unity click"); });
  listener->OnExit.Add(note("exit"));
  host.Step();
  Input::TouchDown(0, {200, 200});
  host.Step();
  Input::TouchMove(0, {240, 200});
  host.Step();
  Input::TouchUp(0, {240, 200});
  host.Step();
  // The order comes from the dispatch, not from registration: end was added before up, yet arrives
  // after both clicks. The move of 40 pixels stays on the panel, which spans x 100 to 300, so the
  // release still clicks.
  EXPECT_EQ(seen, (Lines{"enter", "down", "potential", "begin", "drag", "up", "click", "unity click", "end",
                         "exit"}));
}

TEST_F(EventTriggerListenerTest, SetCommonClickReplacesThePressAndReleaseHandlers) {
  GameObject* go = GameObject::Create("Go");
  EventTriggerListener* listener = EventTriggerListener::Get(go);
  listener->OnDown.Add([](GameObject*, PointerEventData&) {});
  listener->OnDown.Add([](GameObject*, PointerEventData&) {});
  listener->SetCommonClick([](GameObject*, PointerEventData&) {}, nullptr);
  // Two handlers become one, and the null release handler adds no entry.
  EXPECT_EQ(listener->OnDown.Count(), 1u);
  EXPECT_EQ(listener->OnUp.Count(), 0u);
}
