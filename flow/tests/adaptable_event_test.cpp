/*
 * Checks AdaptableEvent by itself and then the table that gives objects their events. An Invoke
 * passes the predicate first, then the converter if one is set, and then the handlers in call; the
 * first tests take these stages in turn with local events. The later tests share the static table
 * of GameObjectAdaptableEventShortcuts, so their fixture empties it before and after a test.
 */
#include "flow/adaptable_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "flow/game_object_adaptable_event_shortcuts.h"

namespace Framework {
namespace {

TEST(AdaptableEventTest, InvokeRunsTheHandlersWithTheArguments) {
  auto event = std::make_shared<AdaptableEvent>("OnClick");
  std::vector<int> heard;
  event->call.Add([&](const AdaptableEvent::Args& args) { heard.push_back(std::any_cast<int>(args.at(0))); });
  event->call.Add(
      [&](const AdaptableEvent::Args& args) { heard.push_back(10 * std::any_cast<int>(args.at(0))); });
  event->Invoke({3});
  // Handlers run in the order they were added: 3, then 10 * 3 = 30.
  EXPECT_EQ(heard, (std::vector<int>{3, 30}));
}

TEST(AdaptableEventTest, PredicateGatesTheEvent) {
  auto event = std::make_shared<AdaptableEvent>("OnClick");
  int calls = 0, converted = 0;
  event->call.Add([&](const AdaptableEvent::Args&) { ++calls; });
  event->convert = [&](AdaptableEvent::Action action) {
    ++converted;
    action();
  };
  bool open = false;
  event->predicate = [&] { return open; };
  event->Invoke({});
  EXPECT_EQ(calls, 0);
  // A closed predicate stops the event before the converter, not just before the handlers.
  EXPECT_EQ(converted, 0);
  open = true;
  event->Invoke({});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(converted, 1);
}

// The converter runs the action later; by then `call` was replaced, and the new handler runs.
TEST(AdaptableEventTest, DeferredActionReadsCallWhenItRuns) {
  auto event = std::make_shared<AdaptableEvent>("OnClick");
  std::vector<std::string> heard;
  event->call.Add([&](const AdaptableEvent::Args&) { heard.push_back("old"); });
  AdaptableEvent::Action pending;
  event->convert = [&](AdaptableEvent::Action action) { pending = std::move(action); };
  event->Invoke({});
  event->call.Clear();
  event->call.Add([&](const AdaptableEvent::Args&) { heard.push_back("new"); });
  ASSERT_TRUE(pending);
  // Runs after the swap of handlers, so it would log "old" if Invoke had captured them.
  pending();
  EXPECT_EQ(heard, (std::vector<std::string>{"new"}));
}

TEST(AdaptableEventTest, ConverterGetsNoActionWithoutHandlersAndAStaleActionDoesNothing) {
  auto event = std::make_shared<AdaptableEvent>("OnClick");
  // Starts as true, so that false proves the converter was called, and with an empty action.
  bool gotAction = true;
  event->convert = [&](AdaptableEvent::Action action) { gotAction = static_cast<bool>(action); };
  event->Invoke({});
  EXPECT_FALSE(gotAction);

  int calls = 0;
  AdaptableEvent::Action pending;
  event->call.Add([&](const AdaptableEvent::Args&) { ++calls; });
  event->convert = [&](AdaptableEvent::Action action) { pending = std::move(action); };
  event->Invoke({});
  // This drops the one shared pointer the test had; the pending action must not keep the event
  // alive.
  event.reset();
  pending();  // the event is gone
  EXPECT_EQ(calls, 0);
}

// The host is a member, so it exists before the constructor's body and still during the
// destructor's: the table is emptied while the engine is up.
class ObjectEventsTest : public ::testing::Test {
 protected:
  ObjectEventsTest() { GameObjectAdaptableEventShortcuts::Reset(); }
  ~ObjectEventsTest() override { GameObjectAdaptableEventShortcuts::Reset(); }
  engine::testing::TestHost host;
};

TEST_F(ObjectEventsTest, OneEventPerObjectAndName) {
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  auto first = GameObjectAdaptableEventShortcuts::GetEvent(a, "OnClick");
  EXPECT_EQ(first->name, "OnClick");
  // An object and its transform lead to the same event.
  EXPECT_EQ(GameObjectAdaptableEventShortcuts::GetEvent(a->transform(), "OnClick"), first);
  EXPECT_NE(GameObjectAdaptableEventShortcuts::GetEvent(b, "OnClick"), first);
  EXPECT_NE(GameObjectAdaptableEventShortcuts::GetEvent(a, "OnUp"), first);
  EXPECT_EQ(GameObjectAdaptableEventShortcuts::GetEvents(a).size(), 2u);
}

TEST_F(ObjectEventsTest, DestroyedObjectsAreSweptOnEveryHundredthNewObject) {
  engine::GameObject* kept = engine::GameObject::Create("Kept");
  auto keptEvent = GameObjectAdaptableEventShortcuts::GetEvent(kept, "OnClick");
  // GetEvents makes an entry even when no event is asked for by name. With Kept these are 1 + 98 =
  // 99 entries, and the destroyed objects still count.
  for (int i = 0; i < 98; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Gone");
    GameObjectAdaptableEventShortcuts::GetEvents(go);
    engine::Object::DestroyImmediate(go);
  }
  EXPECT_EQ(GameObjectAdaptableEventShortcuts::entryCount(), 99u);
  engine::GameObject* hundredth = engine::GameObject::Create("Hundredth");
  // The hundredth new entry sets off the sweep: the 98 dead ones go, Kept and Hundredth stay.
  GameObjectAdaptableEventShortcuts::GetEvents(hundredth);
  EXPECT_EQ(GameObjectAdaptableEventShortcuts::entryCount(), 2u);
  EXPECT_EQ(GameObjectAdaptableEventShortcuts::GetEvent(kept, "OnClick"), keptEvent);
}

// A new object never inherits the events of a destroyed one, even before the sweep.
TEST_F(ObjectEventsTest, NewObjectGetsFreshEvents) {
  engine::GameObject* old = engine::GameObject::Create("Old");
  auto oldEvent = GameObjectAdaptableEventShortcuts::GetEvent(old, "OnClick");
  engine::Object::DestroyImmediate(old);
  host.Step();
  engine::GameObject* fresh = engine::GameObject::Create("Fresh");
  // oldEvent still holds the first event, so a new one cannot land at its address and compare
  // equal by accident.
  EXPECT_NE(GameObjectAdaptableEventShortcuts::GetEvent(fresh, "OnClick"), oldEvent);
}

}  // namespace
}  // namespace Framework
