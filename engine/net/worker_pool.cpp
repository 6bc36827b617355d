/*
 * Worker threads take jobs from one queue guarded by mutex_, sleeping on wake_ while it is empty.
 * Destruction clears the queue, wakes every thread and joins it.
 */
#include "engine/net/worker_pool.h"

#include "engine/core/background_work.h"

namespace engine {

WorkerPool::WorkerPool(int threadCount) {
  if (threadCount < 1) threadCount = 1;
  for (int i = 0; i < threadCount; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // Counted as background work from now until the job has run (or is dropped unrun).
    jobs_.push_back([job = std::move(job), work = BackgroundWork::Begin()] { job(); });
  }
  wake_.notify_one();
}

void WorkerPool::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      // Tested before the queue, so stopping does not drain it.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs unlocked, so other workers can take jobs and a job may itself call Submit.
    job();
  }
}

}  // namespace engine
