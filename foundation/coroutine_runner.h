#pragma once
// A persistent component that runs work outside any scene's own components: named queues served
// one action per queue per frame, the "immediate" queue emptied whole every frame, and ready-made
// routines (actions one per frame or with pauses, an action after a delay, polling a condition).

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

class CoroutineRunner : public engine::Behaviour {
 public:
  static constexpr std::string_view IMMEDIATE_TASK = "immediate";

  void AddActionToQueue(std::string_view taskName, std::function<void()> action);
  void AddActionToImmediate(std::function<void()> action);
  // Empties the queue of that name; an empty or unknown name does nothing. The queue stays.
  void ClearQueue(std::string_view taskName);

  void Update() override;

  // Runs action i, then waits a frame, for i below the list's current count.
  static engine::Routine ActionOneByOne(std::vector<std::function<void()>> actions);
  // Runs each action and then waits delayTime seconds of game time (also after the last one).
  static engine::Routine ActionOneByOneWithDelay(std::vector<std::function<void()>> actions, float delayTime);
  static engine::Routine ActionAfterDelay(std::function<void()> action, float delayTime);
  template <class T>
  static engine::Routine ActionAfterDelay(std::function<void(T)> action, float delayTime, T para) {
    co_await engine::WaitForSeconds{delayTime};
    action(std::move(para));
  }
  static engine::Routine DelayBetweenActions(std::function<void()> a, float delayTime, std::function<void()> b);
  // Every interval seconds calls the condition, until it returns false (first call after one
  // interval).
  static engine::Routine InfiniteDoOneAction(std::function<bool()> condition, float interval);
  // The same once per frame (first call one frame after the start).
  static engine::Routine EveryFrameDoOneAction(std::function<bool()> condition);

 private:
  struct Queue {
    std::string name;
    std::deque<std::function<void()>> actions;
  };
  Queue& QueueNamed(std::string_view taskName);

  // In the order the queues were first made; queues are never removed.
  std::deque<Queue> mQueuedActions;
  std::unordered_map<std::string, size_t> queueIndex_;
};
