#pragma once
// Small scenes drawn offscreen through the render device and read back at sample pixels. The
// screen is 64 x 64 pixels and the main camera shows 2 x 2 units, so one unit is 32 pixels and
// the world's origin is the screen's centre.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tests/render_fixture.h"

namespace render_test {

inline constexpr int kScreen = 64;
inline constexpr int kUnit = 32;

// One device for the whole test program, freed before the program ends.
class DeviceEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { engine::RenderDevice::Shutdown(); }
};

class DrawTest : public RenderTest {
 protected:
  void SetUp() override {
    static bool registered = [] {
      ::testing::AddGlobalTestEnvironment(new DeviceEnvironment);
      return true;
    }();
    (void)registered;
    ASSERT_TRUE(engine::RenderDevice::StartHeadless()) << "no offscreen OpenGL ES 3 context (EGL, Mesa)";
    engine::Screen::SetResolution(kScreen, kScreen);
    // Each test's first frame is drawn whole, not as the change from the last test's.
    engine::FrameRenderer::Invalidate();
    camera = MakeCamera("Main Camera", kBlack);
    camera->gameObject()->SetTag("MainCamera");
  }
  void TearDown() override {
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  static engine::Camera* MakeCamera(std::string_view name, engine::Color32 background) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(engine::Vector3(0, 0, -10));
    auto* c = go->AddComponent<engine::Camera>();
    c->SetOrthographicSize(1.0f);
    c->SetBackgroundColor(background.ToColor());
    return c;
  }

  // A sprite of one colour, `size` units square at 8 pixels per unit, its pivot at `pivot`.
  static engine::Sprite* SolidSprite(engine::Color32 color, float size = 1.0f,
                                     engine::Vector2 pivot = engine::Vector2(0.5f, 0.5f)) {
    int side = static_cast<int>(size * 8);
    auto* t = engine::AssetStore::Create<engine::Texture2D>(side, side, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(side) * side, color));
    t->Apply();
    t->SetFilterMode(engine::FilterMode::Point);
    return engine::Sprite::Create(t, engine::Rect(0, 0, static_cast<float>(side), static_cast<float>(side)),
                                  pivot, 8.0f);
  }

  // 8 x 8 pixels: a red frame 2 pixels wide (its nine-slice border) around a green middle.
  static engine::Sprite* FramedSprite(float pixelsPerUnit) {
    auto* t = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) pixels.push_back(x < 2 || x > 5 || y < 2 || y > 5 ? kRed : kGreen);
    t->SetPixels32(pixels);
    t->SetFilterMode(engine::FilterMode::Point);
    t->Apply();
    return engine::Sprite::Create(t, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f), pixelsPerUnit, 0,
                                  engine::SpriteMeshType::FullRect, engine::Vector4(2, 2, 2, 2));
  }

  static engine::SpriteRenderer* AddSprite(std::string_view name, engine::Sprite* sprite,
                                           engine::Vector3 position = engine::Vector3::Zero()) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    return r;
  }

  static engine::FrameStats Draw() { return engine::FrameRenderer::Render(); }

  // The screen pixel at (x, y) from the lower left.
  static engine::Color32 Pixel(int x, int y) {
    return engine::FrameRenderer::ReadScreenPixels(x, y, 1, 1).at(0);
  }
  // The screen pixel at a world point.
  static engine::Color32 PixelAt(float wx, float wy) {
    return Pixel(kScreen / 2 + static_cast<int>(wx * kUnit), kScreen / 2 + static_cast<int>(wy * kUnit));
  }

  engine::Camera* camera = nullptr;
};

// Channels within `tolerance` of each other (llvmpipe rounds blends its own way).
inline ::testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 3) {
  auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a))
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << ") is not near (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace render_test
