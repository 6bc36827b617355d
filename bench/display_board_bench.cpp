// The farm's display board: a stroke frame (one drag step of 40 stamps on a 512 x 384 picture)
// beside a bare loop drawing the same 40 stamps through the same material, and the "Display.png"
// write when a tool is lifted beside a bare encode of the same pixels written atomically to a
// file, in the same run. The goals: the stroke frame at most 1.5 times the bare draw loop, the
// write at most 1.2 times the bare encode and write.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/scriptable_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "foundation/utilities.h"
#include "painting/engine/texture2d_io.h"
#include "scenes/p103_farm/display_board_painting_manager.h"
#include "scenes/p103_farm/display_board_tool.h"

namespace {

constexpr int kWidth = 512, kHeight = 384, kBrush = 8, kStamps = 40;
// A step of 0.02 x 8 pixels: 40 stamps a drag step of 6.4 pixels.
constexpr float kStep = 0.02f * kBrush * kStamps;

struct Board {
  engine::testing::TestHost host;
  engine::Texture2D* brush = nullptr;
  DisplayBoardPaintingManager* manager = nullptr;
  CustomActionAfterDragPencil* pencil = nullptr;

  Board() {
    brush = engine::AssetStore::Create<engine::Texture2D>(kBrush, kBrush);
    brush->SetPixels32(std::vector<engine::Color32>(kBrush * kBrush, engine::Color32(255, 255, 255, 255)));
    brush->Apply();
    auto* dyn = engine::ScriptableObject::CreateInstance<QVLibraryUnityDynamicTexture::DynamicTexture>();
    dyn->texture = brush;
    Utilities::SetAssetAccess({[dyn](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 return path == DisplayBoardPaintingManager::kBrushPath ? dyn : nullptr;
                               },
                               [](std::string_view path) { return path == DisplayBoardPaintingManager::kBrushPath; }});
    engine::GameObject* board = engine::GameObject::Create(DisplayBoardPaintingManager::kBoardName);
    board->SetActive(false);
    engine::GameObject* surface = engine::GameObject::Create("Canvas", board->transform());
    surface->AddComponent<engine::BoxCollider2D>();
    manager = board->AddComponent<DisplayBoardPaintingManager>();
    manager->canvasSize = {kWidth, kHeight};
    manager->canvas = surface;
    board->SetActive(true);
    engine::GameObject* tool = engine::GameObject::Create("Pencil");
    engine::GameObject* tip = engine::GameObject::Create("Tip", tool->transform());
    pencil = tool->AddComponent<CustomActionAfterDragPencil>();
    pencil->point = tip->transform();
    pencil->scale = 1.0f;
    pencil->penColors = {engine::Color(0.9f, 0.2f, 0.2f, 1)};
    host.Step();
  }
  ~Board() { Utilities::SetAssetAccess({}); }
  // The tip at picture pixel (x, y), y down.
  void TipAt(float x, float y) { pencil->point->SetPosition({(x - kWidth / 2.0f) / 100.0f, (kHeight / 2.0f - y) / 100.0f, 0}); }
};

void BM_StrokeFrame(benchmark::State& state) {
  Board b;
  b.manager->Pencil = b.pencil;
  float x = 20;
  b.TipAt(x, 190);
  b.manager->Update();
  for (auto _ : state) {
    x += kStep;
    if (x > kWidth - 20) x = 20;
    b.TipAt(x, 190);
    b.manager->Update();
    glFinish();
  }
}
BENCHMARK(BM_StrokeFrame)->Unit(benchmark::kMicrosecond);

void BM_BareDrawLoop(benchmark::State& state) {
  Board b;
  engine::Shader* shader = engine::Shader::Find(DisplayBoardPaintingManager::kStampShader);
  if (shader == nullptr) shader = engine::Shader::Register(DisplayBoardPaintingManager::kStampShader, nullptr);
  auto* mat = engine::AssetStore::Create<engine::Material>(shader);
  mat->SetColor(engine::Color(0.9f, 0.2f, 0.2f, 1));
  mat->SetInt("_BlendSrc", 5);
  mat->SetInt("_BlendDst", 10);
  mat->SetInt("_BlendOpAlpha", engine::Graphics::kBlendOpMax);
  std::vector<engine::Rect> stamps(kStamps);
  float x = 20;
  for (auto _ : state) {
    x += kStep;
    if (x > kWidth - 20) x = 20;
    for (int i = 0; i < kStamps; ++i) stamps[static_cast<size_t>(i)] = engine::Rect(x + i * 0.16f - 4, 186, kBrush, kBrush);
    engine::GL::PushMatrix();
    engine::GL::LoadPixelMatrix(0, kWidth, kHeight, 0);
    engine::RenderTexture::SetActive(b.manager->picture());
    engine::Graphics::DrawTextures(stamps, b.brush, mat);
    engine::RenderTexture::SetActive(nullptr);
    engine::GL::PopMatrix();
    glFinish();
  }
}
BENCHMARK(BM_BareDrawLoop)->Unit(benchmark::kMicrosecond);

void BM_SaveAtLift(benchmark::State& state) {
  Board b;
  const std::filesystem::path file = b.manager->FilePath();
  for (auto _ : state) {
    std::filesystem::remove(file);
    b.manager->SaveTexture();
    while (!std::filesystem::exists(file)) {
      b.host.Step();
      std::this_thread::yield();
    }
    b.host.Step();
  }
}
BENCHMARK(BM_SaveAtLift)->Unit(benchmark::kMillisecond);

void BM_BareEncodeAndWrite(benchmark::State& state) {
  Board b;
  const std::filesystem::path file = b.manager->FilePath().append(".bare.png");
  for (auto _ : state) {
    engine::Texture2D* pixels = SkeletonPainter::Texture2DIO::RenderTextureToTexture2D(b.manager->picture());
    const std::vector<engine::Color32> colours = pixels->GetPixels32();
    engine::WriteFileAtomic(file, engine::PngCodec::Encode(colours, kWidth, kHeight, true));
    engine::Object::Destroy(pixels);
  }
}
BENCHMARK(BM_BareEncodeAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
