#pragma once
// A 64 x 64 station canvas at the world origin (100 pixels a unit), with the brush engine's test
// region mask: left half red, right half blue, top-left 8 x 8 corner clear.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/testing/test_host.h"
#include "painting/engine/tests/painter_fixture.h"
#include "painting/station/custom_texture_painting_manager.h"

namespace station_test {

using namespace painter_test;
using StationKinds = CustomTexturePaintingManager::PaintTypes;

// The world position of a canvas pixel's centre (x right, y down).
inline Vector3 World(float x, float y) {
  return {(x + 0.5f - kSize / 2) / 100.0f, (kSize / 2 - (y + 0.5f)) / 100.0f, 0};
}

class StationEngineTest : public ::testing::Test {
 protected:
  StationEngineTest() {
    engine::GL::Reset();
    canvas = engine::GameObject::Create("Skirt");
    manager = canvas->AddComponent<CustomTexturePaintingManager>();
    mask = RegionMask();
    manager->SetMaskTex(mask);
    manager->SetCanvasSize({kSize, kSize});
    manager->SetPenColors({Color::Green()});
    manager->SetPenTextures({MakeSquare(4, 4)});
    manager->SetBrushScale(1);
    manager->SetDrawLerpDamp(0.25f);
    manager->SetSourceTex(MakeSquare(8, 8, Color32(255, 128, 0, 255)));
  }
  ~StationEngineTest() override { engine::GL::Reset(); }

  // A stroke as the station makes it: the colour test at every step, the first success only
  // picking the region.
  void Stroke(std::initializer_list<Vector3> points) {
    bool picked = false;
    for (const Vector3& p : points) {
      bool a = manager->ColorTest(p);
      if (a && !picked)
        picked = true;
      else
        manager->Drawing(p, false);
    }
    manager->EndDraw();
  }
  static Color32 Pixel(engine::RenderTexture* rt, int x, int y) {
    return rt->RawPixels()[static_cast<size_t>(kSize - 1 - y) * kSize + x];
  }
  int Changed(engine::RenderTexture* rt, Color32 unchanged) {
    int n = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (Pixel(rt, x, y) != unchanged) ++n;
    return n;
  }

  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::GameObject* canvas = nullptr;
  CustomTexturePaintingManager* manager = nullptr;
  engine::Texture2D* mask = nullptr;
};

}  // namespace station_test
