/*
 * Checks that an object with a BoneFollower ends each frame where the bone is. The fixture builds
 * a doll and a separate object that follows its bone "armL". The tests step the host, then compare
 * the object's position with the bone's world position.
 */
#include "engine/skeleton/bone_follower.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/tests/skeleton_fixture.h"
#include "engine/testing/test_host.h"

namespace {

using engine::BoneFollower;
using engine::Vector3;

class BoneFollowerTest : public ::testing::Test {
 protected:
  BoneFollowerTest() {
    doll = engine::GameObject::Create("Doll")->AddComponent<engine::SkeletonAnimation>();
    // A doll at the origin would hide a mix-up of world space and skeleton space.
    doll->transform()->SetPosition({2, 1, 0});
    doll->skeletonDataAsset = skeleton_test::DollAsset();
    doll->Initialize(false);
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    hand->transform()->SetPosition({0, 0, -3});
    follower = hand->AddComponent<BoneFollower>();
    follower->skeletonRenderer = doll;
    follower->boneName = "armL";
  }
  // Dereferences an optional, so the doll must have this bone.
  Vector3 Bone() const { return *doll->GetBoneWorldPosition("armL"); }

  engine::testing::TestHost host;
  engine::SkeletonAnimation* doll = nullptr;
  BoneFollower* follower = nullptr;
};

TEST_F(BoneFollowerTest, FollowsTheBoneOfThisFramesPose) {
  doll->SetAnimation(0, "wave", true);
  for (int frame = 0; frame < 5; ++frame) {
    host.Step(1, 0.1f);
    const Vector3 at = follower->transform()->Position();
    EXPECT_NEAR(at.x, Bone().x, 1e-4f) << frame;
    EXPECT_NEAR(at.y, Bone().y, 1e-4f) << frame;
    EXPECT_EQ(at.z, -3.0f) << "keeps its depth";
  }
}

TEST_F(BoneFollowerTest, ScaleAndOffsetApplyInTheSkeletonsSpace) {
  follower->scale = {0.5f, 2.0f};
  follower->offset = {0.0f, -1.0f};
  host.Step();
  const Vector3 bone = doll->transform()->InverseTransformPoint(Bone());
  // Both points are taken back into the doll's space, where the offset is added before scaling: a
  // bone at y 2 gives (2 - 1) * 2 = 2, not 2 * 2 - 1 = 3.
  const Vector3 at = doll->transform()->InverseTransformPoint(follower->transform()->Position());
  EXPECT_NEAR(at.x, bone.x * 0.5f, 1e-4f);
  EXPECT_NEAR(at.y, (bone.y - 1.0f) * 2.0f, 1e-4f);
}

TEST_F(BoneFollowerTest, ANewSkeletonIsFollowedAndAMissingBoneLeavesTheObject) {
  host.Step();
  doll->Initialize(true);
  doll->transform()->SetPosition({-4, 0, 0});
  host.Step();
  EXPECT_NEAR(follower->transform()->Position().x, Bone().x, 1e-4f);
  // The doll has no such bone; it moves below so that any following would show.
  follower->boneName = "tail";
  const Vector3 before = follower->transform()->Position();
  doll->transform()->SetPosition({5, 5, 0});
  host.Step();
  EXPECT_EQ(follower->transform()->Position(), before);
  follower->SetEnabled(false);
  // The name is valid again, so it is the disabled state that must hold the object still.
  follower->boneName = "armL";
  host.Step();
  EXPECT_EQ(follower->transform()->Position(), before) << "a disabled follower stays";
}

}  // namespace
