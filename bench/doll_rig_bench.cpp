// 200 dolls of the snow village's skeleton, each idling on its animator's body layer with the
// blinking face layer over it and both arms on IK, updated and meshed every frame by the engine;
// against a bare skinning loop over the same bones and vertices (world transforms, then every
// drawn slot's vertices into one reused buffer) in the same run. The target: the engine's frame at
// most twice the bare loop's. Allocations are counted in every frame after the first (the target:
// none); the draw calls of one offscreen frame of all dolls are reported.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref_json.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animator.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"

namespace {

std::atomic<long> gAllocations{0};
std::atomic<bool> gCounting{false};

}  // namespace

// The counting allocator pairs malloc with free; GCC cannot see through the replaced operators.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kDolls = 200;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }
constexpr const char* kContent = MOSSFOLD_CONTENT_DIR;

// The doll's skeleton and animator from the content sources.
struct DollContent {
  engine::SkeletonDataAsset* data = nullptr;
  engine::AnimatorController* controller = nullptr;

  // The atlas page from the content's PNG, so the dolls draw their pictures.
  static void ServePictures() {
    engine::AssetPathResolver::Install([](std::string_view path, std::type_index type) -> engine::Object* {
      if (type != typeid(engine::Texture2D)) return nullptr;
      std::optional<std::string> png = engine::ReadFile(std::string(kContent) + "/" + std::string(path));
      if (!png) return nullptr;
      auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2);
      if (!texture->LoadImage(*png)) return nullptr;
      return texture;
    });
  }

  bool Load() {
    ServePictures();
    std::optional<std::string> skeleton = engine::ReadFile(std::string(kContent) + "/Spines/Npc/Npc_SkeletonData.asset");
    std::optional<std::string> animator = engine::ReadFile(std::string(kContent) + "/Spines/Npc/Npc_Animator.asset");
    if (!skeleton || !animator) return false;
    data = engine::AssetStore::Create<engine::SkeletonDataAsset>();
    controller = engine::AssetStore::Create<engine::AnimatorController>();
    return engine::OverwriteFromJsonText(*skeleton, *data, "bench") &&
           engine::OverwriteFromJsonText(*animator, *controller, "bench") && data->GetSkeletonData() != nullptr;
  }
};

// The dolls in a grid filling the view, each started at its own time of the idle.
struct Village {
  std::vector<engine::SkeletonAnimator*> dolls;

  explicit Village(const DollContent& content) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->transform()->SetLocalPosition({0, 0, -10});
    for (int i = 0; i < kDolls; ++i) {
      engine::GameObject* go = engine::GameObject::Create("Npc" + std::to_string(i));
      go->transform()->SetLocalPosition({-8.5f + (i % 20) * 0.9f, -4.5f + (i / 20) * 0.9f, 0});
      go->transform()->SetLocalScale({0.25f, 0.25f, 1});
      auto* animator = go->AddComponent<engine::Animator>();
      animator->SetRuntimeAnimatorController(content.controller);
      auto* doll = go->AddComponent<engine::SkeletonAnimator>();
      doll->skeletonDataAsset = content.data;
      doll->Initialize(true);
      dolls.push_back(doll);
    }
  }
};

// Every skeleton posed and its drawn slots' vertices computed into one buffer, as the renderer's
// meshing would, without animation, components or mesh.
struct BareLoop {
  std::vector<engine::Skeleton*> skeletons;
  std::vector<float> buffer = std::vector<float>(4096);

  explicit BareLoop(const Village& village) {
    for (engine::SkeletonAnimator* doll : village.dolls) skeletons.push_back(doll->skeleton());
  }
  float Frame() {
    float sum = 0;
    for (engine::Skeleton* skeleton : skeletons) {
      skeleton->UpdateWorldTransform();
      for (engine::Slot* slot : skeleton->drawOrder()) {
        engine::Attachment* a = slot->attachment();
        if (a == nullptr) continue;
        if (a->type() == engine::AttachmentType::Region) {
          static_cast<engine::RegionAttachment*>(a)->ComputeWorldVertices(slot->bone(), buffer.data());
        } else {
          static_cast<engine::MeshAttachment*>(a)->ComputeWorldVertices(*slot, buffer.data());
        }
        sum += buffer[0];
      }
    }
    return sum;
  }
};

void BM_DollsUpdatedAndMeshed(benchmark::State& state) {
  engine::testing::TestHost host("doll_rig_bench");
  DollContent content;
  if (!content.Load()) {
    state.SkipWithError("the doll content is missing");
    return;
  }
  Village village(content);
  host.Step(1);
  long allocations = 0;
  long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    gAllocations = 0;
    gCounting = true;
    host.Step(1);
    gCounting = false;
    allocations += gAllocations;
    ++frames;
  }
  const double engineFrame = Seconds(std::chrono::steady_clock::now() - start) / static_cast<double>(frames);
  // The bare loop over the same skeletons, in the same run, for the ratio.
  BareLoop loop(village);
  const auto bareStart = std::chrono::steady_clock::now();
  float sink = 0;
  for (long i = 0; i < frames; ++i) sink += loop.Frame();
  benchmark::DoNotOptimize(sink);
  const double bareFrame = Seconds(std::chrono::steady_clock::now() - bareStart) / static_cast<double>(frames);
  state.counters["dolls"] = kDolls;
  state.counters["engineOverBareLoop"] = engineFrame / bareFrame;
  state.counters["allocationsPerFrameAfterFirst"] = static_cast<double>(allocations) / static_cast<double>(frames);
  if (engine::RenderDevice::StartHeadless()) {
    engine::FrameStats stats = engine::FrameRenderer::Render();
    state.counters["drawCalls"] = stats.drawCalls;
  }
}
BENCHMARK(BM_DollsUpdatedAndMeshed)->Unit(benchmark::kMillisecond);

void BM_BareSkinningLoop(benchmark::State& state) {
  engine::testing::TestHost host("doll_rig_bench_bare");
  DollContent content;
  if (!content.Load()) {
    state.SkipWithError("the doll content is missing");
    return;
  }
  Village village(content);
  host.Step(1);
  BareLoop loop(village);
  for (auto _ : state) benchmark::DoNotOptimize(loop.Frame());
  state.counters["dolls"] = kDolls;
}
BENCHMARK(BM_BareSkinningLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
