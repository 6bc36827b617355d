/*
 * Runs OnlineTimerManager on a simulated engine, where host_.Step advances frames of 1/64 s, and
 * collects the names it reports through its two events. The frame length is exact in binary, so
 * durations can be compared for equality. Storage is tested through the Prefs text, both by
 * reading what the manager wrote and by handing it prepared text.
 */
#include "foundation/online_timer_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/testing/test_host.h"
#include "foundation/timer_name.h"

namespace {

class OnlineTimerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Attach(); }

  void Attach() {
    // Called again after a restart, to fetch the manager of the new run and register the handlers
    // on it. The name lists belong to the fixture and keep their entries across that restart.
    manager_ = OnlineTimerManager::instance();
    manager_->onTimerUpdated.Add([this](const std::string& name) { updated_.push_back(name); });
    manager_->onTimerExpired.Add([this](const std::string& name) { expired_.push_back(name); });
  }

  engine::testing::TestHost host_;
  OnlineTimerManager* manager_ = nullptr;
  std::vector<std::string> updated_;
  std::vector<std::string> expired_;
};

const std::string kRewards(TimerName::OnlineRewards);

}  // namespace

TEST_F(OnlineTimerManagerTest, ATimerReportsEachFrameAndExpiresOnce) {
  EXPECT_NE(engine::GameObject::Find(OnlineTimerManager::kObjectName), nullptr);
  EXPECT_EQ(OnlineTimerManager::instance(), manager_);
  manager_->AddTimer(kRewards, 5.0);
  // 319 / 64 is 4.984375 s, one frame short of the five seconds.
  host_.Step(319);
  EXPECT_TRUE(expired_.empty());
  host_.Step();  // 320 frames of 1/64 s: exactly 5 s
  EXPECT_EQ(expired_, std::vector<std::string>{kRewards});
  EXPECT_EQ(updated_.size(), 320u);
  host_.Step(10);
  EXPECT_EQ(expired_.size(), 1u);
  EXPECT_EQ(updated_.size(), 320u);
  EXPECT_TRUE(manager_->GetTimer(kRewards).isExpired);
  // This check has to come before GetRemainingTime, which not only returns 0 for an overdue timer
  // but also sets its stored duration to 0, as the last check shows.
  EXPECT_LT(manager_->GetTimer(kRewards).duration, 0.0);  // expired timers keep counting
  EXPECT_EQ(manager_->GetRemainingTime(kRewards), 0.0);
  EXPECT_EQ(manager_->GetTimer(kRewards).duration, 0.0);
}

TEST_F(OnlineTimerManagerTest, APausedGameHoldsTheTimers) {
  manager_->AddTimer(kRewards, 1.0);
  // With a time scale of 0 the frames still run but no game time passes, so the timer keeps its
  // full second.
  engine::Time::SetTimeScale(0.0f);
  host_.Step(200);
  EXPECT_EQ(manager_->GetRemainingTime(kRewards), 1.0);
  EXPECT_TRUE(expired_.empty());
}

TEST_F(OnlineTimerManagerTest, TimersContinueAfterARestart) {
  manager_->AddTimer(kRewards, 5.0);
  manager_->AddTimer("second", 60.0);
  host_.Step(160);  // 2.5 s
  host_.Restart();  // quitting stores the timers
  // Each entry holds the name, the start time, the seconds left and the expired flag. After 2.5 s
  // the timers have 5 - 2.5 = 2.5 and 60 - 2.5 = 57.5 left.
  EXPECT_EQ(engine::Prefs::GetString(OnlineTimerManager::kPrefsKey),
            "{\n"
            "    \"OnlineRewards\": \"OnlineRewards,1700000000,2.5,False\",\n"
            "    \"second\": \"second,1700000000,57.5,False\"\n"
            "}");
  Attach();
  EXPECT_EQ(manager_->GetTimerNameList(), (std::vector<std::string>{kRewards, "second"}));
  EXPECT_EQ(manager_->GetRemainingTime(kRewards), 2.5);
  EXPECT_EQ(manager_->GetTimer(kRewards).startTime, 1700000000.0);
  // Another 160 frames use up the remaining 2.5 s; the original five seconds would not have run
  // out yet.
  host_.Step(160);
  EXPECT_EQ(expired_, std::vector<std::string>{kRewards});
}

TEST_F(OnlineTimerManagerTest, LosingFocusStoresTheTimers) {
  manager_->AddTimer(kRewards, 3.0);
  engine::Engine::SetApplicationFocus(false);
  EXPECT_NE(engine::Prefs::GetString(OnlineTimerManager::kPrefsKey).find("OnlineRewards,"),
            std::string::npos);
}

TEST_F(OnlineTimerManagerTest, UnreadableSavedTimersAreSkipped) {
  // Only "a" has four readable fields: "b" has a duration that is no number, "c" is not a string,
  // and "d" has three fields.
  engine::Prefs::SetString(OnlineTimerManager::kPrefsKey,
                           R"({"a": "a,1,2,True", "b": "b,1,x,False", "c": 3, "d": "d,1,2"})");
  manager_->Deserialize();
  EXPECT_EQ(manager_->GetTimerNameList(), std::vector<std::string>{"a"});
  engine::Prefs::SetString(OnlineTimerManager::kPrefsKey, "not json");
  manager_->Deserialize();
  // Text that cannot be parsed at all also drops the timer loaded before, so Deserialize replaces
  // the list and does not add to it.
  EXPECT_TRUE(manager_->GetTimerNameList().empty());
}

TEST_F(OnlineTimerManagerTest, HandlersMayChangeTheTimersDuringAnUpdate) {
  manager_->AddTimer("a", 10.0);
  manager_->AddTimer("b", 10.0);
  manager_->onTimerUpdated.Add([this](const std::string& name) {
    if (name == "a") {
      manager_->RemoveTimer("b");
      manager_->AddTimer("c", 1.0);
    }
  });
  host_.Step();
  // b was in this frame's copy, so it still reports once; c starts with the next frame.
  EXPECT_EQ(updated_, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(manager_->GetTimerNameList(), (std::vector<std::string>{"a", "c"}));
  EXPECT_FALSE(manager_->ContainsTimer("b"));
  // GetTimer throws for an unknown name, so callers that are not sure ask ContainsTimer first.
  EXPECT_THROW(manager_->GetTimer("b"), std::out_of_range);
  // Adding a timer of a known name replaces it.
  manager_->AddTimer("a", 2.0);
  EXPECT_EQ(manager_->GetRemainingTime("a"), 2.0);
}
