#include "foundation/timer_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/arch/architecture.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/testing/test_host.h"

namespace {

class TimerArchitecture : public engine::arch::Architecture<TimerArchitecture> {
 protected:
  void Init() override { RegisterSystem(std::make_unique<TimerSystem>()); }
};

// A test host with the timer registered on its own container. Frames are 1/64 s, so sums of
// frame times stay exact.
class TimerSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { timer_ = TimerArchitecture::Interface()->GetSystem<TimerSystem>(); }
  void TearDown() override { TimerArchitecture::ResetForTests(); }

  // Steps frames until `seconds` of timer time have passed (whole frames).
  void StepTimer(float seconds) {
    int frames = static_cast<int>(seconds / engine::testing::TestHost::kDefaultFrameTime + 0.5f);
    host_.Step(frames);
  }

  engine::testing::TestHost host_;
  TimerSystem* timer_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(TimerSystemTest, InitMakesThePersistentHost) {
  ASSERT_NE(timer_, nullptr);
  ASSERT_NE(timer_->Host(), nullptr);
  EXPECT_EQ(timer_->Host()->gameObject()->Name(), "TimerSystemScript");
  EXPECT_EQ(engine::GameObject::Find("TimerSystemScript"), timer_->Host()->gameObject());
  EXPECT_EQ(timer_->CurrentSeconds(), 0.0f);
  host_.Step(4);
  EXPECT_EQ(timer_->CurrentSeconds(), 4 * engine::testing::TestHost::kDefaultFrameTime);
}

TEST_F(TimerSystemTest, ZeroDelayRunsInTheFollowingFrameStep) {
  int runs = 0;
  timer_->AddDelayTask(0, [&runs] { ++runs; });
  host_.Step();
  EXPECT_EQ(runs, 0);  // the first pass only starts the task
  host_.Step();
  EXPECT_EQ(runs, 1);
  host_.Step(3);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerSystemTest, DelayCountsFromThePassThatFirstSeesTheTask) {
  int runs = 0;
  std::shared_ptr<DelayTask> task = timer_->AddDelayTask(0.25f, [&runs] { ++runs; });
  host_.Step();  // started at timer time 1/64
  EXPECT_EQ(task->state, TaskState::Started);
  EXPECT_EQ(task->finishSeconds, task->startSeconds + 0.25f);
  host_.Step(15);  // 16/64 = 0.25: one frame short of the finish time
  EXPECT_EQ(runs, 0);
  host_.Step();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(task->state, TaskState::Finished);
}

TEST_F(TimerSystemTest, TimeScaleZeroStopsDelayAndRepeatTasksButNotFrameTasks) {
  int delays = 0, repeats = 0, frames = 0;
  timer_->AddDelayTask(0.1f, [&delays] { ++delays; });
  timer_->AddRepeatTask(0.1f, [&repeats] { ++repeats; });
  for (int i = 0; i < 3; ++i) timer_->AddFrameTask([&frames] { ++frames; });
  engine::Time::SetTimeScale(0);
  host_.Step(3);
  EXPECT_EQ(frames, 3);  // one per frame
  host_.Step(50);
  EXPECT_EQ(delays, 0);
  EXPECT_EQ(repeats, 0);
  EXPECT_EQ(timer_->CurrentSeconds(), 0.0f);
  engine::Time::SetTimeScale(1);
  host_.Step(10);
  EXPECT_EQ(delays, 1);
  EXPECT_EQ(repeats, 1);
}

TEST_F(TimerSystemTest, RepeatTaskKeepsAFixedGridAndCatchesUpOncePerFrame) {
  StepTimer(0.5f);
  std::vector<float> runTimes;
  timer_->AddRepeatTask(0.25f, [&] { runTimes.push_back(timer_->CurrentSeconds()); });
  StepTimer(1.0f);
  EXPECT_EQ(runTimes, (std::vector<float>{0.75f, 1.0f, 1.25f, 1.5f}));

  // A frame much longer than the period leaves the task behind; it then runs once per frame.
  runTimes.clear();
  host_.Step(1, 0.3f);  // up to 1.8: due times 1.75 passed
  host_.Step(1, 0.3f);  // 2.1: due 2.0 (and 2.25 not yet)
  EXPECT_EQ(runTimes.size(), 2u);
  host_.Step(1, 0.3f);  // 2.4: due 2.25 only, though 2.5 is close
  EXPECT_EQ(runTimes.size(), 3u);
  host_.Step(1, 0.3f);  // 2.7: due 2.5, and 2.75 is not due yet
  EXPECT_EQ(runTimes.size(), 4u);

  auto task = timer_->AddRepeatTask(0.01f, [] {});
  host_.Step(1, 0.3f);  // 0.3 s behind: one run per frame, not thirty
  EXPECT_EQ(task->executedTimes, 1);
  host_.Step(3);
  EXPECT_EQ(task->executedTimes, 4);
}

TEST_F(TimerSystemTest, LimitedRepeatTaskRunsOneTimeLessThanItsLimitFromTwoOn) {
  struct Case {
    int limit;
    int runs;
  };
  const Case cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 4}};
  for (const Case& c : cases) {
    int runs = 0;
    timer_->AddRepeatTask(1.0f / 64, [&runs] { ++runs; }, false, c.limit);
    host_.Step(20);
    EXPECT_EQ(runs, c.runs) << "limit " << c.limit;
  }
}

TEST_F(TimerSystemTest, CancelledHeadFrameTaskUsesUpTheFrame) {
  timer_->AddFrameTask([this] { journal_.push_back("a"); })->UnRegister();
  timer_->AddFrameTask([this] { journal_.push_back("b"); });
  host_.Step();
  EXPECT_TRUE(journal_.empty());
  host_.Step();
  EXPECT_EQ(journal_, std::vector<std::string>{"b"});
}

TEST_F(TimerSystemTest, CancelledTasksNeverRun) {
  int runs = 0;
  auto delay = timer_->AddDelayTask(0.1f, [&runs] { ++runs; });
  auto repeat = timer_->AddRepeatTask(0.1f, [&runs] { ++runs; });
  host_.Step();
  delay->UnRegister();
  repeat->UnRegister();
  host_.Step(20);
  EXPECT_EQ(runs, 0);
  delay->UnRegister();  // handles stay safe after the timer dropped the task
  repeat->UnRegister();
}

TEST_F(TimerSystemTest, BusyFrameHoldsBackTasksThatMayNotRunThen) {
  // The first task takes 0.04 s of real time: everything after it in that pass counts as busy.
  timer_->AddDelayTask(0, [this] {
    journal_.push_back("slow");
    host_.Clock().Advance(0.04);
  });
  timer_->AddDelayTask(0, [this] { journal_.push_back("waits"); });
  timer_->AddDelayTask(0, [this] { journal_.push_back("busyRun"); }, true);
  host_.Step(2);
  EXPECT_EQ(journal_, (std::vector<std::string>{"slow", "busyRun"}));
  host_.Step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"slow", "busyRun", "waits"}));
}

TEST_F(TimerSystemTest, AFrameAfterDaysOfUptimeIsNotBusyAtItsStart) {
  // 13 days in, a single-precision frame start would sit 0.06 s before the real one.
  host_.Clock().Advance(13 * 86400.0 + 0.06);
  timer_->AddDelayTask(0, [this] { journal_.push_back("ran"); });
  host_.Step(2);
  EXPECT_EQ(journal_, (std::vector<std::string>{"ran"}));
}

TEST_F(TimerSystemTest, FrameTasksRunFirstInThePassOnePerFrame) {
  // A slow frame task makes the rest of its pass busy, but the next frame task is examined right
  // after the host records the next frame's start, so it is not held back.
  for (int i = 0; i < 3; ++i) {
    timer_->AddFrameTask([this, i] {
      journal_.push_back("frame" + std::to_string(i));
      host_.Clock().Advance(0.05);
    });
  }
  timer_->AddDelayTask(0, [this] { journal_.push_back("delay"); });
  host_.Step(3);
  EXPECT_EQ(journal_, (std::vector<std::string>{"frame0", "frame1", "frame2"}));
  host_.Step();
  EXPECT_EQ(journal_.back(), "delay");
}

TEST_F(TimerSystemTest, TasksAddedDuringAPassMayRunInTheSamePass) {
  // Appended behind tasks still to come in the pass, the new task is examined in it too.
  timer_->AddRepeatTask(
      1.0f / 64,
      [this] {
        timer_->AddRepeatTask(0, [this] { journal_.push_back("late"); }, false, 1);
        journal_.push_back("first");
      },
      false, 1);
  timer_->AddRepeatTask(1.0f / 64, [this] { journal_.push_back("second"); }, false, 1);
  host_.Step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(TimerSystemTest, FailingActionIsLoggedAndTheRestOfThePassRuns) {
  engine::LogCapture log;
  timer_->AddDelayTask(0, [] { throw std::runtime_error("boom"); });
  timer_->AddDelayTask(0, [this] { journal_.push_back("after"); });
  host_.Step(2);
  EXPECT_TRUE(log.Contains("[TimerSystem] a task failed: boom"));
  EXPECT_EQ(journal_, std::vector<std::string>{"after"});
  host_.Step(2);
  EXPECT_EQ(journal_.size(), 1u);  // the failed task is gone
}

TEST_F(TimerSystemTest, PauseEventsOfTheCreationFrameAreDropped) {
  std::vector<bool> pauses;
  timer_->AddOnApplicationPauseTask([&pauses](bool p) { pauses.push_back(p); });
  timer_->AddOnApplicationPauseTask({});  // ignored
  engine::Engine::SetApplicationPause(true);  // still the host's creation frame
  EXPECT_TRUE(pauses.empty());
  host_.Step();
  engine::Engine::SetApplicationPause(true);
  engine::Engine::SetApplicationPause(false);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(TimerSystemTest, DestroyTasksRunWhenTheHostGoes) {
  int destroyed = 0;
  timer_->AddOnDestroyTask([&destroyed] { ++destroyed; });
  engine::Object::Destroy(timer_->Host()->gameObject());
  host_.Step();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(timer_->Host(), nullptr);
  timer_->AddOnDestroyTask([&destroyed] { ++destroyed; });  // ignored: no host
  host_.Step();
  EXPECT_EQ(destroyed, 1);
}

engine::Routine CountFrames(std::vector<std::string>& journal) {
  for (int i = 0; i < 3; ++i) {
    journal.push_back("frame");
    co_await engine::NextFrame{};
  }
}

TEST_F(TimerSystemTest, RoutinesRunOnTheHost) {
  engine::RoutineHandle handle = timer_->StartCoroutine(CountFrames(journal_));
  EXPECT_EQ(journal_.size(), 1u);  // ran up to its first wait
  EXPECT_TRUE(handle.IsRunning());
  host_.Step();
  EXPECT_EQ(journal_.size(), 2u);
  timer_->StopCoroutine(handle);
  host_.Step(3);
  EXPECT_EQ(journal_.size(), 2u);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TimerSystemTest, ExecuteBySliceBudgetsFromTheStartOfTheHostsFrameStep) {
  host_.Step();
  // Time passes between the host's frame start and the routine's start: the budget already runs.
  // Binary fractions keep the sums exact: 1/128 s before, 1/64 s per action, a 5/128 s slice.
  host_.Clock().Advance(1.0 / 128);
  std::vector<std::function<void()>> actions;
  for (int i = 0; i < 5; ++i) {
    actions.push_back([this, i] {
      journal_.push_back("a" + std::to_string(i));
      host_.Clock().Advance(1.0 / 64);
    });
  }
  actions.insert(actions.begin() + 2, nullptr);  // skipped, but its turn still checks the budget
  timer_->StartCoroutine(timer_->ExecuteBySlice(actions, 5.0f / 128, [this] { journal_.push_back("skip"); }));
  // 1/128, a0 -> 3/128, a1 -> 5/128: the budget is used up before the next entry.
  EXPECT_EQ(journal_, (std::vector<std::string>{"a0", "a1"}));
  host_.Step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"a0", "a1", "skip", "a2", "a3", "a4"}));
}

TEST_F(TimerSystemTest, ExecuteBySliceOverNothingEndsAtOnce) {
  bool skipped = false;
  engine::RoutineHandle handle =
      timer_->StartCoroutine(timer_->ExecuteBySlice({}, 0.0f, [&skipped] { skipped = true; }));
  EXPECT_FALSE(handle.IsRunning());
  host_.Step();
  EXPECT_FALSE(skipped);
}

TEST_F(TimerSystemTest, GenericExecuteBySliceRunsTheActionPerItem) {
  std::vector<int> seen;
  timer_->StartCoroutine(timer_->ExecuteBySlice(std::vector<int>{1, 2, 3}, [&seen](int v) { seen.push_back(v); }, 1.0f));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
