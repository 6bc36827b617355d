/*
 * Checks that BackgroundWork's count follows a WorkerPool job from submission to its end, whether
 * it runs or is dropped. The count is shared, so each test compares with the value it found at the
 * start. A job blocked on a future keeps the single worker busy while others queue.
 */
#include "engine/net/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/core/background_work.h"

namespace {

// A job is background work from its submission until it has run, and a token counts until its
// last copy goes: what a fast clock waits on is exactly the work in flight.
TEST(BackgroundWork, AJobCountsFromItsSubmissionUntilItHasRun) {
  const int before = engine::BackgroundWork::InFlight();
  {
    engine::BackgroundWork::Token token = engine::BackgroundWork::Begin();
    engine::BackgroundWork::Token copy = token;
    token.reset();
    EXPECT_EQ(engine::BackgroundWork::InFlight(), before + 1) << "a copy still holds it";
  }
  EXPECT_EQ(engine::BackgroundWork::InFlight(), before);

  engine::WorkerPool pool(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> ran{false};
  pool.Submit([released] { released.wait(); });
  pool.Submit([&ran] { ran = true; });
  EXPECT_EQ(engine::BackgroundWork::InFlight(), before + 2) << "running and waiting jobs both count";
  release.set_value();
  // The count falls only when the worker destroys the job, slightly after ran is set, so both are
  // polled, for 2000 sleeps at most.
  for (int i = 0; i < 2000 && (engine::BackgroundWork::InFlight() != before || !ran); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(ran);
  EXPECT_EQ(engine::BackgroundWork::InFlight(), before);
}

TEST(BackgroundWork, JobsDroppedUnrunByAStoppingPoolStopCounting) {
  const int before = engine::BackgroundWork::InFlight();
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::thread letGo;
  {
    engine::WorkerPool pool(1);
    pool.Submit([released] { released.wait(); });
    for (int i = 0; i < 5; ++i) pool.Submit([] {});
    // The pool's destructor joins the blocked worker, so another thread must release it; the delay
    // gives the destructor time to drop the queue first.
    letGo = std::thread([&release] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      release.set_value();
    });
  }
  letGo.join();
  EXPECT_EQ(engine::BackgroundWork::InFlight(), before);
}

}  // namespace
