// A frame of the snow village at dusk with the 2D light pass and its bloom, beside the same frame
// without the pass, drawn offscreen at 1920 x 1080: the village's own pictures (sky, ground,
// shelf, table, toy box, lamp post) from the content sources and its five lights (the lamp post's
// glow and four windows). Each iteration draws the whole frame and reads one pixel back, so it
// waits for the drawing. Compare the two times: the ratio is the light pass's cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/content_pictures.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/light_2d.h"
#include "engine/render/render_device.h"
#include "engine/testing/test_host.h"
#include "panels/toolkit/light_2d_render_feature.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

void Place(const char* name, const std::string& path, float x, float y, int order, bool light = false) {
  engine::GameObject* go = bench_content::Place(name, path, x, y, order);
  if (light) go->AddComponent<engine::Light2D>()->SetColor(engine::Color(1, 0.86f, 0.55f, 0.9f));
}

struct Village {
  engine::testing::TestHost host;
  Village() {
    bench_content::MainCamera(kWidth, kHeight);
    const std::string p = "Contents/P102Snow/Textures/";
    Place("Sky", p + "Bg_P102_001.png", 0, 0, -10000);
    Place("Ground", p + "Buildings/Ground_P102_001.png", 0, -1.0f, 1);
    Place("Shelf", p + "Buildings/Bu_P102_Shelf.png", -2.2f, 0.1f, 2);
    Place("Table", p + "Buildings/Bu_P102_Table.png", 1.4f, -0.6f, 2);
    Place("ToyBox", p + "Buildings/SandboxScrollList_P102_002.png", -0.4f, -1.2f, 3);
    Place("LampPost", p + "Buildings/Bu_P102_LampPost.png", 0.185f, 0.20f, -5000);
    const std::string glow = p + "Lights/Light_P102_Glow.png";
    Place("Lamp", glow, 0.185f, 0.43f, 0, true);
    for (float x : {-1.022f, -0.657f, 2.516f, 2.804f}) Place("Window", glow, x, 0.0f, 0, true);
    engine::Light2DRenderFeature::SetGlobalLightColor(engine::Color(0.42f, 0.47f, 0.74f, 1));
  }
  ~Village() { engine::Light2DRenderFeature::Reset(); }
};

void Frames(benchmark::State& state) {
  engine::FrameStats stats;
  for (auto _ : state) {
    engine::FrameRenderer::Invalidate();
    stats = engine::FrameRenderer::Render();
    benchmark::DoNotOptimize(engine::FrameRenderer::ReadScreenPixels(0, 0, 1, 1));
  }
  state.counters["drawCalls"] = stats.drawCalls;
}

void BM_SnowVillageWithoutLights(benchmark::State& state) {
  if (!engine::RenderDevice::StartHeadless()) {
    state.SkipWithError("no offscreen OpenGL ES 3 context");
    return;
  }
  Village village;
  Frames(state);
}
BENCHMARK(BM_SnowVillageWithoutLights)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SnowVillageLightPassAndBloom(benchmark::State& state) {
  if (!engine::RenderDevice::StartHeadless()) {
    state.SkipWithError("no offscreen OpenGL ES 3 context");
    return;
  }
  Village village;
  auto feature = std::make_unique<Light2DRenderFeature>();
  feature->enableBloom = state.range(0) != 0;
  feature->iterations = 16;
  feature->Create();
  Frames(state);
  state.counters["bloomLevels"] = static_cast<double>(feature->pass()->lastReport().levels.size());
}
BENCHMARK(BM_SnowVillageLightPassAndBloom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
