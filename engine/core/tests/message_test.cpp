/*
 * Checks how messages reach components by name and how a ListenerEvent calls its listeners. Lid
 * writes each message it knows into vectors shared by the tests here, and the tests compare these
 * with the expected lines, so a test that reads a vector clears it first. Box carries the event:
 * the template's JSON fills it, Instantiate copies it, and Invoke ends in Lid's ReceiveMessage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_registry.h"
#include "engine/core/listener_event.h"
#include "engine/core/log.h"
#include "engine/core/message.h"
#include "engine/core/object_template.h"
#include "engine/testing/test_host.h"

using engine::GameObject;
using engine::ListenerEvent;
using engine::SendMessage;
using engine::SendMessageOptions;
using engine::testing::TestHost;

namespace {

std::vector<std::string> journal;
std::vector<const void*> openedBy;

// Knows "Open" (no value), "Light" (a bool, when given) and "Count" (an int).
class Lid : public engine::Behaviour, public engine::IMessageReceiver {
 public:
  bool ReceiveMessage(std::string_view name, const std::any& value) override {
    if (name == "Open") {
      journal.push_back(Name() + ":Open");
      openedBy.push_back(this);
      return true;
    }
    if (name == "Light") {
      // The pointer form of any_cast gives null for an empty value or another type instead of
      // throwing, so a Light sent without a bool is noted as "?".
      const bool* on = std::any_cast<bool>(&value);
      journal.push_back(Name() + (on == nullptr ? ":Light ?" : *on ? ":Light on" : ":Light off"));
      return true;
    }
    if (name == "Count") {
      // The reference form throws std::bad_any_cast unless the value holds exactly an int, so
      // senders of Count must pass an int.
      journal.push_back(Name() + ":Count " + std::to_string(std::any_cast<int>(value)));
      return true;
    }
    // False marks the name as unknown to this receiver; when no receiver takes it, SendMessage
    // itself returns false.
    return false;
  }
};

class Box : public engine::Behaviour {
 public:
  ListenerEvent onClick;
  template <class V>
  void VisitFields(V& v) {
    // This name is the key under which the templates' "fields" objects supply the event.
    v("onClick", onClick);
  }
};

TEST(SendMessage, ReachesEveryReceiverOfTheObjectInOrder) {
  TestHost host;
  journal.clear();
  GameObject* go = GameObject::Create("Toy");
  go->AddComponent<Lid>();
  go->AddComponent<Lid>();
  EXPECT_TRUE(SendMessage(go, "Count", 3));
  // Delivery does not stop at the first receiver that returns true: one send to two Lids leaves
  // two lines.
  EXPECT_EQ(journal, (std::vector<std::string>{"Toy:Count 3", "Toy:Count 3"}));
}

TEST(SendMessage, UnknownMessagesAreLoggedOnlyWhenAReceiverIsRequired) {
  TestHost host;
  engine::LogCapture capture;
  GameObject* go = GameObject::Create("Toy");
  go->AddComponent<Lid>();
  // The tolerant send goes first, so that the count of zero errors is taken before the next send
  // logs one.
  EXPECT_FALSE(SendMessage(go, "Close", {}, SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(SendMessage(go, "Close"));
  EXPECT_TRUE(capture.Contains("Close has no receiver on Toy"));
  EXPECT_FALSE(SendMessage(nullptr, "Open"));
}

TEST(ListenerEvent, PersistentListenersFromTemplatesRunBeforeRuntimeOnes) {
  TestHost host;
  journal.clear();
  // The names must be registered before the template text is read, since its "type" entries refer
  // to them.
  engine::ComponentRegistry::Register<Lid>("Lid");
  engine::ComponentRegistry::Register<Box>("Box");
  GameObject* prefab = engine::ObjectTemplate::FromJsonText(R"({
    "name": "Chest",
    "components": [{"type": "Box", "fields": {"onClick": {"persistentCalls": [
      {"target": "Top", "methodName": "Open"}, {"target": "Gone", "methodName": "Open"}]}}}],
    "children": [{"name": "Top", "components": [{"type": "Lid"}]}]
  })");
  ASSERT_NE(prefab, nullptr);
  GameObject* chest = engine::Object::Instantiate(prefab);
  auto* box = chest->GetComponent<Box>();
  EXPECT_EQ(box->onClick.GetPersistentEventCount(), 2) << "a listener whose target is missing still counts";
  box->onClick.AddListener([] { journal.push_back("code"); });
  openedBy.clear();
  box->onClick.Invoke();
  // "Gone" matches no child, so its call adds no line and does not keep the later listeners from
  // running.
  EXPECT_EQ(journal, (std::vector<std::string>{"Top:Open", "code"}));
  ASSERT_EQ(openedBy.size(), 1u);
  EXPECT_EQ(openedBy[0], chest->transform()->Find("Top")->GetComponent<Lid>())
      << "the copy's child is the target, not the template's";
  // Only listeners added from code are removed; the two from the template stay.
  box->onClick.RemoveAllListeners();
  EXPECT_EQ(box->onClick.GetPersistentEventCount(), 2);
  EXPECT_EQ(box->onClick.RuntimeListenerCount(), 0u);
}

TEST(ListenerEvent, APersistentListenerSendsItsBoolWhenItHasOne) {
  TestHost host;
  journal.clear();
  engine::ComponentRegistry::Register<Lid>("Lid");
  engine::ComponentRegistry::Register<Box>("Box");
  GameObject* prefab = engine::ObjectTemplate::FromJsonText(R"({
    "name": "Lamp",
    "components": [{"type": "Lid"}, {"type": "Box", "fields": {"onClick": {"persistentCalls": [
      {"target": "", "methodName": "Light", "boolArgument": true},
      {"target": "", "methodName": "Light", "boolArgument": false},
      {"target": "", "methodName": "Light"}]}}}]
  })");
  ASSERT_NE(prefab, nullptr);
  GameObject* lamp = engine::Object::Instantiate(prefab);
  lamp->GetComponent<Box>()->onClick.Invoke();
  // An empty target means the object that holds the event, here the copied root, whose name has
  // gained "(Clone)".
  EXPECT_EQ(journal, (std::vector<std::string>{"Lamp(Clone):Light on", "Lamp(Clone):Light off", "Lamp(Clone):Light ?"}));
}

}  // namespace
