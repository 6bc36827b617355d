// A frame's visibility check over many renderers of which only a few have a listener on their
// object (the usual scene: most pictures never ask whether they are seen). The renderers without
// a listener should cost the check nothing, so the time follows the listened ones only: compare
// the same number of listened renderers among 0, 2,000 and 20,000 others. Once the first check
// has run, a check allocates nothing ("allocations/check").
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/allocation_count.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_visibility.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_host.h"

namespace {

constexpr int kListened = 20;

class Watcher : public engine::Behaviour, public engine::IVisibilityListener {
 public:
  void OnBecameVisible() override { ++changes; }
  void OnBecameInvisible() override { ++changes; }
  int changes = 0;
};

// A camera, `plain` sprite renderers without a listener and kListened with one, spread over a
// stretch twice the view's width.
void Place(int plain) {
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  camera->SetAspect(2);
  for (int i = 0; i < plain + kListened; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Picture");
    go->transform()->SetPosition({static_cast<float>(i % 400) * 0.1f - 20.0f, static_cast<float>(i % 7), 0});
    go->AddComponent<engine::SpriteRenderer>();
    if (i % ((plain + kListened) / kListened) == 0 && i / ((plain + kListened) / kListened) < kListened)
      go->AddComponent<Watcher>();
  }
}

void BM_VisibilityCheck(benchmark::State& state) {
  engine::testing::TestHost host("renderer_visibility_bench");
  Place(static_cast<int>(state.range(0)));
  engine::RendererVisibility::Check();
  const long before = g_allocations.load();
  for (auto _ : state) engine::RendererVisibility::Check();
  state.counters["renderers"] = static_cast<double>(state.range(0) + kListened);
  state.counters["allocations/check"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VisibilityCheck)->Arg(0)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
