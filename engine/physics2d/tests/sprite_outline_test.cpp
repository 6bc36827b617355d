// A collider shaped from a sprite follows the outline of the picture's opaque pixels, one path per
// run of columns, and falls back to the sprite's rectangle.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/sprite_outline.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"

namespace {

using engine::Color;
using engine::Vector2;

// A picture of `w` x `h` pixels, opaque where `opaque(x, y)` (y from the bottom).
engine::Sprite* Picture(int w, int h, const std::function<bool(int, int)>& opaque) {
  auto* t = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
  std::vector<Color> pixels(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y * w + x)] = opaque(x, y) ? Color(1, 1, 1, 1) : Color(1, 1, 1, 0.4f);
  t->SetPixels(pixels);
  t->Apply();
  return engine::Sprite::Create(t, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), Vector2(0.5f, 0.5f),
                                100.0f);
}

struct Box {
  float l = 1e9f, r = -1e9f, b = 1e9f, t = -1e9f;
};
Box BoxOf(const std::vector<Vector2>& path) {
  Box box;
  for (Vector2 p : path) {
    box.l = std::min(box.l, p.x);
    box.r = std::max(box.r, p.x);
    box.b = std::min(box.b, p.y);
    box.t = std::max(box.t, p.y);
  }
  return box;
}

TEST(SpriteOutline, TwoBlobsGiveTwoPathsAroundTheirOpaquePixels) {
  engine::testing::TestHost host;
  // Columns 2-4 opaque in rows 1-5, columns 10-13 in rows 0-2; alpha 0.4 elsewhere counts as clear.
  engine::Sprite* sprite = Picture(20, 8, [](int x, int y) {
    return (x >= 2 && x <= 4 && y >= 1 && y <= 5) || (x >= 10 && x <= 13 && y <= 2);
  });
  auto paths = engine::SpriteOutline::Paths(*sprite);
  ASSERT_EQ(paths.size(), 2u);
  const Box a = BoxOf(paths[0]), b = BoxOf(paths[1]);
  // In units from the pivot (10, 4), 100 pixels a unit.
  EXPECT_NEAR(a.l, -0.08f, 1e-5f);
  EXPECT_NEAR(a.r, -0.05f, 1e-5f);
  EXPECT_NEAR(a.b, -0.03f, 1e-5f);
  EXPECT_NEAR(a.t, 0.02f, 1e-5f);
  EXPECT_NEAR(b.l, 0.0f, 1e-5f);
  EXPECT_NEAR(b.r, 0.04f, 1e-5f);
  EXPECT_NEAR(b.t, -0.01f, 1e-5f);

  engine::GameObject* go = engine::GameObject::Create("Shaped");
  auto* collider = go->AddComponent<engine::PolygonCollider2D>();
  engine::SpriteOutline::Shape(*collider, *sprite);
  EXPECT_EQ(collider->pathCount(), 2);
  EXPECT_TRUE(collider->OverlapPoint({-0.065f, 0.0f})) << "inside the first blob";
  EXPECT_FALSE(collider->OverlapPoint({-0.02f, 0.0f})) << "between the blobs";
}

TEST(SpriteOutline, AClearPictureGivesItsRectangle) {
  engine::testing::TestHost host;
  engine::Sprite* sprite = Picture(40, 20, [](int, int) { return false; });
  auto paths = engine::SpriteOutline::Paths(*sprite);
  ASSERT_EQ(paths.size(), 1u);
  const Box box = BoxOf(paths[0]);
  EXPECT_NEAR(box.l, -0.2f, 1e-5f);
  EXPECT_NEAR(box.r, 0.2f, 1e-5f);
  EXPECT_NEAR(box.b, -0.1f, 1e-5f);
  EXPECT_NEAR(box.t, 0.1f, 1e-5f);
}

}  // namespace
