#pragma once
// Work posted from any thread and run on the main thread when the frame drains the queue.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs everything posted before the call, in posting order; work posted while it runs waits
  // for the next drain. Returns the number of items run.
  int Drain();
  // Blocks until something is posted or `maxSeconds` have passed, then drains.
  int WaitAndDrain(double maxSeconds);
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> items_;
};

}  // namespace engine
