/*
 * Checks that a sprite cut from a texture keeps what it was given and derives its pivot, box and
 * texture coordinates from it. Each test cuts from the same 200 x 100 texture. Bad input to Create
 * gives null and a logged error, and a sprite whose texture is destroyed later stays usable but
 * has no texture.
 */
#include "engine/render/sprite.h"

#include "engine/render/tests/render_fixture.h"

namespace {

using engine::Rect;
using engine::Sprite;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector4;
using namespace render_test;

class SpriteTest : public RenderTest {
 protected:
  // Members are made after the base class, so the fixture's own setup has run before this texture
  // is created.
  Texture2D* texture = engine::AssetStore::Create<Texture2D>(200, 100);
};

TEST_F(SpriteTest, KeepsItsRectPivotScaleAndBorder) {
  texture->SetName("Atlas");
  // At 50 pixels per unit the 100 x 50 rectangle is 2 x 1 units. The pivot is given as a fraction
  // and kept in pixels: 0.25 * 100 = 25 and 1.0 * 50 = 50. The name comes from the texture.
  Sprite* s = Sprite::Create(texture, Rect(20, 10, 100, 50), Vector2(0.25f, 1.0f), 50.0f, 1,
                             engine::SpriteMeshType::FullRect, Vector4(1, 2, 3, 4));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->texture(), texture);
  EXPECT_EQ(s->Name(), "Atlas");
  EXPECT_EQ(s->rect(), Rect(20, 10, 100, 50));
  EXPECT_EQ(s->Pivot(), Vector2(25, 50));  // pixels from the rectangle's corner
  EXPECT_FLOAT_EQ(s->PixelsPerUnit(), 50.0f);
  EXPECT_EQ(s->Border().w, 4.0f);
  EXPECT_EQ(s->MeshType(), engine::SpriteMeshType::FullRect);
  // 2 x 1 world units; a pivot at the top quarter puts the box below and right of the origin.
  engine::Bounds b = s->bounds();
  EXPECT_EQ(b.Size(), engine::Vector3(2, 1, 0));
  // The box runs from -0.5 to 1.5 across and from -1 to 0 up, so its centre is (0.5, -0.5).
  EXPECT_EQ(b.center, engine::Vector3(0.5f, -0.5f, 0));
  Vector4 uv = s->UV();
  // The coordinates are fractions of the whole texture: the left edge is 20 / 200 = 0.1 and the
  // top edge is (10 + 50) / 100 = 0.6.
  EXPECT_FLOAT_EQ(uv.x, 0.1f);
  EXPECT_FLOAT_EQ(uv.w, 0.6f);
}

TEST_F(SpriteTest, TheWholeTextureAtOneHundredPixelsPerUnit) {
  Sprite* s = Sprite::Create(texture, Rect(0, 0, 200, 100), Vector2(0.5f, 0.5f));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->bounds().Size(), engine::Vector3(2, 1, 0));
  EXPECT_EQ(s->bounds().center, engine::Vector3(0, 0, 0));
}

TEST_F(SpriteTest, RefusesRectanglesOutsideTheTexture) {
  struct Case {
    const char* name;
    Rect rect;
    float ppu;
  };
  // The first two go over by a single pixel: 150 + 51 = 201 across and 90 + 11 = 101 up.
  const Case cases[] = {
      {"past the right edge", Rect(150, 0, 51, 10), 100}, {"past the top", Rect(0, 90, 10, 11), 100},
      {"negative origin", Rect(-1, 0, 10, 10), 100},      {"no width", Rect(0, 0, 0, 10), 100},
      {"zero pixels per unit", Rect(0, 0, 10, 10), 0},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a message left by the one before cannot satisfy the check.
    log.Clear();
    EXPECT_EQ(Sprite::Create(texture, c.rect, Vector2(0.5f, 0.5f), c.ppu), nullptr) << c.name;
    EXPECT_TRUE(log.Contains("Could not create sprite")) << c.name;
  }
  EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2()), nullptr);
}

TEST_F(SpriteTest, ADestroyedTextureLeavesTheSpriteWithout) {
  Sprite* s = Sprite::Create(texture, Rect(0, 0, 10, 10), Vector2(0.5f, 0.5f));
  engine::Object::DestroyImmediate(texture);
  // The sprite outlives its texture. It then answers with null and zero coordinates, so callers
  // have to expect a null texture from a valid sprite.
  EXPECT_EQ(s->texture(), nullptr);
  EXPECT_EQ(s->UV(), Vector4::Zero());
}

}  // namespace
