/*
 * Tests the manager that runs coroutines for controllers and keeps a registry of them. Its
 * instance is a component on an object of its own that outlives scene loads, so routines started
 * through it go on across a scene change. A routine runs up to its first wait inside the start
 * call and is then resumed by the host's frames until it ends or is stopped. The registry refers
 * to controllers weakly and clears out dead entries at every hundredth registration. Each test
 * resets the manager before and after, because its state is static.
 */
#include "flow/controller_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/test_host.h"

namespace Framework {
namespace {

class ControllerManagerTest : public ::testing::Test {
 protected:
  // The host member is already built at this point and is still alive in the destructor's Reset,
  // so the manager is reset with a running engine on both occasions.
  ControllerManagerTest() { ControllerManager::Reset(); }
  ~ControllerManagerTest() override { ControllerManager::Reset(); }
  engine::testing::TestHost host;
};

TEST_F(ControllerManagerTest, OneHostObjectNamedControllerManager) {
  ControllerManager* first = ControllerManager::instance();
  EXPECT_EQ(ControllerManager::instance(), first);
  EXPECT_EQ(first->gameObject()->Name(), "ControllerManager");
  // Counts the components in the engine as well, since equal pointers alone would not rule out a
  // second host object.
  EXPECT_EQ(engine::Object::FindObjectsOfType<ControllerManager>().size(), 1u);
}

// Writes one line per resumed frame, and "end" in the same resume as the last "frame". The trace
// is held by reference across the waits, so it must outlive the routine.
engine::Routine Count(std::vector<std::string>& trace, int frames) {
  trace.push_back("start");
  for (int i = 0; i < frames; ++i) {
    co_await engine::NextFrame{};
    trace.push_back("frame");
  }
  trace.push_back("end");
}

engine::Routine Outer(std::vector<std::string>& trace) {
  trace.push_back("outer");
  // The nested routine starts within the same call and the outer one goes on in the frame in which
  // it ends, with no extra frame at either side.
  co_await Count(trace, 2);
  trace.push_back("outer end");
}

TEST_F(ControllerManagerTest, RoutinesRunTheFirstStepAtOnceAndNestedOnesInside) {
  std::vector<std::string> trace;
  engine::RoutineHandle handle = ControllerManager::StartControllerCoroutine(Outer(trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"outer", "start"}));
  host.Step(2);
  // Two frames are enough for everything: the second one writes "frame", "end" and "outer end"
  // together.
  EXPECT_EQ(trace, (std::vector<std::string>{"outer", "start", "frame", "frame", "end", "outer end"}));
  EXPECT_FALSE(handle.IsRunning());
  ControllerManager::StopControllerCoroutine(handle);  // a finished handle is accepted
}

// The routine would need three frames. It is stopped after one, and the three further steps would
// have let it finish if the stop had not taken hold.
TEST_F(ControllerManagerTest, StoppedRoutineNeverResumes) {
  std::vector<std::string> trace;
  engine::RoutineHandle handle = ControllerManager::StartControllerCoroutine(Count(trace, 3));
  host.Step();
  ControllerManager::StopControllerCoroutine(handle);
  host.Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "frame"}));
}

TEST_F(ControllerManagerTest, RoutinesSurviveASceneChange) {
  std::vector<std::string> trace;
  // The returned handle is dropped at once, and the routine runs on regardless: the handle does
  // not own it.
  ControllerManager::StartControllerCoroutine(Count(trace, 3));
  engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
  engine::SceneManager::LoadScene("Next");
  // Exactly the three frames the routine waits for, so a frame lost to the scene change would keep
  // "end" from being the last line.
  host.Step(3);
  EXPECT_EQ(trace.back(), "end");
  EXPECT_EQ(engine::Object::FindObjectsOfType<ControllerManager>().size(), 1u);
}

// The least that satisfies the interface: setters ignore their argument and getters return
// nothing. The registry tests need just its identity and lifetime.
class Plain : public IViewController {
 public:
  std::shared_ptr<ILoader> loader() const override { return nullptr; }
  void loader(std::shared_ptr<ILoader>) override {}
  engine::GameObject* target() const override { return nullptr; }
  const std::any& userInfo() const override { return info_; }
  void userInfo(std::any) override {}
  const std::vector<std::shared_ptr<IViewController>>& children() override { return children_; }
  std::shared_ptr<IViewController> parent() const override { return nullptr; }
  void parent(const std::shared_ptr<IViewController>&) override {}
  void AddChildController(const std::shared_ptr<IViewController>&) override {}
  void RemoveChildController(const std::shared_ptr<IViewController>&) override {}
  void RemoveAllChildControllers() override {}
  std::shared_ptr<Operation> Present(Transition) override { return nullptr; }
  std::shared_ptr<Operation> Dismiss(Transition, bool) override { return nullptr; }
  std::shared_ptr<Operation> operation() const override { return nullptr; }
  const std::function<void(const std::shared_ptr<Operation>&)>& onOperationChanged() const override {
    return cb_;
  }
  void onOperationChanged(std::function<void(const std::shared_ptr<Operation>&)>) override {}
  void AbnormalPresent() override {}
  void AbnormalDismiss() override {}

 private:
  // These members exist because three getters return references, which need an object that lives
  // as long as the controller.
  std::any info_;
  std::vector<std::shared_ptr<IViewController>> children_;
  std::function<void(const std::shared_ptr<Operation>&)> cb_;
};

TEST_F(ControllerManagerTest, RegistryKeepsNoControllerAlive) {
  auto kept = std::make_shared<Plain>();
  ControllerManager::AddController(kept);
  // The only owner is the temporary, so this controller is dead as soon as the call is over. It is
  // missing from controllers() but still counted by registeredCount(), hence 1 and 2 below.
  ControllerManager::AddController(std::make_shared<Plain>());
  std::vector<std::shared_ptr<IViewController>> live = ControllerManager::controllers();
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0], kept);
  EXPECT_EQ(ControllerManager::registeredCount(), 2u);
  // Adds 97 dead entries to the two present, which makes 99, one short of the sweep.
  for (int i = 2; i < 99; ++i) ControllerManager::AddController(std::make_shared<Plain>());
  EXPECT_EQ(ControllerManager::registeredCount(), 99u);
  // Held in a variable so that it survives its own registration. The sweep then leaves this one
  // and the kept one.
  auto hundredth = std::make_shared<Plain>();
  ControllerManager::AddController(hundredth);
  EXPECT_EQ(ControllerManager::registeredCount(), 2u);
}

}  // namespace
}  // namespace Framework
