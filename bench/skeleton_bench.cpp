// Skinning a doll-sized skeleton: the bare loop (world transforms, then every attachment's
// vertices into one buffer) against the skeleton renderer's whole mesh rebuild of the same bones
// and vertices (colours, texture coordinates, submeshes by material, the mesh swap).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_count.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/testing/test_host.h"

namespace {

// Includes the root, so the chain runs from b1 to b39.
constexpr int kBones = 40;
constexpr int kMeshes = 12;
// A grid of 8 columns by 6 rows: v % 8 is the column and v / 8 the row, so vertex 13 is column 5,
// row 1.
constexpr int kMeshVertices = 48;
constexpr int kRegions = 20;

// A root with a chain of bones; meshes weighted over two neighbouring bones, regions on bones.
engine::Json DollSizedDocument() {
  engine::Json doc;
  doc["bones"] = engine::Json::array({{{"name", "root"}}});
  // Each bone is placed relative to the one before it, so the turns add up along the chain: b39
  // stands at 39 x 3 = 117 degrees.
  for (int i = 1; i < kBones; ++i)
    doc["bones"].push_back({{"name", "b" + std::to_string(i)},
                            {"parent", i == 1 ? std::string("root") : "b" + std::to_string(i - 1)},
                            {"x", 10},
                            {"rotation", 3},
                            {"length", 10}});
  engine::Json attachments = engine::Json::object();
  doc["slots"] = engine::Json::array();
  for (int s = 0; s < kMeshes + kRegions; ++s) {
    const std::string name = "s" + std::to_string(s);
    // The modulus keeps the bone at 38 or below, so bone + 1, which the meshes also use, still
    // exists. Slot 0 sits on b1 and slot 31 on b32.
    const int bone = 1 + s % (kBones - 2);
    doc["slots"].push_back({{"name", name}, {"bone", "b" + std::to_string(bone)}, {"attachment", name}});
    if (s < kMeshes) {
      engine::Json uvs = engine::Json::array(), vertices = engine::Json::array(), triangles = engine::Json::array();
      for (int v = 0; v < kMeshVertices; ++v) {
        uvs.push_back((v % 8) / 7.0f);
        uvs.push_back((v / 8) / 5.0f);
        // One weighted vertex takes nine numbers: the bone count, then index, x, y and weight for
        // each of the two bones. The root has index 0, so the index equals the number in the
        // bone's name. The weights add up to 1.
        for (float f : {2.0f, static_cast<float>(bone), static_cast<float>(v % 8), static_cast<float>(v / 8), 0.5f,
                        static_cast<float>(bone + 1), static_cast<float>(v % 8), static_cast<float>(v / 8), 0.5f})
          vertices.push_back(f);
      }
      // Two triangles per grid cell. The bound stops at vertex 38, whose far corner is 47, and
      // column 7 is skipped because it has no neighbour to the right: 35 cells, 210 indices.
      for (int v = 0; v + 9 < kMeshVertices; ++v)
        if (v % 8 != 7)
          for (int t : {v, v + 1, v + 9, v, v + 9, v + 8}) triangles.push_back(t);
      attachments[name][name] = {{"type", "mesh"}, {"uvs", uvs}, {"vertices", vertices}, {"triangles", triangles}};
    } else {
      // No type is given, and BM_BareSkinning expects these to load as regions.
      attachments[name][name] = {{"width", 20}, {"height", 20}};
    }
  }
  doc["skins"] = engine::Json::array({{{"name", "default"}, {"attachments", attachments}}});
  // An idle sway of every bone and a second track nodding the first one.
  engine::Json sway = engine::Json::object(), nod = engine::Json::object();
  // The sway returns to angle 0 at the end, so the loop closes without a jump.
  for (int i = 1; i < kBones; ++i)
    sway["b" + std::to_string(i)]["rotate"] = engine::Json::array(
        {{{"time", 0}, {"angle", 0}}, {{"time", 0.5}, {"angle", 4}}, {{"time", 1}, {"angle", 0}}});
  // Moves b1 where the sway only turns it, so the two tracks drive different properties of the
  // same bone.
  nod["b1"]["translate"] = engine::Json::array({{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 1}, {"x", 0}, {"y", 5}}});
  doc["animations"] = {{"idle", {{"bones", sway}}}, {"nod", {{"bones", nod}}}};
  return doc;
}

struct Doll {
  Doll() {
    auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    asset->skeletonJson = DollSizedDocument();
    renderer = engine::GameObject::Create("Doll")->AddComponent<engine::SkeletonAnimation>();
    renderer->skeletonDataAsset = asset;
    renderer->Initialize(true);
    auto* material = engine::AssetStore::Create<engine::Material>(nullptr);
    // The map is keyed by slot address, so it can be filled only after Initialize has made the
    // skeleton. One material is shared by all the slots.
    for (const auto& slot : renderer->skeleton()->slots()) renderer->CustomSlotMaterials()[slot.get()] = material;
  }
  engine::testing::TestHost host;
  engine::SkeletonAnimation* renderer = nullptr;
};

void BM_BareSkinning(benchmark::State& state) {
  Doll doll;
  engine::Skeleton& skeleton = *doll.renderer->skeleton();
  // Two floats per mesh vertex and eight per region, for its four corners: 12 x 48 x 2 + 20 x 8 =
  // 1,312 floats, or 656 vertices.
  std::vector<float> out(static_cast<size_t>(kMeshes * kMeshVertices * 2 + kRegions * 8));
  for (auto _ : state) {
    skeleton.UpdateWorldTransform();
    float* at = out.data();
    for (engine::Slot* slot : skeleton.drawOrder()) {
      // Used without a null test, because each slot in the document names an attachment. Anything
      // that is not a region is cast to a mesh, so a third kind in the document would need its own
      // branch.
      const engine::Attachment* a = slot->attachment();
      if (a->type() == engine::AttachmentType::Region) {
        static_cast<const engine::RegionAttachment*>(a)->ComputeWorldVertices(slot->bone(), at);
        at += 8;
      } else {
        const auto* mesh = static_cast<const engine::MeshAttachment*>(a);
        mesh->ComputeWorldVertices(*slot, at);
        // The step must equal what was just written, 96 floats for each of these meshes, or the
        // next attachment would land in the wrong place.
        at += mesh->geometry().worldVerticesLength;
      }
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["vertices"] = static_cast<double>(out.size() / 2);
}
BENCHMARK(BM_BareSkinning);

void BM_RendererMesh(benchmark::State& state) {
  Doll doll;
  engine::Skeleton& skeleton = *doll.renderer->skeleton();
  for (auto _ : state) {
    // Repeated here as in the bare loop, so the difference between the two results is the mesh
    // work.
    skeleton.UpdateWorldTransform();
    doll.renderer->UpdateMesh();
    benchmark::DoNotOptimize(doll.renderer->mesh());
  }
  state.counters["vertices"] = doll.renderer->mesh()->VertexCount();
}
BENCHMARK(BM_RendererMesh);

// A whole frame of one animated doll (two tracks applied, world transforms, mesh), with the
// allocations made per frame once it has settled.
void BM_AnimatedFrame(benchmark::State& state) {
  Doll doll;
  doll.renderer->SetAnimation(0, "idle", true);
  doll.renderer->SetAnimation(1, "nod", true);
  // Three frames run before the count is read, so first-use allocations do not enter the average.
  for (int warm = 0; warm < 3; ++warm) {
    doll.renderer->Update();
    doll.renderer->LateUpdate();
  }
  const long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    // Called directly, not through host.Step, so only the doll's own work is timed.
    doll.renderer->Update();
    doll.renderer->LateUpdate();
    ++frames;
  }
  state.counters["allocations/frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_AnimatedFrame);

}  // namespace

BENCHMARK_MAIN();
