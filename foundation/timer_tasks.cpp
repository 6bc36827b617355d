#include "foundation/timer_tasks.h"

bool DelayTask::Execute(bool isBusy) {
  if (isCanceled) return true;
  if (isBusy && !busyRun) return false;
  state = TaskState::Finished;
  // The action is dropped once run so that what it captured is released with it.
  std::function<void()> action = std::move(taskAction);
  taskAction = nullptr;
  if (action) action();
  return true;
}

bool RepeatTask::Execute(bool isBusy) {
  if (isCanceled) return true;
  if (isBusy && !busyRun) return false;
  // The run counts even when the action throws, so a failing task still moves to its next period.
  struct CountRun {
    int64_t& times;
    ~CountRun() { ++times; }
  } count{executedTimes};
  if (taskAction) taskAction();
  return true;
}

bool FrameTask::Execute(bool isBusy) {
  if (isCanceled) return true;
  if (isBusy && !busyRun) return false;
  if (taskAction) taskAction();
  return true;
}
