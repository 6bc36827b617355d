#pragma once
// The wait object of a scene load: routines wait on it until the load has completed; it goes
// from waiting to completed once and never back.

#include <functional>

#include "engine/core/routine.h"

class WaitForLoading : public engine::CustomYieldInstruction {
 public:
  bool isCompleted() const { return isCompleted_; }
  const std::function<void()>& onComplete() const { return onComplete_; }
  void onComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

  // Marks the load completed, then runs onComplete when it is set.
  void Complete();

  bool KeepWaiting() const override { return !isCompleted_; }

 private:
  bool isCompleted_ = false;
  std::function<void()> onComplete_;
};
