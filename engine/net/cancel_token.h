#pragma once
// A cancellation flag shared between the thread that asks to stop and the worker that stops.
// Copies share one state; waits on it end early when it is cancelled.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class CancelToken {
 public:
  CancelToken();

  void Cancel() const;
  bool IsCancelled() const;
  // Sleeps up to `seconds`; false when the token is or becomes cancelled.
  bool WaitFor(double seconds) const;
  // A callback run once by Cancel (or at once when already cancelled), to wake a blocked worker.
  // Clearing it (nullptr) waits until a running call of it has returned.
  void SetWakeup(std::function<void()> wakeup) const;

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled = false;
    std::function<void()> wakeup;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
