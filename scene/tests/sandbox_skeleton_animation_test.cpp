// The picker's carriage animation on the skeletal runtime.
#include "scene/sandbox_skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/testing/test_host.h"

namespace {

// Covers both ends of the forwarding: a carriage with a skeleton, where each call shows on track
// 0, and a bare object, where the call ends in a log line.
TEST(SandboxSkeletonAnimationTest, TheCarriageCallsReachTheSkeletonOnItsObject) {
  engine::testing::TestHost host;
  auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  data->animations = {{"aniIn", 1.0f}};
  // A mix other than zero is needed here, or the zero mixDuration checked below could simply be
  // this default.
  data->defaultMix = 0.5f;
  engine::GameObject* carriage = engine::GameObject::Create("Carriage");
  auto* skeleton = carriage->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataAsset = data;
  skeleton->Initialize(false);
  carriage->AddComponent<Sandbox::SandboxSkeletonAnimation>();

  auto* animation = carriage->GetComponent<Sandbox::ISandboxSkeletonAnimation>();
  ASSERT_TRUE(animation) << "the picker finds it by its interface";
  animation->SetAnimation(0, "aniIn", true);
  ASSERT_TRUE(skeleton->GetCurrent(0));
  EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "aniIn");
  EXPECT_TRUE(skeleton->GetCurrent(0)->loop());
  animation->SetEmptyAnimations();
  // Emptying does not clear the track: it still has a current entry, now the empty animation, so
  // GetCurrent(0) can be read.
  EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), engine::SkeletonAnimation::kEmptyAnimationName);
  EXPECT_EQ(skeleton->GetCurrent(0)->mixDuration, 0.0f) << "at once, not over the data's mix";

  engine::LogCapture log;
  // The capture above must exist before this call, since the message with the object's name is the
  // only result to check.
  engine::GameObject::Create("Bare")->AddComponent<Sandbox::SandboxSkeletonAnimation>()->SetAnimation(0, "aniIn", false);
  EXPECT_TRUE(log.Contains("no skeleton on Bare"));
}

}  // namespace
