#pragma once
// The game's clock-driven scheduler, a system of the architecture: tasks after a delay, at a fixed
// period or on a later frame (one per frame), lists of actions spread over frames within a real-time
// budget, the host object's destroy and pause events, and routines on its persistent host.

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/arch/abstract_system.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/timer_tasks.h"

// Marks the timer system in the container.
class ITimerSystem {
 public:
  virtual ~ITimerSystem() = default;
};

class TimerSystem : public engine::arch::AbstractSystem, public ITimerSystem {
 public:
  // The persistent host component: it records when each frame step starts and relays the frame,
  // destroy and pause events to the timer.
  class TimerSystemScript : public engine::Behaviour {
   public:
    engine::Event<> onUpdate;
    engine::Event<> onDestroy;
    engine::Event<bool> onApplicationPause;
    int64_t awakeAtFrameCount = 0;
    double lastTime = 0;

    // Real time spent since the start of the host's latest frame step.
    float ElapsedTime() const;
    // More than 0.032 s of that: later work with busyRun false waits for another frame.
    bool IsBusy() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
  };

  // Seconds of scaled frame time summed since OnInit.
  virtual float CurrentSeconds() const { return currentSeconds_; }
  bool IsBusy() const;

  virtual std::shared_ptr<DelayTask> AddDelayTask(float delay, std::function<void()> action, bool busyRun = false);
  // A limit n of 2 or more runs n - 1 times (the limit test counts the coming run); 0 has no limit.
  virtual std::shared_ptr<RepeatTask> AddRepeatTask(float period, std::function<void()> action, bool busyRun = false,
                                                    int maxTimes = 0);
  virtual std::shared_ptr<FrameTask> AddFrameTask(std::function<void()> action, bool busyRun = false);
  void AddFrameTask(const std::vector<std::function<void()>>& actions, bool busyRun = false);
  // Ignored when the action is empty or the host is gone.
  virtual void AddOnDestroyTask(std::function<void()> action);
  virtual void AddOnApplicationPauseTask(std::function<void(bool)> action);

  // Routines on the persistent host, so they outlive the object that started them.
  virtual engine::RoutineHandle StartCoroutine(engine::Routine routine);
  virtual void StopCoroutine(const engine::RoutineHandle& handle);
  void StopAllCoroutines();

  // Runs the actions in order; before each one, when the host's current frame step has already
  // used sliceTime seconds of real time, waits a frame and then calls onSkipFrame. Empty actions
  // are skipped. The caller starts the routine.
  virtual engine::Routine ExecuteBySlice(std::vector<std::function<void()>> actions, float sliceTime,
                                         std::function<void()> onSkipFrame = {});
  template <class T, class F>
  engine::Routine ExecuteBySlice(std::vector<T> items, F action, float sliceTime,
                                 std::function<void()> onSkipFrame = {}) {
    for (T& item : items) {
      if (SliceUsedUp(sliceTime)) {
        co_await engine::NextFrame{};
        if (onSkipFrame) onSkipFrame();
      }
      action(item);
    }
  }

  ~TimerSystem() override;

  // The host component; none once it is destroyed.
  TimerSystemScript* Host() const { return timerSystemScript.Get(); }

 protected:
  void OnInit() override;
  void OnDeinit() override;

 private:
  void OnUpdate();
  bool SliceUsedUp(float sliceTime) const;
  // Runs a task's Execute; an action that throws is logged and counts as run.
  bool ExecuteGuarded(BaseTask& task);

  int updateHandler_ = 0;
  std::list<std::shared_ptr<DelayTask>> mDelayTasks;
  std::list<std::shared_ptr<RepeatTask>> mRepeatTasks;
  std::deque<std::shared_ptr<FrameTask>> mFrameTasks;
  engine::Ref<TimerSystemScript> timerSystemScript;
  float currentSeconds_ = 0;
};
