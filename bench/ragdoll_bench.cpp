// The ragdolls' cost per frame in a busy scene: 100 toys with a 6-bone chain under a skeleton
// ragdoll and 10 dragged dolls with two doll ragdolls each. "ragdolls" times every joint's step and
// every ragdoll's copy; "animation and world" the same skeletons' animation and world update, in
// the same run. The goal: the ragdolls cost at most as much (1x).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "effects/ragdoll/free_bone_joint_2d.h"
#include "effects/ragdoll/free_bones_joint_2d.h"
#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"
#include "effects/ragdoll/free_skeletons_ragdoll_npc_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/testing/test_host.h"

namespace {

// Together these make 110 skeletons and 120 ragdolls: one ragdoll on each toy, and two on each
// doll's single skeleton.
constexpr int kToys = 100;
constexpr int kDolls = 10;

// A toy: a hook and a chain of six bones hanging from it, swaying in "sway".
engine::Json ToyDocument() {
  engine::Json doc = {{"bones", engine::Json::array({{{"name", "root"}}, {{"name", "hook"}, {"parent", "root"}, {"y", 1}}})}};
  engine::Json sway = engine::Json::object();
  for (int i = 1; i <= 6; ++i) {
    const std::string name = "scarf" + std::to_string(i);
    engine::Json bone = {{"name", name}, {"parent", i == 1 ? "hook" : "scarf" + std::to_string(i - 1)}, {"length", 0.14}};
    // Only the first bone is turned, by -90 degrees, to point down. The others inherit that turn
    // and sit 0.14 along their parent's own x axis, which is the parent's length, so the chain is
    // unbroken: the sixth bone starts at 1 - 5 * 0.14 = 0.3 above the root and ends at 0.16.
    if (i == 1) bone["rotation"] = -90;
    else bone["x"] = 0.14;
    doc["bones"].push_back(bone);
    // The first and last keys hold the same angle, so the one-second swing repeats without a jump.
    sway[name]["rotate"] = {{{"time", 0}, {"angle", 0}}, {{"time", 0.5}, {"angle", 5}}, {{"time", 1}, {"angle", 0}}};
  }
  doc["animations"]["sway"]["bones"] = sway;
  return doc;
}

// A doll: two arms, each with a ragdoll bone and an IK target, idling in "idle".
engine::Json DollDocument() {
  // The ragdoll bones and IK targets hang from "root" rather than from the arms, so the "idle"
  // turn of "body" does not carry them along.
  return engine::Json::parse(R"({
    "bones": [
      { "name": "root" }, { "name": "body", "parent": "root", "y": 1 },
      { "name": "armL", "parent": "body", "x": -0.4, "rotation": -100, "length": 0.5 },
      { "name": "handL", "parent": "armL", "x": 0.5, "length": 0.4 },
      { "name": "armR", "parent": "body", "x": 0.4, "rotation": -80, "length": 0.5 },
      { "name": "handR", "parent": "armR", "x": 0.5, "length": 0.4 },
      { "name": "ragdollL", "parent": "root", "x": -0.53, "y": 1, "rotation": -90 },
      { "name": "armIKL", "parent": "root", "x": -0.6, "y": 0.2 },
      { "name": "ragdollR", "parent": "root", "x": 0.53, "y": 1, "rotation": -90 },
      { "name": "armIK", "parent": "root", "x": 0.6, "y": 0.2 }
    ],
    "ik": [ { "name": "armIKL", "bones": ["armL", "handL"], "target": "armIKL", "mix": 1 },
            { "name": "armIK", "bones": ["armR", "handR"], "target": "armIK", "mix": 1, "bendPositive": false } ],
    "animations": { "idle": { "bones": { "body": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 4 } ] } } } }
  })");
}

// Every call creates its own asset, so no two skeletons share one. The asset is filled and
// assigned before Initialize, which needs it to build the skeleton.
engine::SkeletonRenderer* MakeSkeleton(engine::GameObject* go, const engine::Json& doc) {
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  asset->scale = 1.0f;
  asset->skeletonJson = doc;
  auto* renderer = go->AddComponent<engine::SkeletonRenderer>();
  renderer->skeletonDataAsset = asset;
  renderer->Initialize(false);
  return renderer;
}

// One populated scene serves both benchmarks. skeletons and animations run in parallel: entry i of
// one belongs to entry i of the other.
struct Scene {
  engine::testing::TestHost host;
  std::vector<engine::GameObject*> objects;
  std::vector<engine::SkeletonRenderer*> skeletons;
  std::vector<engine::Animation*> animations;
  std::vector<SkeletonRagdoll*> ragdolls;
  std::vector<engine::Behaviour*> joints;
  // Counts frames, not seconds: Move adds 1 per frame, so x goes 0.50, 0.52, 0.54 and so on.
  float time = 0.0f;

  Scene() {
    host.SetFrameTime(1.0f / 60.0f);
    const engine::Json toy = ToyDocument(), doll = DollDocument();
    for (int i = 0; i < kToys; ++i) {
      engine::GameObject* object = engine::GameObject::Create("Toy");
      engine::GameObject* main = engine::GameObject::Create("Main", object->transform());
      skeletons.push_back(MakeSkeleton(main, toy));
      auto* ragdoll = main->AddComponent<FreeSkeletonRagdoll2D>();
      ragdoll->startingBoneName = "scarf1";
      ragdoll->applyOnStart = true;
      objects.push_back(object);
      ragdolls.push_back(ragdoll);
    }
    for (int i = 0; i < kDolls; ++i) {
      engine::GameObject* object = engine::GameObject::Create("Doll");
      engine::GameObject* main = engine::GameObject::Create("Main", object->transform());
      engine::GameObject::Create(FreeSkeletonsRagdollNpc2D::kPivotName, main->transform());
      skeletons.push_back(MakeSkeleton(main, doll));
      for (const char* side : {"L", "R"}) {
        auto* ragdoll = main->AddComponent<FreeSkeletonsRagdollNpc2D>();
        ragdoll->startingBoneName = std::string("ragdoll") + side;
        // The right target has no suffix in the document, so its name cannot be built from side as
        // the ragdoll bone's is.
        ragdoll->ikBoneName = side[0] == 'L' ? "armIKL" : "armIK";
        ragdolls.push_back(ragdoll);
      }
      objects.push_back(object);
    }
    Move(2);
    // Toys have applyOnStart set and fail the cast; the dolls are started here by hand, after two
    // frames have run. Two more frames follow before the bone tables are read for their joints.
    for (SkeletonRagdoll* r : ragdolls)
      if (auto* doll = dynamic_cast<FreeSkeletonsRagdollNpc2D*>(r)) doll->StartApply(false);
    Move(2);
    for (engine::SkeletonRenderer* s : skeletons) {
      // Toys have only "sway" and dolls only "idle", so a failed first lookup means a doll. An
      // entry is pushed for every skeleton, even a null one, to keep the indexes in step.
      engine::Animation* a = s->skeleton()->data().FindAnimation("sway");
      animations.push_back(a ? a : s->skeleton()->data().FindAnimation("idle"));
    }
    for (SkeletonRagdoll* r : ragdolls)
      for (const auto& [bone, proxy] : r->boneTable())
        if (engine::Behaviour* j = proxy->gameObject()->GetComponent<BoneJoint2D>()) joints.push_back(j);
  }

  // Every object dragged a little to the right each frame.
  void Move(int frames) {
    for (int f = 0; f < frames; ++f) {
      // Objects share one x and spread over ten rows by index, so objects 3, 13 and 23 all stand
      // at y = 3. Positions are set before the host steps, so that frame already sees the move.
      for (size_t i = 0; i < objects.size(); ++i)
        objects[i]->transform()->SetPosition({0.5f + 0.02f * time, static_cast<float>(i % 10), 0.0f});
      time += 1.0f;
      host.Step();
    }
  }
};

// Built on the first call, by whichever benchmark runs first and outside its timed loop, then
// reused by every later run.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

// LateUpdate and the copy are called directly, without a host step, so the rest of the engine's
// frame stays out of the time. All joints step before any ragdoll copies, in two passes.
void BM_RagdollJointsAndCopy(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) {
    for (engine::Behaviour* joint : scene.joints) joint->LateUpdate();
    for (size_t i = 0; i < scene.ragdolls.size(); ++i) {
      SkeletonRagdoll* r = scene.ragdolls[i];
      if (engine::SkeletonRenderer* s = r->targetSkeletonComponent()) r->UpdateSpineSkeleton(*s);
    }
  }
  // These count list entries; a ragdoll without a target skeleton would still be counted although
  // the loop passes over it.
  state.counters["joints"] = static_cast<double>(scene.joints.size());
  state.counters["ragdolls"] = static_cast<double>(scene.ragdolls.size());
}
BENCHMARK(BM_RagdollJointsAndCopy)->Unit(benchmark::kMicrosecond);

void BM_AnimationAndWorldUpdate(benchmark::State& state) {
  Scene& scene = TheScene();
  float t = 0.0f;
  for (auto _ : state) {
    for (size_t i = 0; i < scene.skeletons.size(); ++i) {
      engine::Skeleton& skeleton = *scene.skeletons[i]->skeleton();
      // The reset drops what the last iteration or the ragdoll copy left in the bones, then the
      // animation sets its keyed ones. World transforms come last because they are computed from
      // those local values.
      skeleton.SetBonesToSetupPose();
      if (scene.animations[i]) scene.animations[i]->Apply(skeleton, t, t + 1.0f / 60.0f, true, nullptr, 1.0f);
      skeleton.UpdateWorldTransform();
    }
    // Moves on by exactly the span just applied, so the next iteration starts where this one
    // ended.
    t += 1.0f / 60.0f;
  }
  state.counters["skeletons"] = static_cast<double>(scene.skeletons.size());
}
BENCHMARK(BM_AnimationAndWorldUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
