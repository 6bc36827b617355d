/*
 * Runs a list of actions in order, spread over frames: `ExecuteBySlice` stores the work and starts
 * it at once, and `BeginFrame` restarts the clock and resumes at `next_`. The owner must keep
 * calling `BeginFrame`, or work left over never finishes.
 */
#include "config/frame_slice_runner.h"

#include "engine/core/time.h"

FrameSliceRunner::FrameSliceRunner() : frameStart_(engine::Time::RealtimeSinceStartup()) {}

void FrameSliceRunner::ExecuteBySlice(std::vector<Action> actions, double sliceSeconds, Action skipFrame,
                                      Action onDone) {
  actions_ = std::move(actions);
  next_ = 0;
  sliceSeconds_ = sliceSeconds;
  skipFrame_ = std::move(skipFrame);
  onDone_ = std::move(onDone);
  running_ = true;
  RunSlice(false);
}

void FrameSliceRunner::BeginFrame() {
  frameStart_ = engine::Time::RealtimeSinceStartup();
  if (running_) RunSlice(true);
}

void FrameSliceRunner::RunSlice(bool resumed) {
  if (resumed && skipFrame_) skipFrame_();
  // The action that waited for this frame runs without a second look at the clock.
  bool checkClock = !resumed;
  while (next_ < actions_.size()) {
    // The clock is read between actions only, so a long action can overrun. With a slice of 0.05 s
    // and actions of 0.03 s, a list started at the beginning of a frame runs two and leaves the
    // third waiting.
    if (checkClock && engine::Time::RealtimeSinceStartup() - frameStart_ >= sliceSeconds_) return;
    checkClock = true;
    Action& action = actions_[next_++];
    if (action) action();
  }
  running_ = false;
  actions_.clear();
  // The run is marked finished and `onDone_` moved out first, so the callback may itself start a
  // new `ExecuteBySlice`.
  if (Action done = std::move(onDone_)) done();
}
