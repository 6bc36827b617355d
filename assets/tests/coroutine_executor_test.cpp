/*
 * Checks an executor that waits for an operation or routine, calls back once and then removes its
 * own game object. Frames are stepped by hand to separate waiting, callback and removal.
 */
#include "assets/coroutine_executor.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"

using AssetBundleBrowser::CoroutineExecutor;

namespace {

class ManualOperation : public engine::AsyncOperation {
 public:
  void Finish() { Complete(); }
};

// The counter is held by reference across frames, so it must outlive the routine.
engine::Routine TwoFrames(int& steps) {
  ++steps;
  co_await engine::NextFrame{};
  ++steps;
  co_await engine::NextFrame{};
  ++steps;
}

TEST(CoroutineExecutor, CallsBackOnceTheOperationIsDoneAndThenGoes) {
  engine::testing::TestHost host;
  auto operation = std::make_shared<ManualOperation>();
  int calls = 0;
  CoroutineExecutor::Create(operation, [&] { ++calls; });
  host.Step(3);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(engine::GameObject::Find("CoroutineExecutor"));
  operation->Finish();
  host.Step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(engine::GameObject::Find("CoroutineExecutor")) << "the executor destroys its own object";
}

TEST(CoroutineExecutor, NoOperationCallsBackAtOnce) {
  engine::testing::TestHost host;
  int calls = 0;
  // The typed null pointer selects the operation overload; the callback runs inside Create, before
  // any frame.
  CoroutineExecutor::Create(std::shared_ptr<engine::AsyncOperation>(), [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  host.Step();
  EXPECT_FALSE(engine::GameObject::Find("CoroutineExecutor"));
}

TEST(CoroutineExecutor, RunsARoutineToItsEndThenCallsBack) {
  engine::testing::TestHost host;
  int steps = 0;
  int calls = 0;
  CoroutineExecutor::Create(TwoFrames(steps), [&] {
    EXPECT_EQ(steps, 3) << "the callback comes after the routine's end";
    ++calls;
  });
  // The routine has already run up to its first wait when Create returns.
  EXPECT_EQ(steps, 1);
  host.Step(4);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(engine::GameObject::Find("CoroutineExecutor"));
}

}  // namespace
