// The world-space bone joint of the multi-part ragdolls: limits from the start direction, the
// fixed rest, and the faster turn back from out of range.
#include "effects/ragdoll/world_bone_joint_2d.h"

#include <gtest/gtest.h>

#include "effects/ragdoll/tests/ragdoll_fixture.h"
#include "engine/math/quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using ragdoll_test::AngleOf;
using ragdoll_test::RagdollTest;

// Replaces only the source of the velocity, so a test can set the motion directly while the
// turning and the limits stay those of the real joint.
class FakeWorldJoint : public WorldBoneJoint2D {
 public:
  Vector3 velocity;

 protected:
  Vector3 RagdollVelocity() const override { return velocity; }
};

FakeWorldJoint* MakeJoint(float startAngle) {
  auto* bone = engine::GameObject::Create("Bone");
  // The bone is turned before Start runs, because Start takes the current direction as the middle
  // of the limits.
  bone->transform()->SetRotation(Quaternion::EulerZ(startAngle));
  auto* joint = bone->AddComponent<FakeWorldJoint>();
  joint->limits = {-20.0f, 20.0f};
  joint->useLimits = true;
  return joint;
}

TEST_F(RagdollTest, AWorldJointMeasuresItsLimitsFromTheStartDirection) {
  FakeWorldJoint* joint = MakeJoint(-90.0f);
  joint->Start();
  EXPECT_NEAR(AngleOf(joint->maxDirection), -70.0f, 1e-3f);
  EXPECT_NEAR(AngleOf(joint->minDirection), -110.0f, 1e-3f);
  EXPECT_TRUE(joint->ValidAngle(Quaternion::EulerZ(-80.0f) * Vector3::Right()).first);
  EXPECT_FALSE(joint->ValidAngle(Quaternion::EulerZ(-60.0f) * Vector3::Right()).first);
}

TEST_F(RagdollTest, AWorldJointTurnsBackFromOutOfRangeByAStepOfTimeAndWithinByLess) {
  const float dt = 1.0f / 60.0f;
  struct Case {
    const char* name;
    float swungTo;
    float expected;
  };
  // Start at 0: the rest is (1, -1), at -45 degrees, clamped to nothing (the rest is not limited).
  for (const Case& c : {Case{"in range", 10.0f, 10.0f - 0.98f * dt * engine::Mathf::Rad2Deg},
                        Case{"out of range", 40.0f, 20.0f - dt * engine::Mathf::Rad2Deg}}) {
    SCOPED_TRACE(c.name);
    FakeWorldJoint* joint = MakeJoint(0.0f);
    // This frame runs Start at angle 0. Turning the bone before it would move the limits along
    // with the swing.
    host.Step();
    joint->transform()->SetRotation(Quaternion::EulerZ(c.swungTo));
    host.Step();
    // In range, 10 degrees loses 0.98 / 60 radians, about 0.94, and ends near 9.06. Out of range,
    // 40 is first cut to the limit of 20, then loses 1 / 60 radian, about 0.95, and ends near
    // 19.05.
    EXPECT_NEAR(AngleOf(joint->transform()->Right()), c.expected, 1e-3f);
  }
}

TEST_F(RagdollTest, AWorldJointTrailsBehindTheMotion) {
  FakeWorldJoint* joint = MakeJoint(-90.0f);
  // The limits would end at -70, so the swing to -45 would be cut back. Without them it counts as
  // in range, hence the factor 0.98 below.
  joint->useLimits = false;
  host.Step();
  joint->transform()->SetRotation(Quaternion::EulerZ(-45.0f));
  joint->velocity = {-1, 0, 0};
  host.Step();
  const float dt = 1.0f / 60.0f;
  // Trailing adds about 1.91 degrees and the rest takes back about 0.94, which leaves the bone
  // near -44.03.
  EXPECT_NEAR(AngleOf(joint->transform()->Right()), -45.0f + (2.0f * dt - 0.98f * dt) * engine::Mathf::Rad2Deg, 1e-3f)
      << "moving left swings it right, then it settles back toward the rest below";
}

}  // namespace
