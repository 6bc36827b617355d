#pragma once
// A 64 x 64 canvas seen by a camera whose screen pixels are the canvas pixels (y flipped), with a
// region mask whose left half is red, right half blue and top-left 8 x 8 corner clear.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "painting/engine/texture_painter_manager.h"

namespace painter_test {

using engine::Color;
using engine::Color32;
using engine::Vector3;
using SkeletonPainter::TexturePainterManager;
using PaintTypes = SkeletonPainter::TexturePainterManager::PaintTypes;

inline constexpr int kSize = 64;
inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};

enum class Region { Corner, Red, Blue };

// The region of a canvas pixel (x right, y down).
inline Region RegionAt(int x, int y) {
  if (x < 8 && y < 8) return Region::Corner;
  return x < kSize / 2 ? Region::Red : Region::Blue;
}

inline engine::Texture2D* MakePicture(int w, int h, const std::function<Color32(int x, int yDown)>& pixel) {
  auto* t = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
  std::vector<Color32> pixels(static_cast<size_t>(w) * h);
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(row) * w + x] = pixel(x, h - 1 - row);
  t->SetPixels32(pixels);
  t->Apply();
  return t;
}

inline engine::Texture2D* MakeSquare(int w, int h, Color32 c = kWhite) {
  return MakePicture(w, h, [c](int, int) { return c; });
}

// The region mask of the regions above: clear corner, red left half, blue right half.
inline engine::Texture2D* RegionMask() {
  return MakePicture(kSize, kSize, [](int x, int y) {
    switch (RegionAt(x, y)) {
      case Region::Corner:
        return Color32(0, 0, 0, 0);
      case Region::Red:
        return Color32(255, 0, 0, 255);
      case Region::Blue:
        return Color32(0, 0, 255, 255);
    }
    return Color32();
  });
}

class PainterTest : public ::testing::Test {
 protected:
  PainterTest() {
    engine::GL::Reset();
    engine::Screen::SetResolution(kSize, kSize);
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kSize / 200.0f);
    canvas = engine::GameObject::Create("Canvas");
    manager = canvas->AddComponent<TexturePainterManager>();
    mask = RegionMask();
    manager->SetMaskTex(mask);
    manager->SetCanvasSize({kSize, kSize});
    manager->SetPenColors({Color::Green()});
    manager->SetPenTextures({MakeSquare(4, 4)});
    manager->SetBrushScale(1);
    manager->SetDrawLerpDamp(0.25f);
  }
  ~PainterTest() override { engine::GL::Reset(); }

  // The screen position of a canvas pixel's centre.
  static Vector3 At(float x, float y) { return {x + 0.5f, kSize - (y + 0.5f), 0}; }

  SkeletonPainter::TexturePainter* Use(PaintTypes type) {
    manager->SetPType(type);
    return manager->Painter();
  }
  // A stroke as the doodling page makes it: the colour test, then the touch-down stamp and the
  // stroke through the points.
  bool Stroke(std::initializer_list<Vector3> points, const Vector3* reference = nullptr) {
    const Vector3& first = *points.begin();
    if (!manager->ColorTest(reference ? *reference : first, camera)) return false;
    manager->ClickDraw(first, camera);
    for (const Vector3& p : points) manager->Drawing(p, camera, false);
    manager->EndDraw();
    return true;
  }
  // Canvas pixel (x right, y down) of a render texture.
  static Color32 Pixel(engine::RenderTexture* rt, int x, int y) {
    return rt->RawPixels()[static_cast<size_t>(kSize - 1 - y) * kSize + x];
  }
  // The regions in which some pixel of the paint texture is no longer `unchanged`.
  std::vector<int> ChangedPerRegion(Color32 unchanged = kWhite) {
    std::vector<int> changed(3, 0);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (Pixel(manager->Rt(), x, y) != unchanged) ++changed[static_cast<size_t>(RegionAt(x, y))];
    return changed;
  }

  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
  TexturePainterManager* manager = nullptr;
  engine::Texture2D* mask = nullptr;
};

}  // namespace painter_test
