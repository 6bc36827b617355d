/*
 * Builds the doodling page's object tree by hand and clears the shared state on both sides of a
 * test. The constructor empties the static data, GL state and style table before it loads one
 * style row and sets the scene info's index to 12. MakePage then hangs canvases from MakeCanvas on
 * the page, all sharing the camera's pixel scale and one mask texture. RunToEnd drives a routine
 * by stepping the host, and Pixel reads the paint that results.
 */
#pragma once
// A doodling page in code: the page controller on "ProcessManager", part canvases ("skirt",
// "body", ...) of 64 x 64 pixels, each with its painter manager on a child named after the part's
// file stem, the style "002" saved under the prefix "Suit", and frames stepped until routines end.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "config/doodling_template.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "flow/launcher/qv_native.h"
#include "painting/doodling/doodling_data.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/doodling/painter_canvas.h"

namespace doodling_test {

using engine::Color32;
using PaintTypes = SkeletonPainter::TexturePainterManager::PaintTypes;

inline constexpr int kSize = 64;

// Calls `pixel` once for each position and stores the result row by row, so (3, 2) at size 64
// lands at index 131. The picture is square, with `size` serving as both width and height.
inline engine::Texture2D* Picture(const std::function<Color32(int x, int y)>& pixel, int size = kSize) {
  auto* t = engine::AssetStore::Create<engine::Texture2D>(size, size, engine::TextureFormat::RGBA32, false);
  std::vector<Color32> pixels(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) pixels[static_cast<size_t>(y) * size + x] = pixel(x, y);
  t->SetPixels32(pixels);
  t->Apply();
  return t;
}

class DoodlingTest : public ::testing::Test {
 protected:
  DoodlingTest() {
    engine::GL::Reset();
    engine::Screen::SetResolution(kSize, kSize);
    DoodlingData::Release();
    DoodlingTemplateByte::ResetForTesting();
    DoodlingTemplate row;
    row.key = "002";
    row.linePicSavePath = "Suit";
    // The row passes through ToBytes and ReloadByBytes, the same path as a real table. The check
    // is an EXPECT because gtest's fatal ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(DoodlingTemplateByte::ReloadByBytes(DoodlingTemplateByte::ToBytes(std::vector{row}), ""));
    DoodlingSceneManager::doodlingSceneInfo = DoodlingSceneInfo{};
    DoodlingSceneManager::doodlingSceneInfo.index = 12;
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height in world units: 64 / 200 = 0.32, so the view
    // is 0.64 high. At 100 pixels to the unit, one screen pixel then covers one canvas pixel.
    camera->SetOrthographicSize(kSize / 200.0f);
    mask = Picture([](int, int) { return Color32(255, 0, 0, 255); });
  }
  ~DoodlingTest() override {
    DoodlingData::Release();
    DoodlingTemplateByte::ResetForTesting();
    QVNative::ResetInstance();
    engine::GL::Reset();
  }

  // A page with canvases of these names; `Stem` gives the painter object's name.
  template <class Page = DoodlingSceneManager>
  Page* MakePage(const std::vector<std::string>& parts) {
    engine::GameObject* process = engine::GameObject::Create("ProcessManager");
    Page* made = process->AddComponent<Page>();
    for (const std::string& part : parts) {
      PainterCanvas* canvas = MakeCanvas(part);
      canvas->manager = made;
      // The list keeps the order of `parts`, and tests pick canvases by that index.
      made->painterCanvasList.emplace_back(canvas);
    }
    page = made;
    return made;
  }

  PainterCanvas* MakeCanvas(const std::string& part) {
    engine::GameObject* go = engine::GameObject::Create(part);
    auto* canvas = go->AddComponent<PainterCanvas>();
    std::string stem = part;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // "skirt" becomes "Skirt".
    stem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(stem[0])));
    engine::GameObject* painterObject = engine::GameObject::Create(stem, go->transform());
    auto* painter = painterObject->AddComponent<SkeletonPainter::TexturePainterManager>();
    painter->SetMaskTex(mask);
    painter->SetCanvasSize({kSize, kSize});
    painter->SetPType(PaintTypes::Line);
    canvas->painterManager = painter;
    canvas->key = "002";
    canvas->averageOffset = {3.5f, -1};
    canvas->averageOriginSize = {kSize, kSize};
    return canvas;
  }

  // Steps frames until the routine ends; the PNG writes take real time on their worker.
  void RunToEnd(engine::Behaviour* on, engine::Routine routine) {
    engine::RoutineHandle handle = on->StartCoroutine(std::move(routine));
    // The limit turns a routine that hangs into a failed check after 5000 frames, at least five
    // seconds with the sleeps.
    for (int i = 0; i < 5000 && handle.IsRunning(); ++i) {
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(handle.IsRunning());
  }

  static Color32 Pixel(engine::RenderTexture* rt, int x, int y) {
    return rt->RawPixels()[static_cast<size_t>(y) * kSize + x];
  }

  // Declared first, so it exists before the other members and before the constructor's body
  // creates objects, and it is destroyed last, after the destructor's body has released the shared
  // data.
  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::Camera* camera = nullptr;
  engine::Texture2D* mask = nullptr;
  DoodlingSceneManager* page = nullptr;
};

}  // namespace doodling_test
