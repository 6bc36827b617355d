// The frames of an instant camera's photo beside ordinary frames of the same scene: the snow
// village's pictures drawn offscreen at 1920 x 1080 each frame, and during a capture also the
// main camera's snapshot (640 x 360), its read-back as an opaque picture, the PNG handed to the
// writing thread (the frames until it is written draw the scene as usual) and the photo made from
// the file. The capture's counter "ratioPerFrame" is its mean frame time over an ordinary frame's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/content_pictures.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/testing/test_host.h"
#include "painting/engine/texture2d_io.h"
#include "painting/tools/camera_snapshot.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/photo_files.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

using bench_content::Place;

struct Garden {
  engine::testing::TestHost host{"photo_capture_bench"};
  std::filesystem::path root = std::filesystem::temp_directory_path() / "photo_capture_bench";
  CameraSnapshot* snapshot = nullptr;
  P004::CustomActionPhoto* photo = nullptr;

  Garden() {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    engine::ApplicationPaths paths{engine::Application::DataPath(), engine::Application::StreamingAssetsPath(), root.string(),
                                   engine::Application::TemporaryCachePath()};
    engine::Application::SetPaths(paths);
    engine::GameObject* cam = bench_content::MainCamera(kWidth, kHeight);
    snapshot = cam->AddComponent<CameraSnapshot>();
    snapshot->renderTextureSizeFollowScreen = false;
    snapshot->renderTextureWidth = 640;
    snapshot->renderTextureHeight = 360;
    const std::string p = "Contents/P102Snow/Textures/";
    Place("Sky", p + "Bg_P102_007.png", 0, 0, -10000);
    Place("Ground", p + "Buildings/Ground_P102_007.png", 0, -1.0f, 1);
    const std::string g = "Contents/P004Garden/Textures/";
    Place("Camera", g + "Obj_P004_Polaroid.png", -1.5f, -0.9f, 8);
    Place("Frame", g + "Obj_P004_PhotoFrame.png", 0.4f, -0.7f, 8);
    Place("Seagull", "Spines/P004Seagull/P004Seagull.png", 2.6f, -0.4f, 10);
    auto* card = engine::GameObject::Create("Photo");
    photo = card->AddComponent<P004::CustomActionPhoto>();
    photo->photoSp = engine::GameObject::Create("Picture", card->transform())->AddComponent<engine::SpriteRenderer>();
    host.Step();
  }
  ~Garden() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  void Frame() {
    host.Step();
    engine::FrameRenderer::Invalidate();
    engine::FrameRenderer::Render();
    benchmark::DoNotOptimize(engine::FrameRenderer::ReadScreenPixels(0, 0, 1, 1));
  }
  double OrdinaryFrameSeconds(int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
  }
};

void BM_GardenOrdinaryFrame(benchmark::State& state) {
  if (!engine::RenderDevice::StartHeadless()) {
    state.SkipWithError("no offscreen OpenGL ES 3 context");
    return;
  }
  Garden garden;
  for (auto _ : state) garden.Frame();
}
BENCHMARK(BM_GardenOrdinaryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration is one whole capture, from the snapshot to the photo showing its picture.
void BM_GardenPhotoCapture(benchmark::State& state) {
  if (!engine::RenderDevice::StartHeadless()) {
    state.SkipWithError("no offscreen OpenGL ES 3 context");
    return;
  }
  Garden garden;
  const double ordinary = garden.OrdinaryFrameSeconds(20);
  const std::string folder = PhotoFiles::FolderPath("P004");
  int64_t frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    garden.snapshot->Snap();
    garden.Frame();
    engine::Ref<engine::Texture2D> picture = SkeletonPainter::Texture2DIO::RenderTextureToTexture2D(
        garden.snapshot->renderTexture(), engine::TextureFormat::RGB24);
    garden.Frame();
    auto key = std::make_shared<std::string>();
    engine::RoutineHandle save = garden.snapshot->StartCoroutine(PhotoFiles::Save(*garden.snapshot, picture.Get(), folder, key));
    int n = 2;
    for (; save.IsRunning(); ++n) garden.Frame();
    if (picture) engine::Object::Destroy(picture.Get());
    garden.photo->Init(*key);
    garden.Frame();
    ++n;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += n;
  }
  state.counters["framesPerCapture"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["ratioPerFrame"] = frames > 0 && ordinary > 0 ? (seconds / static_cast<double>(frames)) / ordinary : 0.0;
}
BENCHMARK(BM_GardenPhotoCapture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
