#pragma once
// A time-sliced runner stepped by its owner once per frame, measuring real time on the engine
// clock: the stand-in for the timer system's time-sliced execution, and the runner of tests.

#include <cstddef>

#include "config/slice_runner.h"

class FrameSliceRunner : public ISliceRunner {
 public:
  FrameSliceRunner();

  // Starts at once, in the frame of the last `BeginFrame`; work beyond the slice waits for frames.
  void ExecuteBySlice(std::vector<Action> actions, double sliceSeconds, Action skipFrame,
                      Action onDone) override;
  // A new frame begins now: the waiting work goes on.
  void BeginFrame();
  bool Running() const { return running_; }

 private:
  void RunSlice(bool resumed);

  std::vector<Action> actions_;
  size_t next_ = 0;
  double sliceSeconds_ = 0;
  Action skipFrame_;
  Action onDone_;
  double frameStart_ = 0;
  bool running_ = false;
};
