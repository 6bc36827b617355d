/*
 * Drives the task types directly, without a timer, to check what Execute returns. True covers both
 * a task that ran and a cancelled one; false means that a busy frame held the task back and it has
 * not run.
 */
#include "foundation/timer_tasks.h"

#include <gtest/gtest.h>

namespace {

TEST(TimerTasks, BusyFramesHoldBackTasksThatMayNotRunThen) {
  int runs = 0;
  FrameTask waits;
  waits.taskAction = [&runs] { ++runs; };
  EXPECT_FALSE(waits.Execute(true));
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(waits.Execute(false));
  EXPECT_EQ(runs, 1);

  FrameTask runsAnyway;
  runsAnyway.busyRun = true;
  runsAnyway.taskAction = [&runs] { ++runs; };
  EXPECT_TRUE(runsAnyway.Execute(true));
  EXPECT_EQ(runs, 2);
}

TEST(TimerTasks, CancelledTasksAreDoneWithoutRunning) {
  int runs = 0;
  DelayTask delay;
  RepeatTask repeat;
  FrameTask frame;
  // busyRun is left unset here, yet Execute(true) returns true: cancellation takes precedence over
  // the busy check.
  for (BaseTask* task : std::initializer_list<BaseTask*>{&delay, &repeat, &frame}) {
    task->taskAction = [&runs] { ++runs; };
    task->UnRegister();
    EXPECT_TRUE(task->Execute(true));
    EXPECT_TRUE(task->Execute(false));
  }
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(repeat.executedTimes, 0);
}

TEST(TimerTasks, DelayTaskFinishesAndDropsItsAction) {
  // The use count shows when the captured state is released: 2 while the task holds its copy, 1
  // after the run. A finished task that is still referenced keeps nothing captured alive.
  auto token = std::make_shared<int>(0);
  DelayTask task;
  task.taskAction = [token] { ++*token; };
  EXPECT_EQ(token.use_count(), 2);
  EXPECT_TRUE(task.Execute(false));
  EXPECT_EQ(*token, 1);
  EXPECT_EQ(task.state, TaskState::Finished);
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_FALSE(task.taskAction);
}

TEST(TimerTasks, RepeatTaskDueTimesAndLimit) {
  RepeatTask task;
  task.startSeconds = 10;
  task.peroidSeconds = 1;
  // With start 10 and period 1, the first due time is 10 + 1 = 11; after one run it is 10 + 2 =
  // 12, counted from the start and not from the run.
  EXPECT_EQ(task.NextPeriodSeconds(), 11);
  EXPECT_TRUE(task.Execute(false));
  EXPECT_EQ(task.executedTimes, 1);
  EXPECT_EQ(task.NextPeriodSeconds(), 12);

  // Limits of zero or below never count as exceeded. Limits 1 and 2 are both exceeded after a
  // single run.
  struct Case {
    int64_t limit;
    int64_t executed;
    bool exceeded;
  };
  // The test runs after the run with the new count: limit 3 is reached after two runs.
  const Case cases[] = {{0, 100, false}, {-1, 5, false}, {1, 1, true}, {2, 1, true},
                        {3, 1, false},   {3, 2, true},   {5, 3, false}, {5, 4, true}};
  for (const Case& c : cases) {
    RepeatTask t;
    t.maxExecuteTimes = c.limit;
    t.executedTimes = c.executed;
    EXPECT_EQ(t.IsExceedLimitTimes(), c.exceeded) << c.limit << " after " << c.executed;
  }
}

}  // namespace
