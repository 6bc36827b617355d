/*
 * Gives each test a fresh host and log capture, with GL state reset on both sides of it, plus
 * builders for textures and targets of known pixels. The builders create objects through
 * AssetStore and return plain pointers, which tests use without deleting. Pixels reads results
 * back for comparison with the named colours.
 */
#pragma once
// A clean engine per test, with helpers for small pixel fixtures.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/math/vector3.h"
#include "engine/render/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"

namespace render_test {

inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
// Differs from kBlack only in alpha, so a comparison tells an untouched pixel from one painted
// black.
inline constexpr engine::Color32 kClear{0, 0, 0, 0};

// Checks each axis on its own, so a failure names the axis that is off.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RenderTest : public ::testing::Test {
 protected:
  // Members are built before this body and destroyed after the destructor's, so the host exists
  // during both resets.
  RenderTest() { engine::GL::Reset(); }
  ~RenderTest() override { engine::GL::Reset(); }

  // A texture of the given pixels, rows bottom-up.
  static engine::Texture2D* MakeTexture(int width, int height, std::initializer_list<engine::Color32> pixels,
                                        engine::TextureFormat format = engine::TextureFormat::RGBA32) {
    auto* t = engine::AssetStore::Create<engine::Texture2D>(width, height, format, false);
    t->SetPixels32(std::vector<engine::Color32>(pixels));
    t->Apply();
    return t;
  }
  static engine::RenderTexture* MakeTarget(int width, int height) {
    return engine::AssetStore::Create<engine::RenderTexture>(width, height, 0);
  }
  // Takes the base class, so it serves textures and render targets alike. The result is a separate
  // vector that later drawing doesn't change.
  static std::vector<engine::Color32> Pixels(const engine::Texture& t) { return t.RawPixels(); }

  engine::testing::TestHost host;
  engine::LogCapture log;
};

}  // namespace render_test
