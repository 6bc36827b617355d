// The doll ragdoll: applying at once or once the doll dangles, the IK fade, settling after the
// drag, the state callback with the working list and stop parameters, the reset through the place
// behaviour's hook, and the faults (applied twice, missing parts).
#include "effects/ragdoll/free_skeletons_ragdoll_npc_2d.h"

#include <gtest/gtest.h>

#include "effects/ragdoll/free_bones_joint_2d.h"
#include "effects/ragdoll/tests/doll_ragdoll_fixture.h"
#include "engine/core/log.h"
#include "engine/math/quaternion.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"

namespace {

using engine::Vector3;
using ragdoll_test::DollRagdollTest;

TEST_F(DollRagdollTest, ApplyWithoutWaitingHangsTheTargetFromTheStartBoneAtOnce) {
  MakeDoll();
  host.Step();
  ASSERT_TRUE(ragdoll->isInit());
  ragdoll->StartApply(false);
  // No frame is stepped between StartApply and this check, so the proxies must exist when the call
  // returns.
  ASSERT_TRUE(ragdoll->IsActive()) << "applied in the frame it was started";
  ASSERT_EQ(ragdoll->boneTable().size(), 2u);
  engine::Transform* pivot = ragdoll->pivot();
  EXPECT_EQ(Proxy("ragdollL")->Parent(), pivot);
  EXPECT_EQ(Proxy("armIK")->Parent(), Proxy("ragdollL"));
  EXPECT_FLOAT_EQ(Proxy("ragdollL")->LocalPosition().x, FreeSkeletonsRagdollNpc2D::kStartProxyX);
  auto* joint = Proxy("armIK")->gameObject()->GetComponent<FreeBonesJointNpc2D>();
  ASSERT_NE(joint, nullptr);
  // The transform parent and the joint's connected body differ on purpose: the proxy of "armIK"
  // moves with that of "ragdollL", but its joint refers to the pivot.
  EXPECT_EQ(joint->connectedBody.Get(), pivot) << "bones other than the start hang from the pivot's frame";
  EXPECT_EQ(joint->limits.max, 20.0f);
  EXPECT_NE(ragdoll->ragdollRoot(), nullptr);
}

TEST_F(DollRagdollTest, ApplyWhileWaitingNeedsAnUprightDollInTheDragState) {
  MakeDoll();
  host.Step();
  // A tiny negative angle wraps to 360 - 0.005 = 359.995, so a plain comparison with a small limit
  // sees a large angle.
  doll->transform()->SetLocalRotation(engine::Quaternion::EulerZ(-0.005f));
  ragdoll->StartApply(true);
  SetBodyNum(3);
  host.Step(3);
  // The state is already right here, which leaves the rotation as the one thing that holds the
  // ragdoll back.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("aniDrag"), true);
  EXPECT_FALSE(ragdoll->IsActive()) << "-0.005 degrees reads 359.995: not upright";
  doll->transform()->SetLocalRotation(engine::Quaternion::Identity());
  host.Step(2);
  EXPECT_TRUE(ragdoll->IsActive());
}

TEST_F(DollRagdollTest, TheIkMixMovesAFixedShareOfTheGapEachFrameAndSnapsAtTheEnd) {
  MakeDoll();
  host.Step();
  ragdoll->StartApply(false);
  // The first step is taken inside StartApply: (1 / 60) / 0.2 = 1/12 of the gap from 0 to 1. The
  // next frame takes 1/12 of the remaining 11/12 and brings the mix to about 0.16.
  EXPECT_NEAR(Ik()->mix, 1.0f / 12.0f, 1e-5f) << "one step of (1, 0.2) at 60 frames a second";
  host.Step();
  EXPECT_NEAR(Ik()->mix, 1.0f / 12.0f + (11.0f / 12.0f) / 12.0f, 1e-5f);
  // Another 1/12 of the gap would give only about 0.9954, so the exact comparison below passes
  // only if the mix snaps.
  Ik()->mix = 0.995f;
  host.Step();
  EXPECT_EQ(Ik()->mix, 1.0f) << "within 0.01 it is set exactly";
}

TEST_F(DollRagdollTest, TheWaitAfterTheDragEndsWhenTheDollSettlesRestsOrIsHeldByAGiver) {
  // "rest" puts the doll into the condition that ends the wait. "backToSetup" tells whether the
  // removal must also zero the mix and restore the start bone in the same frame.
  struct Case {
    const char* name;
    std::function<void(DollRagdollTest&)> rest;
    bool backToSetup;
  };
  const Case cases[] = {
      {"slow", [](DollRagdollTest&) {}, false},
      {"asleep", [](DollRagdollTest& t) { t.animator->SetInteger("mouthEnumInt", 7); }, true},
      {"sitting", [](DollRagdollTest& t) { t.animator->SetBool("isSitting", true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeDoll();
    doll->transform()->SetPosition({0.1f, 0, 0});
    host.Step();
    ragdoll->StartApply(false);
    // With the step inside StartApply this makes 31 steps, so the mix reaches 1 - (11/12)^31,
    // about 0.93.
    host.Step(30);
    ASSERT_GT(Ik()->mix, 0.9f);
    // Turned away from the setup pose's -90, so that the check after the removal sees a reset and
    // not an untouched value.
    Bone("ragdollL")->rotation = 12.0f;
    doll->transform()->SetPosition({0.5f, 0, 0});
    // Stepped before the wait starts, so the first waiting frame measures 0.5 to 1.0 and not the
    // distance from 0.1.
    host.Step();
    ragdoll->StartWaitUntilStopped();
    for (float x : {1.0f, 1.5f}) {
      doll->transform()->SetPosition({x, 0, 0});
      host.Step();
      EXPECT_TRUE(ragdoll->IsActive()) << "moving 0.5 a frame";
    }
    // Set only after the moving frames; asleep or seated any earlier, the doll would lose its
    // ragdoll while the loop still expects it.
    c.rest(*this);
    // Slow: 0.1 this frame. Resting: still 0.5 a frame, but asleep or seated.
    doll->transform()->SetPosition({c.backToSetup ? 2.0f : 1.6f, 0, 0});
    host.Step();
    EXPECT_FALSE(ragdoll->IsActive());
    if (c.backToSetup) {
      EXPECT_EQ(Ik()->mix, 0.0f) << "a resting doll does not wait for the fade";
      EXPECT_EQ(Bone("ragdollL")->rotation, -90.0f) << "and its start bone is back in the setup pose";
    }
    // The slow doll may still be fading its mix out when the ragdoll goes, and these frames let it
    // finish. For the resting dolls they show that nothing raises the mix again.
    host.Step(60);
    EXPECT_EQ(Ik()->mix, 0.0f);
    EXPECT_EQ(Bone("armIK")->x, ragdoll->startPos().x);
    EXPECT_EQ(Bone("armIK")->y, ragdoll->startPos().y);
    engine::Object::DestroyImmediate(doll);
    host.Step();
  }

  MakeDoll();
  doll->transform()->SetPosition({0.1f, 0, 0});
  auto* seat = engine::GameObject::Create("Seat");
  auto* seatObject = seat->AddComponent<Sandbox::SandboxObject>();
  // The giver flag sits on the seat, while the slot is on its child "Hand", so the giver has to be
  // found from the slot upward.
  seatObject->configs().drag.isGiver = true;
  auto* hand = engine::GameObject::Create("Hand", seat->transform())->AddComponent<Sandbox::SandboxSlot>();
  host.Step();
  ragdoll->StartApply(false);
  doll->transform()->SetPosition({0.5f, 0, 0});
  host.Step();
  object->SetBelongSlot(hand);
  ragdoll->StartWaitUntilStopped();
  // The doll moves 1.0 in this frame, twice what kept the ragdoll active above, so slowing down
  // can't be the cause of the removal.
  doll->transform()->SetPosition({1.5f, 0, 0});
  host.Step();
  EXPECT_FALSE(ragdoll->IsActive()) << "held by a giver: removed in the first frame of the wait";
}

TEST_F(DollRagdollTest, TheDangleStateAppliesEachUnblockedRagdollOnceAndLetsThemSettle) {
  MakeDoll();
  FreeSkeletonsRagdollNpc2D* wet = AddRagdoll("armIK");
  // One true parameter is enough to block: "isWet" is set below and "isSitting" is left alone.
  wet->stopParametersNames = {"isWet", "isSitting"};
  animator->SetBool("isWet", true);
  host.Step();
  SetBodyNum(3);
  host.Step(2);
  EXPECT_TRUE(ragdoll->IsActive());
  EXPECT_FALSE(wet->IsActive()) << "its stop parameter is true";
  // One entry means that the blocked ragdoll is not listed and the running one is not listed
  // twice.
  ASSERT_EQ(Working().size(), 1u);
  EXPECT_EQ(Working().front().Get(), static_cast<IFreeSkeletonsRagdollNpc2D*>(ragdoll));

  // Leaving the drag empties the list within one frame. The ragdoll itself is checked two frames
  // later, after its wait has seen a doll that stands still.
  SetBodyNum(0);
  host.Step();
  EXPECT_TRUE(Working().empty()) << "the ragdoll settles and leaves the list";
  host.Step(2);
  EXPECT_FALSE(ragdoll->IsActive()) << "the doll did not move";
}

TEST_F(DollRagdollTest, LeavingTheDangleStateWhileStillDraggedKeepsTheList) {
  MakeDoll();
  host.Step();
  SetBodyNum(3);
  host.Step(2);
  ASSERT_EQ(Working().size(), 1u);
  // The animator leaves "aniDrag" on its own (a state played on top), "aniBodyNum" still 3.
  animator->Play("aniIdle", 0);
  host.Step();
  // Leaving the animator state is not enough to let the ragdoll go; in the test above the list
  // empties once "aniBodyNum" is 0.
  EXPECT_EQ(Working().size(), 1u);
  EXPECT_TRUE(ragdoll->IsActive());
}

TEST_F(DollRagdollTest, ThePlaceBehavioursResetReachesTheDollsRagdolls) {
  MakeDoll();
  host.Step();
  ragdoll->StartApply(false);
  // After these frames the mix stands at about 0.62, so the zero below comes from the reset and
  // not from a fade that never began.
  host.Step(10);
  Bone("ragdollL")->rotation = 33.0f;
  ASSERT_TRUE(Sandbox::SandboxObjectBehaviourHooks::resetRagdollState);
  // The checks follow without a frame in between, so the reset has to finish inside this call.
  Sandbox::SandboxObjectBehaviourHooks::resetRagdollState(*object);
  EXPECT_FALSE(ragdoll->IsActive());
  EXPECT_EQ(Ik()->mix, 0.0f);
  EXPECT_EQ(Bone("ragdollL")->rotation, -90.0f) << "the start bone is back in its setup pose";
  EXPECT_EQ(Bone("armIK")->y, 0.1f);
}

TEST_F(DollRagdollTest, ADollDraggedForAsecondDanglesOnlyInTheDragStateAndItsTargetComesBack) {
  MakeDoll(true);
  host.Step(2);
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 5) SetBodyNum(3);
    if (frame == 40) SetBodyNum(0);
    // Frame 39 puts the doll at 11.8 and frame 40 at 12.1, so it still moves in the frame of the
    // release. Frame 41 is the first still one.
    doll->transform()->SetPosition({0.1f + (frame < 40 ? 0.3f * frame : 12.0f), 0, 0});
    host.Step();
    const bool dragState = animator->GetCurrentAnimatorStateInfo(0).IsName("aniDrag");
    // Before the release at frame 40, an active ragdoll is accepted only in the drag state. The
    // check at frame 20 makes sure it was active at all, since this condition alone would pass
    // with a ragdoll that never applies.
    if (ragdoll->IsActive()) {
      EXPECT_TRUE(dragState || frame >= 40) << frame;
    }
    if (frame == 20) {
      EXPECT_TRUE(ragdoll->IsActive());
    }
  }
  EXPECT_FALSE(ragdoll->IsActive()) << "removed on the first still frame after release";
  host.Step(30);  // the IK fades out to 0.1, then it is zeroed
  EXPECT_EQ(Ik()->mix, 0.0f);
  EXPECT_EQ(Bone("armIK")->x, ragdoll->startPos().x);
  EXPECT_EQ(Bone("armIK")->y, ragdoll->startPos().y);
}

TEST_F(DollRagdollTest, ApplyingAnActiveRagdollAgainKeepsOneSetOfProxies) {
  MakeDoll();
  host.Step();
  ragdoll->StartApply(false);
  engine::Transform* first = Proxy("ragdollL");
  ragdoll->StartApply(false);
  host.Step();
  EXPECT_EQ(ragdoll->boneTable().size(), 2u);
  EXPECT_EQ(ragdoll->pivot()->ChildCount(), 1) << "the earlier proxies are gone";
  EXPECT_NE(Proxy("ragdollL"), first);
  EXPECT_EQ(main->transform()->Find("RagdollRoot") != nullptr, true);
  int roots = 0;
  // Find stops at one match, so the children are counted by name to catch a second root left by
  // the repeated apply.
  for (int i = 0; i < main->transform()->ChildCount(); ++i)
    roots += main->transform()->GetChild(i)->gameObject()->Name() == "RagdollRoot";
  EXPECT_EQ(roots, 1);
}

TEST_F(DollRagdollTest, AMissingIkOrPivotIsLoggedAndTheRagdollStaysInactive) {
  {
    // Opened before the doll is built, so the message counts whether it comes during the setup, in
    // the first frame or from StartApply.
    engine::LogCapture log;
    MakeDoll(false, "nope");
    host.Step();
    ragdoll->StartApply(false);
    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_TRUE(log.Contains("IK target and constraint \"nope\""));
    engine::Object::DestroyImmediate(doll);
  }
  engine::LogCapture log;
  MakeDoll();
  engine::Object::DestroyImmediate(ragdoll->pivot()->gameObject());
  host.Step();
  ragdoll->StartApply(false);
  EXPECT_FALSE(ragdoll->IsActive());
  EXPECT_TRUE(log.Contains("the child \"RagdollPivot\""));
}

}  // namespace
