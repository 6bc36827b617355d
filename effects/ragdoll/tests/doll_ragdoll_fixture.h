#pragma once
// A doll built in code for the doll ragdoll: a sandbox object "Doll" whose main slot "Main" carries
// a skeleton, an animator, a doll manager and a FreeSkeletonsRagdollNpc2D, with the child
// "RagdollPivot" at the skeleton's origin. The skeleton is a doll arm: "armL" > "handL" hanging down
// from the body at (0, 1), the ragdoll bone "ragdollL" at (0.53, 1) and the IK target "armIK" at
// the hand's tip (0, 0.1), with the IK "armIK" (mix 0) turning the arm toward it. The animator
// idles in "aniIdle" and dangles in "aniDrag" (with RagdollBehaviour) while "aniBodyNum" is 3.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dolls/npc_manager.h"
#include "effects/animator/animator_hash_ids.h"
#include "effects/ragdoll/free_skeletons_ragdoll_npc_2d.h"
#include "effects/ragdoll/ragdoll_start_up.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref_json.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/testing/test_host.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace ragdoll_test {

inline engine::Json DollArmDocument() {
  return engine::Json::parse(R"({
    "bones": [
      { "name": "root" },
      { "name": "body", "parent": "root", "y": 1 },
      { "name": "armL", "parent": "body", "rotation": -90, "length": 0.5 },
      { "name": "handL", "parent": "armL", "x": 0.5, "length": 0.4 },
      { "name": "ragdollL", "parent": "root", "x": 0.53, "y": 1, "rotation": -90 },
      { "name": "armIK", "parent": "root", "x": 0, "y": 0.1 }
    ],
    "ik": [ { "name": "armIK", "bones": ["armL", "handL"], "target": "armIK", "mix": 0 } ]
  })");
}

inline engine::Json DollAnimatorDocument() {
  return engine::Json::parse(R"({
    "parameters": [ { "name": "isSitting", "type": 4 }, { "name": "mouthEnumInt", "type": 3 },
                    { "name": "aniBodyNum", "type": 3 }, { "name": "isWet", "type": 4 } ],
    "layers": [ { "name": "Body Layer", "defaultState": "aniIdle", "states": [
      { "name": "aniIdle", "transitions": [ { "destinationState": "aniDrag",
          "conditions": [ { "mode": 6, "parameter": "aniBodyNum", "threshold": 3 } ] } ] },
      { "name": "aniDrag", "behaviours": [ { "type": "RagdollBehaviour" } ], "transitions": [
          { "destinationState": "aniIdle",
            "conditions": [ { "mode": 7, "parameter": "aniBodyNum", "threshold": 3 } ] } ] } ] } ]
  })");
}

class DollRagdollTest : public ::testing::Test {
 public:
  DollRagdollTest() {
    host.SetFrameTime(1.0f / 60.0f);
    RagdollStartUp::Run();
  }

  // Builds the doll; with `applyOnStart` its ragdoll waits for the drag pose from the second frame.
  FreeSkeletonsRagdollNpc2D* MakeDoll(bool applyOnStart = false, const char* ikName = "armIK") {
    doll = engine::GameObject::Create("Doll");
    object = doll->AddComponent<Sandbox::SandboxObject>();
    main = engine::GameObject::Create("Main", doll->transform());
    slot = main->AddComponent<Sandbox::SandboxSlot>();
    engine::OverwriteFromJson(engine::Json{{"_isMain", true}}, *slot);
    if (object->mainSlot() != slot) object->AddSlot(slot);
    engine::GameObject::Create(FreeSkeletonsRagdollNpc2D::kPivotName, main->transform());
    auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    asset->SetName("dollArm");
    asset->scale = 1.0f;
    asset->skeletonJson = DollArmDocument();
    skeleton = main->AddComponent<engine::SkeletonRenderer>();
    skeleton->skeletonDataAsset = asset;
    skeleton->Initialize(false);
    auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    engine::OverwriteFromJson(DollAnimatorDocument(), *controller);
    animator = main->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    manager = main->AddComponent<NpcManager>();
    ragdoll = AddRagdoll(ikName);
    ragdoll->applyOnStart = applyOnStart;
    return ragdoll;
  }
  FreeSkeletonsRagdollNpc2D* AddRagdoll(const char* ikName) {
    auto* r = main->AddComponent<FreeSkeletonsRagdollNpc2D>();
    r->startingBoneName = "ragdollL";
    r->ikBoneName = ikName;
    return r;
  }
  engine::Transform* Proxy(const char* bone) const { return ragdoll->ProxyOf(Bone(bone)); }
  engine::Bone* Bone(const char* name) const { return skeleton->skeleton()->FindBone(name); }
  engine::IkConstraint* Ik() const { return skeleton->skeleton()->FindIkConstraint("armIK"); }
  void SetBodyNum(int value) { animator->SetInteger("aniBodyNum", value); }
  std::vector<engine::Ref<IFreeSkeletonsRagdollNpc2D>>& Working() const {
    return manager->ragdollNpcMgr.WorkingRagdolls();
  }

  engine::testing::TestHost host;
  engine::GameObject* doll = nullptr;
  Sandbox::SandboxObject* object = nullptr;
  engine::GameObject* main = nullptr;
  Sandbox::SandboxSlot* slot = nullptr;
  engine::SkeletonRenderer* skeleton = nullptr;
  engine::Animator* animator = nullptr;
  NpcManager* manager = nullptr;
  FreeSkeletonsRagdollNpc2D* ragdoll = nullptr;
};

}  // namespace ragdoll_test
