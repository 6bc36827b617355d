#pragma once
// Work that completes over frames (a scene load; later bundle and web operations derive from it).
// A routine waits for one by awaiting its std::shared_ptr.

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {

class AsyncOperation : public CustomYieldInstruction {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool IsDone() const { return done_; }
  // From 0 to 1; 1 once done.
  float Progress() const { return progress_; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  bool KeepWaiting() const override { return !done_; }

  // Raised once, when the operation completes.
  Event<AsyncOperation&> completed;

 protected:
  void SetProgress(float progress) {
    if (!done_) progress_ = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
  }
  // Marks the operation done (progress 1) and raises `completed`; later calls do nothing.
  void Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    completed.Invoke(*this);
  }

 private:
  bool done_ = false;
  float progress_ = 0.0f;
  int priority_ = 0;
};

}  // namespace engine
