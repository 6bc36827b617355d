/*
 * Tests the global input lock, which is held as long as at least one live handle is locked.
 * Handles register with ControlManager when they are made, either as a ControlObject owned by a
 * shared pointer or as a ControlComponent that lives with its game object. Setting a lock flag
 * makes the manager compare the overall state with the one it last reported and raise
 * onLockChanged on a difference. The manager keeps no handle alive, so dropped ones stop counting
 * and their entries are swept from time to time. The state is static, so each test starts and ends
 * with a Reset.
 */
#include "flow/control_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "flow/control_component.h"
#include "flow/control_object.h"

namespace Framework {
namespace {

class ControlManagerTest : public ::testing::Test {
 protected:
  ControlManagerTest() {
    // Reset comes before the subscription, so that no earlier subscriber or handle takes part in
    // the test.
    ControlManager::Reset();
    ControlManager::onLockChanged().Add([this](bool locked) { events.push_back(locked); });
  }
  // Runs while the events vector still exists, so the callback that captures this fixture is gone
  // before its data is.
  ~ControlManagerTest() override { ControlManager::Reset(); }

  engine::testing::TestHost host;
  std::vector<bool> events;
};

TEST_F(ControlManagerTest, NestedHoldersReleaseOnlyWhenTheLastUnlocks) {
  auto a = ControlObject::Create();
  auto b = ControlObject::Create();
  a->isLocked(true);
  b->isLocked(true);  // already locked: nothing to report
  EXPECT_EQ(events, (std::vector<bool>{true}));
  a->isLocked(false);
  EXPECT_TRUE(ControlManager::isLocked());
  EXPECT_EQ(events, (std::vector<bool>{true}));
  b->isLocked(false);
  EXPECT_FALSE(ControlManager::isLocked());
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(ControlManagerTest, SettingTheSameValueAgainReportsNothing) {
  auto a = ControlObject::Create();
  // Unlocking a handle that was never locked changes nothing overall, so the first event is the
  // lock that follows.
  a->isLocked(false);
  a->isLocked(true);
  a->isLocked(true);
  a->isLocked(false);
  a->isLocked(false);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

// A dropped locked handle stops counting at once, but only the next set reports it.
TEST_F(ControlManagerTest, DroppedLockedHandleReleasesSilently) {
  auto a = ControlObject::Create();
  auto b = ControlObject::Create();
  a->isLocked(true);
  a.reset();
  EXPECT_FALSE(ControlManager::isLocked());
  EXPECT_EQ(events, (std::vector<bool>{true}));
  // This handle was not locked before either. Setting it still makes the manager look again, and
  // the release left unreported by the dropped handle comes out now.
  b->isLocked(false);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(ControlManagerTest, ComponentHandlesCountUntilDestroyed) {
  engine::GameObject* go = engine::GameObject::Create("Locker");
  auto* component = go->AddComponent<ControlComponent>();
  component->isLocked(true);
  EXPECT_TRUE(ControlManager::isLocked());
  EXPECT_EQ(ControlManager::controls().size(), 1u);
  // Destroying the object takes its component's handle off the list without an unlock call.
  engine::Object::DestroyImmediate(go);
  EXPECT_FALSE(ControlManager::isLocked());
  EXPECT_TRUE(ControlManager::controls().empty());
}

// A handle may control when it is not locked itself and no other handle is locked or controlled.
// Being controlled itself does not stand in its way.
TEST_F(ControlManagerTest, IsCanControlArbitratesBetweenControlledHandles) {
  auto h = ControlObject::Create();
  auto other = ControlObject::Create();
  struct Case {
    bool hControlled, hLocked, otherControlled, otherLocked, expected;
  };
  const Case cases[] = {
      {false, false, false, false, true},  // nobody claims anything
      {true, false, false, false, true},   // only h is controlled
      {false, false, true, false, false},  // another handle is controlled
      {true, true, false, false, false},   // h itself is locked
      {false, false, false, true, false},  // another handle is locked
  };
  // Each row sets all four flags, so the same two handles can be reused without anything carried
  // over from the row before.
  for (const Case& c : cases) {
    h->isControlled(c.hControlled);
    h->isLocked(c.hLocked);
    other->isControlled(c.otherControlled);
    other->isLocked(c.otherLocked);
    EXPECT_EQ(ControlManager::IsCanControl(h.get()), c.expected)
        << c.hControlled << c.hLocked << c.otherControlled << c.otherLocked;
  }
}

// The sweep goes by the number of registrations, not by the length of the list: at the 200th there
// are 101 entries, and the sweep leaves two, the kept handle and the one being registered. That
// last one is dead by the time controls() is read.
TEST_F(ControlManagerTest, DeadHandlesAreSweptOnEveryHundredthRegistration) {
  for (int i = 0; i < 99; ++i) ControlObject::Create();  // each dropped at once
  EXPECT_EQ(ControlManager::registeredCount(), 99u);
  EXPECT_TRUE(ControlManager::controls().empty());
  auto kept = ControlObject::Create();  // the 100th
  EXPECT_EQ(ControlManager::registeredCount(), 1u);
  for (int i = 0; i < 99; ++i) ControlObject::Create();
  EXPECT_EQ(ControlManager::registeredCount(), 100u);
  ControlObject::Create();  // the 200th, alive while it registers
  EXPECT_EQ(ControlManager::registeredCount(), 2u);
  EXPECT_EQ(ControlManager::controls().front(), kept.get());
}

}  // namespace
}  // namespace Framework
