// The skeleton ragdoll: the proxies and their root, the motion less the drag surface, the bone
// copy and its flips, the bottom joints around a drag, the smooth mix and the moves.
#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"

#include <gtest/gtest.h>

#include <memory>

#include "effects/ragdoll/drag_triggers.h"
#include "effects/ragdoll/ragdoll_start_up.h"
#include "engine/core/component_registry.h"
#include "effects/ragdoll/tests/ragdoll_fixture.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/skeleton/skeleton_utility_bone.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_world.h"

namespace {

using engine::Vector3;
using ragdoll_test::AngleOf;
using ragdoll_test::RagdollTest;

// The chain hangs straight down with its bones one unit apart, which puts b3 at y -2. All three
// bones enter the table, but the stop bone b3 leaves only two joints.
TEST_F(RagdollTest, ApplyGivesEveryBoneFromTheStartDownAProxyAndAJoint) {
  MakeToy(-90.0f);
  // Named before the first step, because the ragdoll is applied in that step.
  ragdoll->stopBoneNames = {"b3"};
  host.Step();
  ASSERT_TRUE(ragdoll->IsActive());
  ASSERT_EQ(ragdoll->boneTable().size(), 3u);
  EXPECT_EQ(Proxy("b2")->Parent(), Proxy("b1"));
  EXPECT_EQ(Proxy("b1")->Parent(), main->transform());
  EXPECT_EQ(ragdoll->joints().size(), 2u) << "a stop bone gets a proxy but no joint";
  EXPECT_EQ(Joint("b3"), nullptr);
  EXPECT_NEAR(Proxy("b3")->Position().y, -2.0f, 1e-4f);
  // The default rotationLimit of 20 becomes the range -20 to 20.
  EXPECT_EQ(Joint("b1")->limits.min, -20.0f);
  EXPECT_TRUE(Joint("b1")->useLimits);
  EXPECT_EQ(skeleton->skeleton()->FindIkConstraint("armIK")->mix, 0.0f) << "IK mixes are zeroed and stay so";
}

TEST_F(RagdollTest, TheProxiesOfAScaledObjectSitOnTheirBonesAndCopyBackUnchanged) {
  MakeToy(-90.0f);
  // Scale and position are set before the step, so the proxies are created on an object that is
  // already scaled and moved.
  main->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
  toy->transform()->SetPosition({1.0f, 2.0f, 0.0f});
  host.Step();
  // At half scale with the toy at (1, 2), b2 is drawn at (1, 1.5) and b3 at (1, 1); the proxies
  // have to stand there and not at the unscaled distances.
  for (const char* bone : {"b1", "b2", "b3"}) {
    SCOPED_TRACE(bone);
    const Vector3 drawn = *skeleton->GetBoneWorldPosition(bone);
    EXPECT_NEAR(Proxy(bone)->Position().x, drawn.x, 1e-4f);
    EXPECT_NEAR(Proxy(bone)->Position().y, drawn.y, 1e-4f);
  }
  // Paused joints leave the proxies alone, so the check below sees the copy only.
  for (FreeBoneJoint2D* j : {Joint("b1"), Joint("b2"), Joint("b3")}) j->canWork = false;
  ragdoll->UpdateSpineSkeleton(*skeleton);
  // The drawn distance between b1 and b2 is 0.5, but the bone's own value is 1: the copy has to
  // undo the object's scale.
  EXPECT_NEAR(Bone("b2")->x, 1.0f, 1e-4f) << "the copy gives the bones their own pose back";
  EXPECT_NEAR(Bone("b1")->y, 0.0f, 1e-4f);
}

TEST_F(RagdollTest, TheRagdollRootIsTheFrameAboveTheStartBone) {
  struct Case {
    const char* name;
    const char* startBone;
    float skeletonScaleX;
    float rootAngle;
  };
  // The frame above b2 is b1, which points down at -90. The root bone has no parent, so its frame
  // comes from the skeleton: 0 degrees, or 180 when mirrored.
  for (const Case& c : {Case{"a child start bone", "b2", 1.0f, -90.0f}, Case{"the root bone", "root", 1.0f, 0.0f},
                        Case{"the root bone mirrored", "root", -1.0f, 180.0f}}) {
    SCOPED_TRACE(c.name);
    MakeToy(-90.0f, c.startBone);
    skeleton->skeleton()->scaleX = c.skeletonScaleX;
    // The world transforms are brought up to date with the new scale before the step applies the
    // ragdoll.
    skeleton->skeleton()->UpdateWorldTransform();
    host.Step();
    ASSERT_NE(ragdoll->ragdollRoot(), nullptr);
    // The remainder folds whole turns away, so 180 and -180 count as the same angle.
    EXPECT_NEAR(std::abs(std::remainder(AngleOf(ragdoll->ragdollRoot()->Right()) - c.rootAngle, 360.0f)), 0.0f, 1e-3f);
    engine::Object::DestroyImmediate(toy);
  }
}

TEST_F(RagdollTest, AMissingStartBoneIsLoggedAndLeavesTheRagdollInactive) {
  // Opened before the toy is made, so an error from the build or from the step is caught.
  engine::LogCapture log;
  MakeToy(0.0f, "nope");
  host.Step();
  EXPECT_FALSE(ragdoll->IsActive());
  // The failed apply must leave nothing half built: no proxy exists for a bone table to hold.
  EXPECT_TRUE(ragdoll->boneTable().empty());
  EXPECT_TRUE(log.Contains("the skeleton has no bone \"nope\"")) << "logged as an error";
}

TEST_F(RagdollTest, TheVelocityIsTheMotionLessTheDragSurfaces) {
  auto* world = engine::GameObject::Create("World")->AddComponent<Sandbox::SandboxWorld>();
  MakeToy(-90.0f);
  // Away from the origin, where TrackMotion measures; the two steps let it learn this position and
  // the surface's.
  toy->transform()->SetPosition({1.0f, 1.0f, 0.0f});
  host.Step(2);
  toy->transform()->SetPosition({1.3f, 1.0f, 0.0f});
  world->transform()->SetPosition({0.3f, 0.0f, 0.0f});
  host.Step();
  // The toy moved 0.3 and the surface 0.3, and 0.3 - 0.3 leaves nothing to swing the bones.
  EXPECT_NEAR(ragdoll->velocity.Magnitude(), 0.0f, 1e-5f) << "object and surface moved together";
  world->transform()->SetPosition({0.6f, 0.0f, 0.0f});
  host.Step();
  // The toy stood still while the surface moved on from 0.3 to 0.6, so the velocity is 0 - 0.3.
  EXPECT_NEAR(ragdoll->velocity.x, -0.3f, 1e-5f) << "a still object on a moving surface swings the other way";
}

TEST_F(RagdollTest, AToyAtTheOriginKeepsItsLastVelocity) {
  MakeToy(-90.0f);
  toy->transform()->SetPosition({0.5f, 0.0f, 0.0f});
  host.Step();
  toy->transform()->SetPosition({0.75f, 0.0f, 0.0f});
  host.Step();
  ASSERT_NEAR(ragdoll->velocity.x, 0.25f, 1e-6f);
  toy->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  host.Step();
  // The frame at the origin measured 0 - 0.75 and stored the origin as the last position. This
  // move to 0.5 is therefore not measured, and -0.75 is still there after the step.
  toy->transform()->SetPosition({0.5f, 0.0f, 0.0f});
  host.Step();
  EXPECT_NEAR(ragdoll->velocity.x, -0.75f, 1e-6f);
  host.Step();  // came from the origin: last position was zero, the velocity stays
  // The last position is 0.5 by now, so the unmoved frame is measured again and gives 0.
  EXPECT_NEAR(ragdoll->velocity.x, 0.0f, 1e-6f);
}

TEST_F(RagdollTest, TheCopyBlendsTheProxyPoseIntoTheBonesByMix) {
  MakeToy(-90.0f);
  host.Step();
  for (FreeBoneJoint2D* j : {Joint("b1"), Joint("b2"), Joint("b3")}) j->canWork = false;
  ragdoll->mix = 0.5f;
  Proxy("b1")->SetRotation(engine::Quaternion::EulerZ(-60.0f));
  // The copy blends from the bone's current value, so a known start is set: halfway from -90 to
  // -60 is -75.
  Bone("b1")->rotation = -90.0f;
  ragdoll->UpdateSpineSkeleton(*skeleton);
  EXPECT_NEAR(Bone("b1")->rotation, -75.0f, 1e-3f);
  EXPECT_NEAR(Bone("b2")->rotation, 0.0f, 1e-3f) << "a child keeps its pose relative to its parent's proxy";
  ragdoll->mix = 3.0f;
  ragdoll->UpdateSpineSkeleton(*skeleton);
  // From -75 an unclamped mix of 3 would overshoot by 45 degrees to -30; clamped to 1 it lands on
  // the proxy's -60.
  EXPECT_NEAR(Bone("b1")->rotation, -60.0f, 1e-3f) << "the mix is used clamped to 1";
}

TEST_F(RagdollTest, TheCopyTurnsMirroredBonesAndFlippedSkeletons) {
  MakeToy(-90.0f, "b1", -1.0f);
  host.Step();
  for (FreeBoneJoint2D* j : {Joint("b1"), Joint("b2"), Joint("b3")}) j->canWork = false;
  ragdoll->UpdateSpineSkeleton(*skeleton);
  const float mirrored = Bone("b1")->rotation;
  // Compared with the proxy's own angle, because CopyBone adds the half turn to the angle it reads
  // there.
  EXPECT_NEAR(mirrored, AngleOf(Proxy("b1")->Right()) + 180.0f, 1e-3f) << "a negative start scaleX adds half a turn";

  engine::Object::DestroyImmediate(toy);
  MakeToy(-60.0f);
  host.Step();
  for (FreeBoneJoint2D* j : {Joint("b1"), Joint("b2"), Joint("b3")}) j->canWork = false;
  // The y of 0.25 gives the sign change something to show; at y 0 the flipped and the plain copy
  // would look alike.
  Proxy("b1")->SetLocalPosition({0.0f, 0.25f, 0.0f});
  // The flip is read from the skeleton during the copy, so it counts even when set after the
  // ragdoll was applied. Only one axis is flipped, which is the mirrored case.
  skeleton->skeleton()->scaleX = -1.0f;
  ragdoll->UpdateSpineSkeleton(*skeleton);
  EXPECT_NEAR(Bone("b1")->y, -0.25f, 1e-4f) << "a horizontally flipped skeleton negates y";
  EXPECT_NEAR(Bone("b1")->rotation, -AngleOf(Proxy("b1")->Right()), 1e-3f) << "and the angle";
  // The slack of one degree covers the step before the pause, in which b1 may already have settled
  // a little from its -60.
  EXPECT_NEAR(Bone("b1")->rotation, 60.0f, 1.0f);
}

TEST_F(RagdollTest, SetSkeletonPositionMovesTheToyAndKeepsTheProxiesInPlace) {
  MakeToy(-90.0f);
  {
    // Captured in a scope of its own, so only the warning of the inactive call is counted. That
    // call must also leave the object where it was.
    engine::LogCapture log;
    ragdoll->SetSkeletonPosition({1, 0, 0});
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Can't call SetSkeletonPosition while Ragdoll is not active!"));
    EXPECT_EQ(main->transform()->Position(), Vector3::Zero());
  }
  host.Step();
  const Vector3 proxyBefore = Proxy("b1")->Position();
  ragdoll->SetSkeletonPosition({2, 0, 0});
  EXPECT_EQ(main->transform()->Position(), Vector3(2, 0, 0));
  EXPECT_EQ(Proxy("b1")->Position(), proxyBefore);
  // The object now stands at x 2 and the proxy still at 0, so in the object's frame the bone lies
  // at -2.
  EXPECT_NEAR(Bone("b1")->x, -2.0f, 1e-4f) << "the bone is copied from the proxy left behind";
}

// Bottom joints run from the apply until the toy is released and has come to a stop, and run again
// from the next drag; the other joints are not touched by this.
TEST_F(RagdollTest, BottomJointsStopOnTheFirstStillFrameAfterReleaseAndRestartAtTheNextDrag) {
  MakeToy(-90.0f);
  // Set before the first step, since the apply in it sorts out which joints are bottom ones.
  ragdoll->bottomBoneNames = {"b3"};
  host.Step();
  ASSERT_EQ(ragdoll->bottomJoints().size(), 1u);
  FreeBoneJoint2D* bottom = ragdoll->bottomJoints().front().Get();
  EXPECT_TRUE(bottom->canWork) << "right after apply every joint runs";
  auto event = std::make_shared<engine::PointerEventData>(nullptr);
  engine::PointerEventData& e = *event;
  toy->transform()->SetPosition({0.5f, 0, 0});
  host.Step();
  // The first move starts at the origin and is not measured; this one gives the velocity of 0.1
  // that the release below happens in.
  toy->transform()->SetPosition({0.6f, 0, 0});
  host.Step();
  main->GetComponent<Sandbox::SandboxDragTrigger>()->onPointerUp.Invoke(e);
  // Another 0.1 after the release: letting go alone must not stop the bottom joint.
  toy->transform()->SetPosition({0.7f, 0, 0});
  host.Step();
  EXPECT_TRUE(bottom->canWork) << "still moving after release";
  // The toy no longer moves, so the velocity drops to 0 and the bottom joint may stop.
  host.Step();
  host.Step();
  EXPECT_FALSE(bottom->canWork) << "stopped once a frame was still";
  main->GetComponent<BeginDragTrigger>()->OnBeginDrag(e);
  EXPECT_TRUE(bottom->canWork);
  EXPECT_TRUE(Joint("b1")->canWork) << "the other joints never stop";
}

TEST_F(RagdollTest, SmoothMixEasesTheMixAndEnds) {
  struct Case {
    float from;
    float target;
    float endsBy;
  };
  // The two cases end by different ways out of the routine: a target of 0 fails its loop test, a
  // positive target returns when the blend is complete. Both get 0.05 seconds, three frames,
  // beyond the duration of 0.5.
  for (const Case& c : {Case{1.0f, 0.0f, 0.55f}, Case{0.5f, 1.0f, 0.55f}}) {
    SCOPED_TRACE(c.target);
    MakeToy(-90.0f);
    host.Step();
    ragdoll->mix = c.from;
    const engine::RoutineHandle h = ragdoll->SmoothMix(c.target, 0.5f);
    host.StepSeconds(0.25f);
    EXPECT_TRUE(h.IsRunning());
    // Half the time gives an ease of exactly 0.5, so the mix is the mean of both ends: 0.5 in the
    // first case, 0.75 in the second.
    EXPECT_NEAR(ragdoll->mix, (c.from + c.target) / 2.0f, 0.05f) << "halfway in time is halfway on the ease";
    host.StepSeconds(c.endsBy - 0.25f);
    EXPECT_FALSE(h.IsRunning()) << "a positive target ends at the end of the blend too";
    // At the end the ease is 1 and the start value has weight 0, so the target is reached without
    // a remainder.
    EXPECT_FLOAT_EQ(ragdoll->mix, c.target);
    engine::Object::DestroyImmediate(toy);
  }
}

}  // namespace

namespace {

using ragdoll_test::RagdollTest;

TEST_F(RagdollTest, AToyFromContentCarriesItsRagdollSettings) {
  RagdollStartUp::Run();
  const engine::ComponentType* type = engine::ComponentRegistry::Find("FreeSkeletonRagdoll2D");
  ASSERT_NE(type, nullptr);
  auto* go = engine::GameObject::Create("Main");
  // Made from the type found by name, as content does it, and not from the class; the registry
  // hands back a base pointer, hence the cast.
  auto* ragdoll = static_cast<FreeSkeletonRagdoll2D*>(go->AddComponent(*type));
  ASSERT_TRUE(type->readJson);
  // Only the fields named here are checked, and no frame is stepped, so applyOnStart is read but
  // does not take effect.
  type->readJson(*ragdoll, engine::Json::parse(R"({"startingBoneName": "scarf1", "rotationLimit": 35,
                                                   "bottomBoneNames": ["scarf6"], "applyOnStart": true})"));
  EXPECT_EQ(ragdoll->startingBoneName, "scarf1");
  EXPECT_EQ(ragdoll->rotationLimit, 35.0f);
  EXPECT_EQ(ragdoll->bottomBoneNames, std::vector<std::string>{"scarf6"});
  EXPECT_TRUE(ragdoll->applyOnStart);
}

}  // namespace

namespace {

using engine::Vector3;
using ragdoll_test::AngleOf;
using ragdoll_test::RagdollTest;

TEST_F(RagdollTest, ABoneNamedTwiceGetsOneProxyAndTheLaterOneIsLoggedAndSkipped) {
  MakeToy(-90.0f);
  engine::Json doc = ragdoll_test::ChainDocument(-90.0f, 1.0f);
  // The second b2 hangs below b3, at the end of the chain, so the bone met first is the one the
  // proxies are meant to follow.
  doc["bones"].push_back(engine::Json::parse(R"({ "name": "b2", "parent": "b3", "x": 1 })"));
  skeleton->skeletonDataAsset->skeletonJson = doc;
  // The asset drops what it loaded from the earlier document before the skeleton is built again;
  // both happen ahead of the first step, so the ragdoll only sees the new bones.
  skeleton->skeletonDataAsset->Clear();
  skeleton->Initialize(true);
  engine::LogCapture log;
  host.Step();
  ASSERT_TRUE(ragdoll->IsActive());
  EXPECT_EQ(ragdoll->boneTable().size(), 3u) << "the second b2, below b3, gets none";
  EXPECT_TRUE(log.Contains("bone \"b2\" is named twice; the later one is skipped"));
  // The first b2 keeps its proxy and its place in the chain, so b3 still hangs from it.
  EXPECT_EQ(Proxy("b3")->Parent(), Proxy("b2"));
}

TEST_F(RagdollTest, ApplyDestroysOverridingUtilityBonesAndZeroesTheOtherConstraints) {
  MakeToy(-90.0f);
  engine::Json doc = ragdoll_test::ChainDocument(-90.0f, 1.0f);
  doc["transform"] = engine::Json::parse(R"([ { "name": "follow", "bones": ["t"], "target": "b3" } ])");
  // A path constraint targets a slot, not a bone, so the slot "scarf" has to exist for "along".
  doc["slots"] = engine::Json::parse(R"([ { "name": "scarf", "bone": "b1" } ])");
  doc["path"] = engine::Json::parse(R"([ { "name": "along", "bones": ["b2"], "target": "scarf" } ])");
  skeleton->skeletonDataAsset->skeletonJson = doc;
  skeleton->skeletonDataAsset->Clear();
  skeleton->Initialize(true);
  ragdoll->disableOtherConstraints = true;
  for (const char* name : {"a", "b", "c"}) {
    auto* bone = engine::GameObject::Create(name, main->transform())->AddComponent<engine::SkeletonUtilityBone>();
    bone->boneName = "t";
    // "a" and "b" override their bone and would work against the copy; "c" only follows it and has
    // to survive.
    bone->mode = name[0] == 'c' ? engine::SkeletonUtilityBone::Mode::Follow : engine::SkeletonUtilityBone::Mode::Override;
  }
  engine::LogCapture log;
  host.Step();
  ASSERT_TRUE(ragdoll->IsActive());
  EXPECT_TRUE(log.Contains("Destroyed Utility Bones: a,b"));
  // One more frame, so that the destroyed components are gone when they are looked up.
  host.Step();
  EXPECT_EQ(main->transform()->Find("a")->gameObject()->GetComponent<engine::SkeletonUtilityBone>(), nullptr);
  EXPECT_NE(main->transform()->Find("c")->gameObject()->GetComponent<engine::SkeletonUtilityBone>(), nullptr)
      << "a following one stays";
  // Both constraints must have been loaded, or the references below would be taken from null
  // pointers.
  ASSERT_NE(skeleton->skeleton()->FindTransformConstraint("follow"), nullptr);
  ASSERT_NE(skeleton->skeleton()->FindPathConstraint("along"), nullptr);
  const engine::TransformConstraint& t = *skeleton->skeleton()->FindTransformConstraint("follow");
  // One mix left above zero would let the constraint go on moving its bones, so each channel is
  // checked.
  for (float m : {t.mixRotate, t.mixX, t.mixY, t.mixScaleX, t.mixScaleY, t.mixShearY}) EXPECT_EQ(m, 0.0f);
  const engine::PathConstraint& p = *skeleton->skeleton()->FindPathConstraint("along");
  for (float m : {p.mixRotate, p.mixX, p.mixY}) EXPECT_EQ(m, 0.0f);
}

// A probe on the skeleton's world update, after the ragdoll's copy: what the copy saw.
struct CopySeen {
  Vector3 velocity;
  float proxyAngle = 0.0f;
  float boneAngle = 0.0f;
};

// The order matters for the picture: the copy needs this frame's velocity to be set, and it draws
// the proxies as the joints left them in the frame before.
TEST_F(RagdollTest, EachFrameTheMotionComesFirstThenTheCopyThenTheJoints) {
  MakeToy(-90.0f);
  toy->transform()->SetPosition({1.0f, 0.0f, 0.0f});
  // Two still frames make the last position known and bring the velocity to 0, so the move of 0.2
  // below stands alone.
  host.Step(2);
  CopySeen seen;
  // Added after the ragdoll hooked its own copy in the first step, so the probe sees the bones
  // already copied.
  skeleton->UpdateWorld.Add([&](engine::SkeletonRenderer&) {
    // The bone's angle is folded into 0 to 360, as is the expected one below, so -90 and 270
    // compare as equal.
    seen = {ragdoll->velocity, AngleOf(Proxy("b1")->Right()), engine::Mathf::Repeat(Bone("b1")->rotation, 360.0f)};
  });
  const float before = AngleOf(Proxy("b1")->Right());
  toy->transform()->SetPosition({1.2f, 0.0f, 0.0f});
  host.Step();
  EXPECT_NEAR(seen.velocity.x, 0.2f, 1e-5f) << "the copy runs after this frame's motion";
  EXPECT_NEAR(seen.proxyAngle, before, 1e-4f) << "and before this frame's joints";
  EXPECT_NEAR(seen.boneAngle, engine::Mathf::Repeat(before, 360.0f), 1e-3f) << "it copied the proxy it saw";
  // The move to the right turns the hanging bone to a lower angle, but only after the probe has
  // run, so the change shows here and not in `seen`.
  EXPECT_LT(AngleOf(Proxy("b1")->Right()), before - 0.5f) << "the joints then trail behind the move";
}

}  // namespace

