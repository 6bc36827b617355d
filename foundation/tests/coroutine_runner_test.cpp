/*
 * Tests when queued actions and routines run, frame by frame. Actions write short notes into a
 * journal, the test host steps the frames, and the journal's content and order after each step
 * show what ran and when. The queue tests call the runner directly, while the routine tests start
 * theirs through the manager's DoAction. Expectations placed before the first step pin down what
 * happens inside DoAction itself.
 */
#include "foundation/coroutine_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/testing/test_host.h"
#include "foundation/coroutine_manager.h"

namespace {

class CoroutineRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { runner_ = CoroutineManager::Instance()->Runner(); }
  // Dispose is reached through Instance, so it comes before Release gives that instance up. The
  // next test then starts with empty queues.
  void TearDown() override {
    CoroutineManager::Instance()->Dispose();
    CoroutineManager::Release();
  }

  // The text is captured by value, so a note outlives the loop variable it was made from. It also
  // holds the fixture pointer and must not run after the test ends.
  std::function<void()> Note(std::string text) {
    return [this, text] { journal_.push_back(text); };
  }

  // Declared first, so the host is built before the other members and destroyed after them.
  engine::testing::TestHost host_;
  CoroutineRunner* runner_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(CoroutineRunnerTest, ManagerMakesOnePersistentRunner) {
  ASSERT_NE(runner_, nullptr);
  EXPECT_EQ(runner_->gameObject()->Name(), "CoroutineRunner");
  EXPECT_EQ(runner_->transform()->Parent(), nullptr);  // not under Boot
  EXPECT_EQ(CoroutineManager::Instance()->Runner(), runner_);
  // The empty scene exists only to force a scene change, which the runner has to survive.
  engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
  engine::SceneManager::LoadScene("Next");
  host_.Step(2);
  EXPECT_EQ(CoroutineManager::Instance()->Runner(), runner_);
}

// Both queues move on in the same frame, each by one action. B runs out after two frames, so the
// third adds only a3 and the total is 3 + 2 = 5.
TEST_F(CoroutineRunnerTest, NamedQueuesAdvanceOneActionPerFrame) {
  for (const char* a : {"a1", "a2", "a3"}) runner_->AddActionToQueue("A", Note(a));
  for (const char* b : {"b1", "b2"}) runner_->AddActionToQueue("B", Note(b));
  host_.Step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"a1", "b1"}));
  host_.Step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
  host_.Step();
  EXPECT_EQ(journal_.back(), "a3");
  EXPECT_EQ(journal_.size(), 5u);
}

TEST_F(CoroutineRunnerTest, ImmediateQueueRunsWholeBeforeNamedQueues) {
  runner_->AddActionToQueue("named", Note("named"));
  for (int i = 0; i < 5; ++i) runner_->AddActionToImmediate(Note("now" + std::to_string(i)));
  // An action that adds to the immediate queue while it is being drained extends the same drain,
  // so "added" still comes before "named", although "named" was queued first.
  runner_->AddActionToImmediate([this] {
    journal_.push_back("adds");
    runner_->AddActionToImmediate(Note("added"));  // runs in the same loop
  });
  host_.Step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"now0", "now1", "now2", "now3", "now4", "adds", "added", "named"}));
}

TEST_F(CoroutineRunnerTest, QueueMadeDuringTheStepIsServedNextFrame) {
  runner_->AddActionToQueue("first", [this] {
    journal_.push_back("first");
    runner_->AddActionToQueue("later", Note("later"));
  });
  host_.Step();
  EXPECT_EQ(journal_, std::vector<std::string>{"first"});
  host_.Step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"first", "later"}));
}

// Clearing an empty or unknown name must leave "q" alone, and a cleared queue must still accept
// and run new actions.
TEST_F(CoroutineRunnerTest, ClearQueueEmptiesOnlyAKnownQueue) {
  runner_->AddActionToQueue("q", Note("dropped"));
  runner_->ClearQueue("");
  runner_->ClearQueue("unknown");
  runner_->ClearQueue("q");
  host_.Step();
  EXPECT_TRUE(journal_.empty());
  runner_->AddActionToQueue("q", Note("again"));
  host_.Step();
  EXPECT_EQ(journal_, std::vector<std::string>{"again"});
}

TEST_F(CoroutineRunnerTest, ActionOneByOneRunsOnePerFrame) {
  CoroutineManager::Instance()->DoAction(CoroutineRunner::ActionOneByOne({Note("1"), Note("2"), Note("3")}));
  // The first action has already run inside DoAction, before any frame is stepped.
  EXPECT_EQ(journal_, std::vector<std::string>{"1"});
  host_.Step();
  EXPECT_EQ(journal_.size(), 2u);
  host_.Step(5);
  EXPECT_EQ(journal_.size(), 3u);
  engine::RoutineHandle empty = CoroutineManager::Instance()->DoAction(CoroutineRunner::ActionOneByOne({}));
  EXPECT_FALSE(empty.IsRunning());  // no frame waited
}

TEST_F(CoroutineRunnerTest, DelayedRoutinesWaitGameTime) {
  // Frames are 1/64 s; a delay of 0.25 s is 16 frames.
  engine::RoutineHandle withDelay = CoroutineManager::Instance()->DoAction(
      CoroutineRunner::ActionOneByOneWithDelay({Note("x"), Note("y"), Note("z")}, 0.25f));
  // These routines start in the same frame, so their delays are measured from the same moment.
  CoroutineManager::Instance()->DoAction(CoroutineRunner::ActionAfterDelay(Note("after"), 0.25f));
  CoroutineManager::Instance()->DoAction(
      CoroutineRunner::ActionAfterDelay<std::string>([this](std::string s) { journal_.push_back(s); }, 0.5f, "para"));
  CoroutineManager::Instance()->DoAction(CoroutineRunner::DelayBetweenActions(Note("a"), 0.5f, Note("b")));
  EXPECT_EQ(journal_, (std::vector<std::string>{"x", "a"}));
  host_.StepSeconds(0.25f);
  EXPECT_EQ(journal_, (std::vector<std::string>{"x", "a", "y", "after"}));
  host_.StepSeconds(0.25f);
  // Four notes exist after 0.25 s, and three more fall due at 0.5 s. Only the count is checked,
  // not the order of the three.
  EXPECT_EQ(journal_.size(), 7u);  // z, para, b
  EXPECT_TRUE(withDelay.IsRunning());  // the delay after the last action still runs
  // Three actions with 0.25 s after each make 0.75 s in total.
  host_.StepSeconds(0.25f);
  EXPECT_FALSE(withDelay.IsRunning());
}

TEST_F(CoroutineRunnerTest, PausedTimeHoldsTheDelays) {
  CoroutineManager::Instance()->DoAction(CoroutineRunner::ActionAfterDelay(Note("late"), 0.1f));
  // With a time scale of 0 frames still pass but game time stands still, so even 100 frames do not
  // use up the delay.
  engine::Time::SetTimeScale(0);
  host_.Step(100);
  EXPECT_TRUE(journal_.empty());
  engine::Time::SetTimeScale(1);
  // The delay of 0.1 s is 6.4 frames of 1/64 s, so ten frames are enough.
  host_.Step(10);
  EXPECT_EQ(journal_, std::vector<std::string>{"late"});
}

TEST_F(CoroutineRunnerTest, PollingRoutinesStopWhenTheConditionFails) {
  int intervalCalls = 0;
  // The action counts its call and then returns false, which ends the routine after one interval.
  engine::RoutineHandle interval = CoroutineManager::Instance()->DoAction(
      CoroutineRunner::InfiniteDoOneAction([&intervalCalls] { return ++intervalCalls, false; }, 0.25f));
  int frameCalls = 0;
  // This one returns true for calls 1 and 2 and false for call 3, so it stops at three.
  CoroutineManager::Instance()->DoAction(
      CoroutineRunner::EveryFrameDoOneAction([&frameCalls] { return ++frameCalls < 3; }));
  // Both polling routines wait first, so DoAction alone makes no call.
  EXPECT_EQ(intervalCalls, 0);
  EXPECT_EQ(frameCalls, 0);
  host_.Step();
  EXPECT_EQ(frameCalls, 1);
  host_.StepSeconds(0.25f);
  EXPECT_EQ(intervalCalls, 1);
  EXPECT_EQ(frameCalls, 3);
  // A further second would fit four more intervals, so unchanged counts show that both loops have
  // ended.
  host_.StepSeconds(1.0f);
  EXPECT_EQ(intervalCalls, 1);
  EXPECT_EQ(frameCalls, 3);
  EXPECT_FALSE(interval.IsRunning());
}

}  // namespace
