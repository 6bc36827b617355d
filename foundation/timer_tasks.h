#pragma once
// The tasks of the timer system: run after a delay, repeatedly at a fixed period, or on a later
// frame. The timer owns them; callers keep a pointer only to cancel with UnRegister.

#include <cstdint>
#include <functional>

class BaseTask {
 public:
  virtual ~BaseTask() = default;

  std::function<void()> taskAction;
  float startSeconds = 0;  // timer time at which the task was scheduled or started
  bool busyRun = false;    // run even when the frame is already busy
  bool isCanceled = false;

  virtual void UnRegister() { isCanceled = true; }
  // True when the task is done with (run or cancelled) and may leave its container; false when it
  // must wait for a later frame.
  virtual bool Execute(bool isBusy) {
    (void)isBusy;
    return false;
  }
};

enum class TaskState : int { NotStart = 0, Started = 1, Finished = 2 };

class DelayTask : public BaseTask {
 public:
  float seconds = 0;
  float finishSeconds = 0;
  TaskState state = TaskState::NotStart;

  bool Execute(bool isBusy) override;
};

class RepeatTask : public BaseTask {
 public:
  float peroidSeconds = 0;
  int64_t executedTimes = 0;
  int64_t maxExecuteTimes = 0;  // 0 or less: no limit

  float NextPeriodSeconds() const {
    return startSeconds + peroidSeconds * static_cast<float>(executedTimes + 1);
  }
  // Tested after a run with the new count, so a limit n of 2 or more gives n - 1 runs.
  bool IsExceedLimitTimes() const { return maxExecuteTimes >= 1 && maxExecuteTimes <= executedTimes + 1; }

  bool Execute(bool isBusy) override;
};

class FrameTask : public BaseTask {
 public:
  bool Execute(bool isBusy) override;
};
