/*
 * Checks how SkeletonAnimation plays, queues and completes animations in time. The data asset is
 * given just animation names and durations, so the tests look at the current entry and the
 * completions, not at poses. Record notes a name in `completed` at each Complete event, and the
 * expected lists follow from adding up the durations.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/testing/test_host.h"

namespace {

using engine::SkeletonAnimation;
using engine::SkeletonDataAsset;

// A skeleton of two animations: "aniIn" of 0.5 s and "aniIdle" of 0.25 s.
class SkeletonAnimationTest : public ::testing::Test {
 protected:
  SkeletonAnimationTest() {
    data = engine::ScriptableObject::CreateInstance<SkeletonDataAsset>();
    data->animations = {{"aniIn", 0.5f}, {"aniIdle", 0.25f}};
    skeleton = engine::GameObject::Create("Logo")->AddComponent<SkeletonAnimation>();
    skeleton->skeletonDataAsset = data;
    skeleton->Initialize(false);
  }
  // Names the animation each time one of its runs completes.
  void Record(const std::shared_ptr<engine::TrackEntry>& entry) {
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(entry);
    // The name is copied into the handler, which then does not need the entry.
    entry->Complete.Add([this, name = entry->animationName()] { completed.push_back(name); });
  }

  engine::testing::TestHost host;
  SkeletonDataAsset* data = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  std::vector<std::string> completed;
};

TEST_F(SkeletonAnimationTest, AQueuedLoopFollowsAnEntranceAndCompletesEveryRun) {
  Record(skeleton->SetAnimation(0, "aniIn", false));
  // With a delay of 0 the loop takes over when the 0.5 s entrance ends.
  Record(skeleton->AddAnimation(0, "aniIdle", true, 0));
  host.StepSeconds(0.45f);
  EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "aniIn");
  EXPECT_TRUE(completed.empty());
  host.StepSeconds(0.1f);
  EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "aniIdle");
  EXPECT_EQ(completed, (std::vector<std::string>{"aniIn"}));
  // This reaches 1.05 s: the idle runs end at 0.75 s and 1.0 s, and the next would end at 1.25 s.
  host.StepSeconds(0.5f);
  EXPECT_EQ(completed, (std::vector<std::string>{"aniIn", "aniIdle", "aniIdle"}));
}

TEST_F(SkeletonAnimationTest, TimeScaleSpeedsTheTrackUp) {
  skeleton->timeScale = 2.0f;
  Record(skeleton->SetAnimation(0, "aniIn", false));
  // At double speed the 0.5 s animation ends after 0.25 s.
  host.StepSeconds(0.26f);
  EXPECT_EQ(completed, (std::vector<std::string>{"aniIn"}));
  host.StepSeconds(1.0f);
  EXPECT_EQ(completed.size(), 1u) << "an animation played once completes once";
}

TEST_F(SkeletonAnimationTest, ACompleteHandlerMayPlayTheNextAnimation) {
  // The fish's loop: each animation's end starts the other one.
  std::function<void(const char*)> play = [&](const char* name) {
    auto entry = skeleton->SetAnimation(0, name, false);
    Record(entry);
    const std::string next = std::string(name) == "aniIn" ? "aniIdle" : "aniIn";
    // Holds `play` by reference, so `play` must outlive the steps that raise the event.
    entry->Complete.Add([&play, next] { play(next == "aniIn" ? "aniIn" : "aniIdle"); });
  };
  play("aniIn");
  // The runs end at 0.5, 0.75 and 1.25 s; a fourth would end at 1.5 s, after the 1.26 s stepped
  // here.
  host.StepSeconds(0.5f + 0.25f + 0.5f + 0.01f);
  EXPECT_EQ(completed, (std::vector<std::string>{"aniIn", "aniIdle", "aniIn"}));
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationIsLoggedAndPlaysNothing) {
  engine::LogCapture log;
  EXPECT_FALSE(skeleton->SetAnimation(0, "aniJump", false));
  EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
  EXPECT_TRUE(log.Contains("no animation 'aniJump' on Logo"));
}

TEST_F(SkeletonAnimationTest, InitialisingWithNewDataClearsTheTracks) {
  skeleton->SetAnimation(0, "aniIn", true);
  auto* other = engine::ScriptableObject::CreateInstance<SkeletonDataAsset>();
  other->animations = {{"aniIdle", 1.0f}};
  skeleton->skeletonDataAsset = other;
  // The name and loop flag are set before Initialize, which is expected to start that animation on
  // track 0 in place of the old one.
  skeleton->AnimationName = "aniIdle";
  skeleton->loop = true;
  skeleton->Initialize(true);
  ASSERT_NE(skeleton->GetCurrent(0), nullptr);
  EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "aniIdle");
  EXPECT_TRUE(skeleton->GetCurrent(0)->loop());
}

}  // namespace
