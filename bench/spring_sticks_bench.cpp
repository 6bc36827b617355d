// A frame with forty running spring sticks of 22 vertices each (the balloon sticks of two bunches
// and the strings of two teasers, all being dragged back and forth) beside the same frame with the
// sticks frozen, as out of view, in the same run. The counters give both frame times, their ratio
// ("running/frozen") and the heap allocations of each kind of frame: the sticks add none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "bench/allocation_count.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/testing/test_host.h"
#include "scenes/shared/hard_stick.h"
#include "scenes/shared/soft_stick.h"

namespace {

constexpr int kSticksPerToy = 10;
constexpr int kRows = 11;  // two vertices a row: 22

// A strip 0.1 wide and 3 high, down the left side and up the right.
engine::Mesh* StickMesh() {
  auto* mesh = engine::AssetStore::Create<engine::Mesh>();
  std::vector<engine::Vector3> v(2 * kRows);
  for (int i = 0; i < kRows; ++i) {
    const float y = 3.0f - 3.0f * static_cast<float>(i) / (kRows - 1);
    v[static_cast<size_t>(i)] = {-0.05f, y, 0};
    v[static_cast<size_t>(2 * kRows - 1 - i)] = {0.05f, y, 0};
  }
  std::vector<int> triangles;
  for (int i = 0; i + 1 < kRows; ++i) {
    const int l0 = i, l1 = i + 1, r0 = 2 * kRows - 1 - i, r1 = 2 * kRows - 2 - i;
    triangles.insert(triangles.end(), {l0, l1, r1, r1, r0, l0});
  }
  mesh->SetVertices(std::move(v));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

template <class Stick>
Stick* MakeStick(engine::Transform* toy, float x) {
  engine::GameObject* go = engine::GameObject::Create("Stick", toy);
  go->SetActive(false);
  go->transform()->SetLocalPosition({x, 0, 0});
  auto* filter = go->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(StickMesh());
  auto* stick = go->AddComponent<Stick>();
  stick->meshFilter = filter;
  stick->meshRenderer = go->AddComponent<engine::MeshRenderer>();
  go->SetActive(true);
  return stick;
}

void BM_SpringSticksFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  engine::testing::TestHost host("spring_sticks_bench");
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  std::vector<engine::Transform*> bunches, teasers;
  std::vector<SpringStick*> sticks;
  for (int t = 0; t < 2; ++t) {
    engine::Transform* bunch = engine::GameObject::Create("Bunch")->transform();
    engine::Transform* teaser = engine::GameObject::Create("Teaser")->transform();
    bunches.push_back(bunch);
    teasers.push_back(teaser);
    for (int i = 0; i < kSticksPerToy; ++i) {
      HardStick* balloon = MakeStick<HardStick>(bunch, 0.2f * static_cast<float>(i));
      balloon->BeginDrag = true;
      sticks.push_back(balloon);
      sticks.push_back(MakeStick<SoftStick>(teaser, 0.2f * static_cast<float>(i)));
    }
  }
  host.Step(2);
  int frame = 0;
  // The drag: back and forth by up to a unit a frame, sideways for the bunches, up and down for
  // the teasers (whose owners write the drive).
  auto stepFrame = [&] {
    const float swing = std::sin(static_cast<float>(frame++) * 0.2f);
    for (engine::Transform* bunch : bunches) bunch->SetPosition({swing, 0, 0});
    for (SpringStick* s : sticks)
      if (auto* string = dynamic_cast<SoftStick*>(s)) string->velocityAtBottomPoint = {0, swing, 0};
    host.Step();
  };
  auto freeze = [&](bool frozen) {
    for (SpringStick* s : sticks) {
      if (frozen) {
        s->OnBecameInvisible();
      } else {
        s->OnBecameVisible();
      }
    }
  };
  double runningMs = 0, frozenMs = 0;
  long runningAllocations = 0, frozenAllocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    freeze(false);
    const long before = g_allocations.load();
    auto t0 = std::chrono::steady_clock::now();
    stepFrame();
    runningMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    runningAllocations += g_allocations.load() - before;
    freeze(true);
    const long frozenBefore = g_allocations.load();
    t0 = std::chrono::steady_clock::now();
    stepFrame();
    frozenAllocations += g_allocations.load() - frozenBefore;
    frozenMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ++frames;
  }
  const double n = static_cast<double>(frames);
  state.counters["running_ms"] = runningMs / n;
  state.counters["frozen_ms"] = frozenMs / n;
  state.counters["running/frozen"] = frozenMs > 0 ? runningMs / frozenMs : 0;
  // The engine's own frame step allocates a little; what the sticks add is the difference.
  state.counters["allocations/running frame"] = static_cast<double>(runningAllocations) / n;
  state.counters["allocations/frozen frame"] = static_cast<double>(frozenAllocations) / n;
  state.counters["sticks"] = static_cast<double>(sticks.size());
}

}  // namespace

BENCHMARK(BM_SpringSticksFrame)->Iterations(600);

BENCHMARK_MAIN();
