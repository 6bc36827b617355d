/*
 * Drives SkeletonAnimation tracks through SkeletonPlayback and checks what plays, how often
 * completions call back and what pose is left behind. Each test starts from a doll that has its
 * data but is not initialised, so a play can be asked for before or after Initialize. The test
 * host then moves time, and the callbacks count into one shared counter. A host step has to run
 * before a track's pose shows on the bones.
 */
#include "engine/skeleton/skeleton_playback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/tests/skeleton_fixture.h"
#include "engine/testing/test_host.h"

namespace {

using engine::SkeletonAnimation;
using engine::SkeletonPlayback;

class SkeletonPlaybackTest : public ::testing::Test {
 protected:
  SkeletonAnimation* Doll() {
    auto* doll = engine::GameObject::Create("Doll")->AddComponent<SkeletonAnimation>();
    doll->skeletonDataAsset = skeleton_test::DollAsset();
    return doll;
  }
  std::string Track0(const SkeletonAnimation* doll) const {
    const engine::TrackEntry* entry = doll->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }

  engine::testing::TestHost host;
  int completions = 0;
};

TEST_F(SkeletonPlaybackTest, APlayCallsBackAtEveryCompletion) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looped" : "once");
    completions = 0;
    SkeletonAnimation* doll = Doll();
    doll->Initialize(false);
    // The doll of the first pass is still alive during the second, so the order false, true
    // matters: a finished play adds no more completions, while a looping one would go on counting
    // into the next pass.
    SkeletonPlayback::Play(*doll, doll, "wave", loop, [this] { ++completions; });
    EXPECT_EQ(Track0(doll), "wave");
    // "wave" lasts 1 s, so a loop completes at 1, 2 and 3 s; the extra 0.1 s keeps the third clear
    // of frame rounding.
    host.StepSeconds(3.1f);
    EXPECT_EQ(completions, loop ? 3 : 1);
  }
}

TEST_F(SkeletonPlaybackTest, APlayAskedBeforeInitialisationIsHeldUntilThen) {
  SkeletonAnimation* doll = Doll();
  SkeletonPlayback::Play(*doll, doll, "wave", false, [this] { ++completions; });
  EXPECT_EQ(doll->GetCurrent(0), nullptr);
  doll->Initialize(false);
  EXPECT_EQ(Track0(doll), "wave");
  host.StepSeconds(1.1f);
  EXPECT_EQ(completions, 1);

  SkeletonAnimation* gone = Doll();
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  // The owner is an object apart from the doll, so it can be destroyed while the play is still
  // held and the doll lives on.
  SkeletonPlayback::Play(*gone, owner, "wave", false);
  engine::Object::DestroyImmediate(owner);
  gone->Initialize(false);
  EXPECT_EQ(gone->GetCurrent(0), nullptr) << "the play of an owner that went is dropped";
}

TEST_F(SkeletonPlaybackTest, EmptyAndClearedTracks) {
  SkeletonAnimation* doll = Doll();
  doll->Initialize(false);
  SkeletonPlayback::Play(*doll, doll, "wave", true);
  // A second track shows that emptying and clearing track 0 leaves the others playing, and that
  // ClearState does not.
  doll->SetAnimation(1, "nod", true);
  SkeletonPlayback::PlayEmpty(*doll);
  EXPECT_EQ(Track0(doll), SkeletonAnimation::kEmptyAnimationName);
  EXPECT_EQ(doll->GetCurrent(0)->mixingFrom(), nullptr) << "at once, without a fade";
  SkeletonPlayback::ClearTrack0(*doll);
  EXPECT_EQ(doll->GetCurrent(0), nullptr);
  EXPECT_NE(doll->GetCurrent(1), nullptr);

  host.Step();
  engine::Bone* hip = doll->skeleton()->FindBone("hip");
  ASSERT_NE(hip, nullptr);
  EXPECT_FLOAT_EQ(hip->rotation, 30.0f);
  SkeletonPlayback::ClearState(*doll);
  EXPECT_EQ(doll->GetCurrent(1), nullptr);
  EXPECT_FLOAT_EQ(hip->rotation, 0.0f) << "back in the setup pose";
}

TEST_F(SkeletonPlaybackTest, ASkinIsSetWithTheSetupPose) {
  SkeletonAnimation* doll = Doll();
  engine::LogCapture log;
  EXPECT_FALSE(SkeletonPlayback::SetSkin(*doll, "winter")) << "no skeleton yet";
  doll->Initialize(false);
  doll->SetAnimation(0, "nod", true);
  host.Step();
  ASSERT_TRUE(SkeletonPlayback::SetSkin(*doll, "winter"));
  EXPECT_EQ(doll->skeleton()->skin()->Name(), "winter");
  // "nod" had turned the hip to 30 degrees. The check comes before another host step, which would
  // apply the track again and hide the reset.
  EXPECT_FLOAT_EQ(doll->skeleton()->FindBone("hip")->rotation, 0.0f);
  EXPECT_FALSE(SkeletonPlayback::SetSkin(*doll, "summer"));
  EXPECT_EQ(SkeletonPlayback::PrimaryMaterial(*doll), nullptr) << "the doll has no atlas";
}

}  // namespace
