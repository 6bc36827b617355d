/*
 * Checks the queue that answers loading requests one per frame. The fixture resets the shared
 * manager and initialises it anew, the tests register callbacks that write their names into a
 * list, and stepping the host shows which were answered and when. Scene events are raised by hand
 * to test how the queue is dropped and the runner restarted.
 */
#include "panels/toolkit/lazy_loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/test_host.h"

namespace {

class LazyLoadingTest : public ::testing::Test {
 protected:
  // The manager is a singleton, so it is reset both before and after each test. The host and the
  // log capture are members and exist before this body runs, so Init finds an engine and its log
  // line is captured.
  LazyLoadingTest() {
    LazyLoadingManager::ResetForTests();
    manager = LazyLoadingManager::Instance();
    manager->Init(10);
  }
  ~LazyLoadingTest() override { LazyLoadingManager::ResetForTests(); }

  // The name is captured by value because the callback runs in a later frame.
  std::function<void()> Record(std::string name) {
    return [this, name] { answered.push_back(name); };
  }

  engine::testing::TestHost host;
  engine::LogCapture log;
  LazyLoadingManager* manager = nullptr;
  std::vector<std::string> answered;
};

TEST_F(LazyLoadingTest, InitMakesTheHostOnceAndLogs) {
  // The constructor has already called Init, so this is the second call, and it must add neither a
  // host nor a log line.
  manager->Init(10);
  int lines = 0;
  for (const auto& e : log.Entries()) lines += e.line.find("初始化lazyloading") != std::string::npos;
  EXPECT_EQ(lines, 1);
  ASSERT_NE(engine::GameObject::Find("LazyLoading"), nullptr);
  EXPECT_TRUE(engine::GameObject::Find("LazyLoading")->GetComponent<LazyLoading>()->running());
}

TEST_F(LazyLoadingTest, ThreeRequestsOfOneFrameAreAnsweredInThreeFramesInOrder) {
  for (const char* name : {"a", "b", "c"}) manager->RegisterRequest(Record(name));
  host.Step();
  EXPECT_EQ(answered, (std::vector<std::string>{"a"}));
  host.Step();
  EXPECT_EQ(answered, (std::vector<std::string>{"a", "b"}));
  host.Step();
  // The fourth frame has nothing left to answer and shows that no callback runs twice.
  host.Step();
  EXPECT_EQ(answered, (std::vector<std::string>{"a", "b", "c"})) << "one a frame, each once";
}

TEST_F(LazyLoadingTest, AWithdrawnRequestIsSkippedAndTheNextOneAnsweredInThatFrame) {
  LoadingRequestHandle first = manager->RegisterRequest(Record("a"));
  manager->RegisterRequest(Record("b"));
  manager->UnRegisterRequest(first);
  // The withdrawn request does not use up the frame: "b" is answered in the first one.
  host.Step();
  EXPECT_EQ(answered, (std::vector<std::string>{"b"}));
  host.Step();
  EXPECT_EQ(answered, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(first->isResponse) << "a withdrawn handle stays spent";
}

TEST_F(LazyLoadingTest, AnAnsweredHandleNeverComesBack) {
  LoadingRequestHandle first = manager->RegisterRequest(Record("a"));
  host.Step();
  LoadingRequestHandle second = manager->RegisterRequest(Record("b"));
  EXPECT_NE(first, second);
  EXPECT_FALSE(first->isResponse);
  // Had the second request reused the first handle's object, this late withdrawal would have
  // removed "b".
  manager->UnRegisterRequest(first);  // late: nothing to withdraw
  host.Step();
  EXPECT_EQ(answered, (std::vector<std::string>{"a", "b"}));
}

TEST_F(LazyLoadingTest, RequestsAreDroppedWhenTheSceneUnloadsAndTheRunnerStartsAgainOnTheNextLoad) {
  manager->RegisterRequest(Record("a"));
  manager->RegisterRequest(Record("b"));
  // One frame answers "a" only, so "b" is still waiting when the scene unloads.
  host.Step();
  engine::SceneManager::SceneUnloaded().Invoke(engine::Scene());
  EXPECT_EQ(manager->queued(), 0u);
  auto* host_ = engine::GameObject::Find("LazyLoading")->GetComponent<LazyLoading>();
  EXPECT_FALSE(host_->running());
  engine::SceneManager::SceneLoaded().Invoke(engine::Scene(), engine::LoadSceneMode::Single);
  EXPECT_TRUE(host_->running());
  manager->RegisterRequest(Record("c"));
  // Three frames would be enough for both "b" and "c", so the missing "b" was really dropped and
  // not just late.
  host.Step(3);
  EXPECT_EQ(answered, (std::vector<std::string>{"a", "c"}));
}

TEST_F(LazyLoadingTest, AnEmptyCallbackIsRefused) {
  EXPECT_EQ(manager->RegisterRequest(nullptr), nullptr);
  EXPECT_EQ(manager->queued(), 0u);
}

TEST(RequestPoolTest, SpawnMakesANewRequestOutsideTheListAndUnSpawnLeavesItAlone) {
  // 500 lies above the range and becomes 100.
  RequestPool pool(500);
  EXPECT_EQ(pool.capacity(), 100u) << "the default size is clamped to 0..100";
  LoadingRequestHandle r = pool.Spawn();
  EXPECT_FALSE(r->isInPool);
  EXPECT_TRUE(r->isResponse);
  r->callBack = [] {};
  pool.UnSpawn(r);
  EXPECT_TRUE(r->callBack) << "not in the list: untouched";
}

}  // namespace
