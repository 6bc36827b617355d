/*
 * Hands callbacks from any thread to the draining one: Post appends under the mutex and signals,
 * and Drain swaps the batch out before running it.
 */
#include "engine/net/main_thread_queue.h"

#include <chrono>

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(work));
  }
  posted_.notify_all();
}

int MainThreadQueue::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(items_);
  }
  // Runs without the lock, so an item may itself call Post.
  for (auto& item : batch) item();
  return static_cast<int>(batch.size());
}

int MainThreadQueue::WaitAndDrain(double maxSeconds) {
  {
    std::unique_lock lock(mutex_);
    posted_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [&] { return !items_.empty(); });
  }
  return Drain();
}

size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

}  // namespace engine
