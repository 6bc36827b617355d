#pragma once
// Time-sliced execution of a list of actions across frames, as the timer system offers it; the
// config load runs under it at launch.

#include <functional>
#include <vector>

class ISliceRunner {
 public:
  using Action = std::function<void()>;
  virtual ~ISliceRunner() = default;

  // Runs the actions in list order on the main thread. Before each action, when the real time
  // since the current frame's update began is at least `sliceSeconds`, it waits for the next frame
  // and then calls `skipFrame` (when given). Empty actions are skipped. `onDone` (when given) runs
  // after the last action.
  virtual void ExecuteBySlice(std::vector<Action> actions, double sliceSeconds, Action skipFrame,
                              Action onDone) = 0;
};
