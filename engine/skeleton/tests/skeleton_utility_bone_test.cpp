// A bone driven by its object in Override mode, and left to the animation in Follow mode.
#include "engine/skeleton/skeleton_utility_bone.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/tests/skeleton_fixture.h"
#include "engine/testing/test_host.h"

namespace {

using engine::SkeletonUtilityBone;
using engine::Vector3;

TEST(SkeletonUtilityBoneTest, InOverrideModeTheObjectPlacesTheBoneAfterTheAnimation) {
  struct Case {
    SkeletonUtilityBone::Mode mode;
    float expectedX;
    float expectedRotation;
  };
  for (const Case& c : {Case{SkeletonUtilityBone::Mode::Override, 0.5f, 30.0f},
                        Case{SkeletonUtilityBone::Mode::Follow, 0.0f, 90.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    engine::testing::TestHost host;
    auto* doll = engine::GameObject::Create("Doll")->AddComponent<engine::SkeletonAnimation>();
    doll->transform()->SetPosition({2, 1, 0});
    doll->skeletonDataAsset = skeleton_test::DollAsset();
    doll->Initialize(false);
    doll->SetAnimation(0, "wave", false);
    engine::GameObject* handle = engine::GameObject::Create("armU", doll->transform());
    // The arm's root on the hip (0.5 up) moved half a unit right, turned 30 degrees.
    handle->transform()->SetLocalPosition({0.5f, 0.5f, 0.0f});
    handle->transform()->SetLocalRotation(engine::Quaternion::EulerZ(30.0f));
    auto* utility = handle->AddComponent<SkeletonUtilityBone>();
    utility->boneName = "armU";
    utility->mode = c.mode;
    host.Step(12, 0.1f);  // the wave has keyed the arm up to 90 degrees
    const engine::Bone& arm = *doll->skeleton()->FindBone("armU");
    EXPECT_NEAR(arm.x, c.expectedX, 1e-4f);
    EXPECT_NEAR(arm.WorldRotationX(), c.expectedRotation, 1e-3f);
    EXPECT_NEAR(doll->GetBoneWorldPosition("armU")->x, 2.0f + c.expectedX, 1e-4f) << "shown this frame";
  }
}

}  // namespace
