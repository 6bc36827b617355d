// The bone joints: the angle test, trailing behind the motion, settling toward the rest
// direction, and the pauses.
#include "effects/ragdoll/free_bone_joint_2d.h"

#include <gtest/gtest.h>

#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

#include "effects/ragdoll/tests/ragdoll_fixture.h"

namespace {

using engine::Vector3;
using ragdoll_test::AngleOf;
using ragdoll_test::RagdollTest;

// The limits are 20 degrees either side of the start direction: 10 passes, while 30 and -30 come
// back as the nearer limit. The opposite and the zero direction turn to neither side, so no limit
// is nearer, and they are expected back unchanged and reported as in.
TEST_F(RagdollTest, ValidAngleKeepsDirectionsWithinTheLimitsOfTheStartDirection) {
  auto* joint = engine::GameObject::Create("Bone")->AddComponent<FreeBoneJoint2D>();
  joint->limits = {-20.0f, 20.0f};
  joint->useLimits = true;
  // Called by hand, as no frame is stepped here; the start direction and the limit directions are
  // read after it.
  joint->Start();
  ASSERT_NEAR(joint->localDirection.x, 1.0f, 1e-6f);
  const Vector3 up20 = engine::Quaternion::EulerZ(10.0f) * Vector3::Right();
  struct Case {
    const char* name;
    Vector3 current;
    bool in;
    Vector3 result;
  };
  for (const Case& c : {Case{"10 degrees", up20, true, up20},
                        Case{"30 degrees", engine::Quaternion::EulerZ(30.0f) * Vector3::Right(), false, joint->maxDirection},
                        Case{"-30 degrees", engine::Quaternion::EulerZ(-30.0f) * Vector3::Right(), false, joint->minDirection},
                        Case{"opposite", {-1, 0, 0}, true, {-1, 0, 0}}, Case{"zero", {0, 0, 0}, true, {0, 0, 0}}}) {
    SCOPED_TRACE(c.name);
    const auto [in, result] = joint->ValidAngle(c.current);
    EXPECT_EQ(in, c.in);
    EXPECT_NEAR(result.x, c.result.x, 1e-6f);
    EXPECT_NEAR(result.y, c.result.y, 1e-6f);
  }
  EXPECT_NEAR(AngleOf(joint->maxDirection), 20.0f, 1e-4f);
  EXPECT_NEAR(AngleOf(joint->minDirection), -20.0f, 1e-4f);
  joint->useLimits = false;
  const Vector3 far = engine::Quaternion::EulerZ(120.0f) * Vector3::Right();
  EXPECT_TRUE(joint->ValidAngle(far).first) << "without limits every direction is in";
}

TEST_F(RagdollTest, AMovingToyTrailsItsBonesByAtMostTwoStepsOfTimeAFrame) {
  MakeToy(-90.0f);
  host.Step();
  // Without gravity the bones rest on their start direction, so the turn measured below comes from
  // the motion and the settling back alone.
  for (FreeBoneJoint2D* j : {Joint("b1"), Joint("b2"), Joint("b3")}) j->gravity = 0.0f;
  const float before = AngleOf(Proxy("b1")->Right());
  ASSERT_NEAR(before, -90.0f, 1e-3f);
  toy->transform()->SetPosition({0.5f, 0.0f, 0.0f});
  host.Step();  // the first frame only learns the position
  // The toy left the origin in the previous frame, which TrackMotion does not measure; this second
  // move of 0.5 is the first to give a velocity.
  toy->transform()->SetPosition({1.0f, 0.0f, 0.0f});
  host.Step();
  EXPECT_NEAR(ragdoll->velocity.x, 0.5f, 1e-5f);
  const float turned = (before - AngleOf(Proxy("b1")->Right())) * engine::Mathf::Deg2Rad;
  const float dt = 1.0f / 60.0f;
  EXPECT_GT(turned, 0.0f) << "the bone swings back, against the motion";
  EXPECT_LE(turned, 2.0f * dt + 1e-4f);
  // At 60 frames a second this is 1.02 / 60 = 0.017 radians, just under one degree. The bound
  // above allows the full 2 / 60 = 0.033.
  EXPECT_NEAR(turned, 2.0f * dt - 0.98f * dt, 1e-3f) << "trailing, then settling back toward rest";
}

TEST_F(RagdollTest, AtRestABoneSettlesByAtMostPointNineEightStepsOfTimeTowardItsRest) {
  MakeToy(0.0f);
  host.Step();
  FreeBoneJoint2D* joint = Joint("b1");
  // The rest direction may then lie further off than 20 degrees, so no limit cuts the measured
  // step short.
  joint->useLimits = false;
  const float before = AngleOf(Proxy("b1")->Right());
  host.Step();
  const float dt = 1.0f / 60.0f;
  // The chain points sideways and its rest lies lower, so the angle falls: 0.98 / 60 = 0.0163
  // radians, about 0.94 degrees in the one frame. The toy never moves, so no trailing mixes in.
  EXPECT_NEAR((before - AngleOf(Proxy("b1")->Right())) * engine::Mathf::Deg2Rad, 0.98f * dt, 1e-4f);
}

TEST_F(RagdollTest, TheRestDirectionFollowsGravityWithinTheLimits) {
  struct Case {
    const char* name;
    float chainAngle;
    float gravity;
    float rest;
  };
  // The lower limit is the chain's angle less 20 degrees: -45 gives -65 and 0 gives -20.
  for (const Case& c : {Case{"no gravity rests on the start direction", 0.0f, 0.0f, 0.0f},
                        Case{"sideways falls to the lower limit", -45.0f, 1.0f, -65.0f},
                        Case{"sideways at 0 falls to -20", 0.0f, 1.0f, -20.0f}}) {
    SCOPED_TRACE(c.name);
    MakeToy(c.chainAngle);
    host.Step();
    for (FreeBoneJoint2D* j : {Joint("b1"), Joint("b2"), Joint("b3")}) j->gravity = c.gravity;
    // At no more than 0.98 / 60 radians a frame, 20 degrees (0.35 radians) take about 22 frames,
    // so 120 leave ample time to come to rest.
    host.Step(120);
    EXPECT_NEAR(AngleOf(Proxy("b1")->Right()), c.rest, 0.5f);
    engine::Object::DestroyImmediate(toy);
  }
}

TEST_F(RagdollTest, AStraightUpStartWithFullGravityRestsOnItsStartDirection) {
  auto* joint = engine::GameObject::Create("Bone")->AddComponent<FreeBoneJoint2D>();
  // Assigned directly, without Start, so that the direction points against gravity: (0, 1) plus
  // (0, -1) is zero, and normalizing that would give NaN.
  joint->localDirection = Vector3::Up();
  joint->GetValidTarget();
  EXPECT_EQ(joint->target(), Vector3::Up()) << "the zero sum is not divided by its length";
}

TEST_F(RagdollTest, APausedJointLeavesItsProxyWhereItIs) {
  struct Case {
    const char* name;
    bool disableRagdoll;
    bool canWork;
    bool heldByAdult;
  };
  // Each case sets one pause condition and leaves the other two in their running state, so each
  // has to be enough alone.
  for (const Case& c : {Case{"disableRagdoll", true, true, false}, Case{"canWork false", false, false, false},
                        Case{"held by a doll", false, true, true}}) {
    SCOPED_TRACE(c.name);
    MakeToy(0.0f);
    host.Step();
    if (c.heldByAdult) {
      // The toy sits in a bowl that a doll holds in her hand.
      auto* adult = engine::GameObject::Create("Adult")->AddComponent<Sandbox::SandboxObject>();
      adult->SetVariety("Adult");
      auto* hand = engine::GameObject::Create("Hand", adult->transform())->AddComponent<Sandbox::SandboxSlot>();
      auto* bowl = engine::GameObject::Create("Bowl")->AddComponent<Sandbox::SandboxObject>();
      bowl->SetBelongSlot(hand);
      auto* bowlSlot = engine::GameObject::Create("In", bowl->transform())->AddComponent<Sandbox::SandboxSlot>();
      // The toy's own slot belongs to the bowl, not to the adult, so IsHolded has to look past the
      // nearest owner.
      toy->AddComponent<Sandbox::SandboxObject>()->SetBelongSlot(bowlSlot);
      ASSERT_TRUE(ragdoll->IsHolded());
    }
    ragdoll->disableRagdoll = c.disableRagdoll;
    Joint("b1")->canWork = c.canWork;
    const engine::Quaternion before = Proxy("b1")->Rotation();
    // A running joint would turn b1 in these five frames, since a sideways chain sinks toward its
    // lower limit. The angle is therefore compared with exactly 0, without slack.
    toy->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    host.Step(5);
    EXPECT_EQ(engine::Quaternion::Angle(before, Proxy("b1")->Rotation()), 0.0f);
    engine::Object::DestroyImmediate(toy);
  }
}

}  // namespace
