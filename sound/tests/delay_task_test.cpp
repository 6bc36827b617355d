/*
 * Drives the delay timer, its per-container wrapper and the code event bus directly, with no
 * engine host. Time moves only through OnUpdate, so each test picks its own step sizes and counts
 * callbacks through locals captured by reference. A task takes two updates at least, one that
 * starts it and a later one that finds it due. CacheDelayTaskSystem files tasks under a container
 * id on top of that timer, so a whole tree branch can be dropped at once.
 */
#include <gtest/gtest.h>

#include "sound/cache_delay_task_system.h"
#include "sound/code_event_manager.h"
#include "sound/tree_element.h"
#include "sound_test_support.h"

using namespace QVLibraryUnitySound;

TEST(QVSoundTimeSystem, AZeroSecondTaskFiresInTheSecondUpdateAfterItWasAdded) {
  QVSoundTimeSystem timer;
  int fired = 0;
  timer.AddDelayTask(
      0.0f, [&] { ++fired; }, false, "", "");
  timer.OnUpdate(0.016f);
  EXPECT_EQ(fired, 0);
  timer.OnUpdate(0.016f);
  EXPECT_EQ(fired, 1);
  timer.OnUpdate(0.016f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer.Count(), 0u);
}

TEST(QVSoundTimeSystem, TasksDueInOneUpdateFireInTheOrderAdded) {
  QVSoundTimeSystem timer;
  std::vector<std::string> order;
  auto a = timer.AddDelayTask(
      1.0f, [&] { order.push_back("a"); }, false, "", "");
  timer.AddDelayTask(
      1.0f, [&] { order.push_back("b"); }, false, "", "");
  // A zero-length update starts both tasks at time 0 without using up delay. The two steps of 0.5
  // then add up to exactly 1.0 in a float, which lets endTime be compared with plain equality
  // below.
  timer.OnUpdate(0.0f);
  timer.OnUpdate(0.5f);
  EXPECT_TRUE(order.empty());
  timer.OnUpdate(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(a->timeDelayState, TimeDelayState::Finished);
  EXPECT_EQ(a->endTime, 1.0f);
  timer.RemoveDelayTime(a);  // already fired: nothing changes
  EXPECT_EQ(order.size(), 2u);
}

TEST(QVSoundTimeSystem, ACallbackMayAddOrRemoveTasks) {
  QVSoundTimeSystem timer;
  std::vector<std::string> order;
  std::shared_ptr<DelayTask> victim;
  timer.AddDelayTask(
      0.0f,
      [&] {
        order.push_back("first");
        timer.RemoveDelayTime(victim);
        timer.AddDelayTask(
            0.0f, [&] { order.push_back("added"); }, false, "", "");
      },
      false, "", "");
  // The first callback captures victim by reference and reads it only when it fires, so assigning
  // it after that task was added is early enough.
  victim = timer.AddDelayTask(
      0.0f, [&] { order.push_back("victim"); }, false, "", "");
  auto last = timer.AddDelayTask(
      0.0f, [&] { order.push_back("last"); }, false, "", "");
  timer.OnUpdate(0.1f);  // all start
  timer.OnUpdate(0.1f);  // first fires, removes the victim; the added task starts in this walk
  EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
  timer.OnUpdate(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "last", "added"}));
}

TEST(CacheDelayTaskSystem, DroppingAMixerDropsThePendingTasksOfItsWholeBranch) {
  auto mixer = std::make_shared<TreeElement>("Mixer", 0, 1);
  auto child = std::make_shared<TreeElement>("Child", 1, 2);
  auto grandChild = std::make_shared<TreeElement>("GrandChild", 2, 3);
  mixer->MutableChildren().push_back(child);
  child->MutableChildren().push_back(grandChild);
  CacheDelayTaskSystem tasks;
  int fired = 0;
  // Ids 2 and 3 are the child and grandchild, and 9 lies outside the tree. Its callback adds 100
  // instead of 1, so the final sum tells which tasks ran.
  tasks.AddDelayTask(
      2, 0.5f, [&] { ++fired; }, true, "", "");
  tasks.AddDelayTask(
      3, 0.5f, [&] { ++fired; }, true, "", "");
  tasks.AddDelayTask(
      9, 0.5f, [&] { fired += 100; }, true, "", "");
  tasks.RemoveDelayTime(*mixer);
  EXPECT_EQ(tasks.PendingCount(2), 0u);
  EXPECT_EQ(tasks.PendingCount(3), 0u);
  // Five steps make 1.25 s, well past the 0.5 s delay, so a task that survived the removal would
  // have fired.
  for (int i = 0; i < 5; ++i) tasks.OnUpdate(0.25f);
  EXPECT_EQ(fired, 100);
  EXPECT_EQ(tasks.PendingCount(9), 0u);  // filed out when it fired
}

TEST(CacheDelayTaskSystem, RemovingATaskCallsNothingAndKeepsTheListOfMinusOne) {
  CacheDelayTaskSystem tasks;
  int fired = 0;
  auto task = tasks.AddDelayTask(
      -1, 0.0f, [&] { ++fired; }, false, "Ev", "Door");
  EXPECT_EQ(task->subEventName, "Ev");
  EXPECT_EQ(task->containerNmae, "Door");
  tasks.RemoveDelayTime(task);
  tasks.OnUpdate(0.1f);
  // The second update matters: a zero-second task would not have fired in the first one anyway.
  tasks.OnUpdate(0.1f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(tasks.TimeSystem().Count(), 0u);
  tasks.AddDelayTask(
      4, 0.0f, [&] { ++fired; }, false, "", "");
  tasks.RemoveAllDelayTime();
  tasks.OnUpdate(0.1f);
  tasks.OnUpdate(0.1f);
  EXPECT_EQ(fired, 0);
}

TEST(CodeEventManager, RegistersACallbackOnceAndCallsTheLastRegisteredFirst) {
  engine::LogCapture log;
  QVLibraryUnitySound::SoundLog::SetEnabled(true);
  std::vector<std::string> calls;
  auto a = std::make_shared<std::function<void(const CodeEventArg*)>>(
      [&](const CodeEventArg*) { calls.push_back("a"); });
  auto b = std::make_shared<std::function<void(const CodeEventArg*)>>(
      [&](const CodeEventArg*) { calls.push_back("b"); });
  // The bus is reached through Instance() while the callbacks capture this test's locals. It must
  // not keep them alive, which the reset of b below checks.
  auto& bus = CodeEventManager::Instance();
  bus.RegisterEvent(CodeEventType::RefreshSoundTree, a);
  bus.RegisterEvent(CodeEventType::RefreshSoundTree, a);
  bus.RegisterEvent(CodeEventType::RefreshSoundTree, b);
  EXPECT_TRUE(log.Contains("该事件已经注册过了"));
  bus.ExecuteCodeEvent(CodeEventType::RefreshSoundTree, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));

  b.reset();  // an owner that is gone is skipped
  calls.clear();
  bus.ExecuteCodeEvent(CodeEventType::RefreshSoundTree, nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
  bus.ExecuteCodeEvent(CodeEventType::DeleteMixer, nullptr);  // nobody registered
  QVLibraryUnitySound::SoundLog::SetEnabled(false);
}
