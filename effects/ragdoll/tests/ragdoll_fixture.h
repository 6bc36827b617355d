#pragma once
// A toy with a dangling chain, built in code: a sandbox-less object "Toy" whose child "Main"
// carries a skeleton and a skeleton ragdoll. The skeleton is a root bone and a chain of three
// bones "b1" > "b2" > "b3", one unit each, hanging from the root at `chainAngle` degrees, with the
// IK "armIK" turning "b2" toward a target "t" on the chain's line.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/ragdoll/free_bone_joint_2d.h"
#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/scriptable_object.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/testing/test_host.h"

namespace ragdoll_test {

inline engine::Json ChainDocument(float chainAngle, float startScaleX) {
  engine::Json doc = engine::Json::parse(R"({
    "bones": [
      { "name": "root" },
      { "name": "b1", "parent": "root", "length": 1 },
      { "name": "b2", "parent": "b1", "x": 1, "length": 1 },
      { "name": "b3", "parent": "b2", "x": 1, "length": 1 },
      { "name": "t", "parent": "root", "x": 2 }
    ],
    "ik": [ { "name": "armIK", "bones": ["b2"], "target": "t", "mix": 1 } ]
  })");
  doc["bones"][1]["rotation"] = chainAngle;
  doc["bones"][1]["scaleX"] = startScaleX;
  // The IK target lies on the chain's line, so the IK keeps the chain straight.
  const float radians = chainAngle * 0.017453292f * (startScaleX < 0.0f ? -1.0f : 1.0f);
  doc["bones"][4]["x"] = 3.0f * std::cos(radians) * startScaleX;
  doc["bones"][4]["y"] = 3.0f * std::sin(radians);
  return doc;
}

// The angle of a vector in the xy plane, in degrees.
inline float AngleOf(const engine::Vector3& v) { return std::atan2(v.y, v.x) * 57.29578f; }

class RagdollTest : public ::testing::Test {
 protected:
  RagdollTest() { host.SetFrameTime(1.0f / 60.0f); }

  // Builds the toy; the ragdoll applies at the first frame.
  FreeSkeletonRagdoll2D* MakeToy(float chainAngle = 0.0f, const char* startBone = "b1", float startScaleX = 1.0f) {
    toy = engine::GameObject::Create("Toy");
    main = engine::GameObject::Create("Main", toy->transform());
    auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    asset->SetName("chain");
    asset->scale = 1.0f;
    asset->skeletonJson = ChainDocument(chainAngle, startScaleX);
    skeleton = main->AddComponent<engine::SkeletonRenderer>();
    skeleton->skeletonDataAsset = asset;
    skeleton->Initialize(false);
    ragdoll = main->AddComponent<FreeSkeletonRagdoll2D>();
    ragdoll->startingBoneName = startBone;
    ragdoll->applyOnStart = true;
    return ragdoll;
  }
  engine::Transform* Proxy(const char* bone) const {
    return ragdoll->ProxyOf(skeleton->skeleton()->FindBone(bone));
  }
  FreeBoneJoint2D* Joint(const char* bone) const {
    engine::Transform* proxy = Proxy(bone);
    return proxy ? proxy->gameObject()->GetComponent<FreeBoneJoint2D>() : nullptr;
  }
  engine::Bone* Bone(const char* name) const { return skeleton->skeleton()->FindBone(name); }

  engine::testing::TestHost host;
  engine::GameObject* toy = nullptr;
  engine::GameObject* main = nullptr;
  engine::SkeletonRenderer* skeleton = nullptr;
  FreeSkeletonRagdoll2D* ragdoll = nullptr;
};

}  // namespace ragdoll_test
