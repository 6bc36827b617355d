// Sprite masks through the stencil buffer, the stencil values materials ask for, and the GLSL
// programs that stand for the materials' shaders.
#include "engine/render/draw_batcher.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/tests/draw_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Material;
using engine::Shader;
using engine::SpriteMask;
using engine::SpriteMaskInteraction;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using namespace render_test;

class MaskTest : public DrawTest {
 protected:
  // A mask one unit square whose left half is opaque and right half clear, centred at `at`.
  SpriteMask* AddHalfMask(Vector3 at) {
    auto* t = engine::AssetStore::Create<engine::Texture2D>(2, 1, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>{kWhite, kClear});
    t->SetFilterMode(engine::FilterMode::Point);
    t->Apply();
    auto* go = GameObject::Create("Mask");
    go->transform()->SetPosition(at);
    auto* mask = go->AddComponent<SpriteMask>();
    mask->SetSprite(engine::Sprite::Create(t, engine::Rect(0, 0, 2, 1), Vector2(0.5f, 0.5f), 2.0f));
    return mask;
  }
};

TEST_F(MaskTest, InteractionShowsASpriteOnlyInsideOrOnlyOutsideTheMask) {
  struct Case {
    SpriteMaskInteraction interaction;
    Color32 insideMask, outsideMask;
  };
  const Case cases[] = {
      {SpriteMaskInteraction::None, kRed, kRed},
      {SpriteMaskInteraction::VisibleInsideMask, kRed, kBlack},
      {SpriteMaskInteraction::VisibleOutsideMask, kBlack, kRed},
  };
  AddHalfMask(Vector3::Zero());
  SpriteRenderer* sprite = AddSprite("Toy", SolidSprite(kRed, 2.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.interaction));
    sprite->SetMaskInteraction(c.interaction);
    Draw();
    EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), c.insideMask));    // the mask's opaque half
    EXPECT_TRUE(Near(PixelAt(0.25f, 0.0f), c.outsideMask));    // its clear half: below the cutoff
    EXPECT_TRUE(Near(PixelAt(-0.75f, 0.75f), c.outsideMask));  // beyond the mask
  }
}

TEST_F(MaskTest, CustomRangeMasksOnlyTheRenderersWithinIt) {
  SpriteMask* mask = AddHalfMask(Vector3::Zero());
  mask->SetIsCustomRangeActive(true);
  mask->SetBackSortingOrder(0);
  mask->SetFrontSortingOrder(5);
  SpriteRenderer* low = AddSprite("Low", SolidSprite(kRed, 2.0f));
  low->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  low->SetSortingOrder(0);  // at the back bound: excluded, so no mask covers it
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), kBlack));
  low->SetSortingOrder(3);
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.25f, 0.0f), kBlack));
}

TEST_F(MaskTest, SpritesUnderTwoMasksShowInEither) {
  AddHalfMask(Vector3(-0.5f, 0, 0));
  AddHalfMask(Vector3(0.5f, 0, 0));
  AddSprite("Toy", SolidSprite(kGreen, 2.0f))->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  engine::FrameStats stats = Draw();
  EXPECT_TRUE(Near(PixelAt(-0.75f, 0.0f), kGreen));
  EXPECT_TRUE(Near(PixelAt(0.25f, 0.0f), kGreen));
  EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), kBlack));
  EXPECT_EQ(stats.maskPasses, 1);
}

TEST_F(MaskTest, MaterialStencilValuesWriteAndTestTheStencilBuffer) {
  Shader* shader = Shader::Register("Sprites/Default", nullptr);
  // The writer leaves 3 where it drew; the reader draws only where the buffer holds 3.
  auto* writer = engine::AssetStore::Create<Material>(shader);
  writer->SetInt("_StencilComp", 8);  // always
  writer->SetInt("_StencilOp", 2);    // replace
  writer->SetInt("_StencilRef", 3);
  auto* reader = engine::AssetStore::Create<Material>(shader);
  reader->SetInt("_StencilComp", 3);  // equal
  reader->SetInt("_StencilRef", 3);

  SpriteRenderer* stamp = AddSprite("Stamp", SolidSprite(kBlue), Vector3(-0.5f, 0, 0));
  stamp->SetSharedMaterial(writer);
  SpriteRenderer* paint = AddSprite("Paint", SolidSprite(kRed, 2.0f));
  paint->SetSharedMaterial(reader);
  paint->SetSortingOrder(1);
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.5f, 0.0f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.5f, 0.0f), kBlack));

  reader->SetInt("_StencilComp", 6);  // not equal
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.5f, 0.0f), kBlue));
  EXPECT_TRUE(Near(PixelAt(0.5f, 0.0f), kRed));
}

// Maskable toys outside any mask ask for a test that always passes and keeps the buffer: it is
// no test at all, so their pieces draw without one; one that writes keeps its test.
TEST_F(MaskTest, AStencilThatAlwaysPassesAndWritesNothingIsNoTest) {
  struct Case {
    int compare, operation, writeMask;
    bool tested;
  };
  const Case cases[] = {
      {8, 0, 0xFF, false},  // always, keep
      {8, 2, 0, false},     // always, replace through a closed write mask
      {8, 2, 0xFF, true},   // always, replace
      {3, 0, 0xFF, true},   // equal, keep
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.compare * 100 + c.operation);
    auto* material = engine::AssetStore::Create<Material>(Shader::Register("Sprites/Default", nullptr));
    material->SetInt("_StencilComp", c.compare);
    material->SetInt("_StencilOp", c.operation);
    material->SetInt("_StencilWriteMask", c.writeMask);
    material->SetInt("_StencilRef", 1);
    EXPECT_EQ(engine::StencilState::FromMaterial(material).test, c.tested);
  }
  // The pixels are those of the default material's.
  auto* always = engine::AssetStore::Create<Material>(Shader::Register("Sprites/Default", nullptr));
  always->SetInt("_StencilComp", 8);
  AddHalfMask(Vector3::Zero());
  SpriteRenderer* toy = AddSprite("Toy", SolidSprite(kRed, 2.0f));
  toy->SetSharedMaterial(always);
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.25f, 0.0f), kRed));
}

TEST_F(MaskTest, MasksStartFromAClearStencilAfterAMaterialWroteIt) {
  // A stamp leaves 1 in the stencil buffer over the left half; the mask covers only the right
  // half; the masked sprite drawn later must not show through the stamp's marks.
  auto* writer = engine::AssetStore::Create<Material>(Shader::Register("Sprites/Default", nullptr));
  writer->SetInt("_StencilComp", 8);
  writer->SetInt("_StencilOp", 2);
  writer->SetInt("_StencilRef", 1);
  SpriteRenderer* stamp = AddSprite("Stamp", SolidSprite(kBlue), Vector3(-0.5f, 0, 0));
  stamp->SetSharedMaterial(writer);
  AddHalfMask(Vector3(1.0f, 0, 0));  // opaque over x 0.5..1
  SpriteRenderer* masked = AddSprite("Masked", SolidSprite(kRed, 2.0f));
  masked->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  masked->SetSortingOrder(1);
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.5f, 0.0f), kBlue));
  EXPECT_TRUE(Near(PixelAt(0.75f, 0.0f), kRed));
}

TEST_F(MaskTest, MaterialColourPropertyReachesItsProgram) {
  struct Case {
    const char* shader;
    Color32 sprite;
    Color color;
    Color32 expected;
  };
  const Case cases[] = {
      {"Sprites/Default", kWhite, Color(0, 1, 0, 1), kGreen},  // tints the texture
      {"Sprites/Default", kRed, Color(1, 1, 1, 0.5f), Color32(128, 0, 0, 255)},
      {"Unlit/Color", kRed, Color(0, 0, 1, 1), kBlue},    // ignores the texture
      {"Game/Unknown", kWhite, Color(1, 0, 0, 1), kRed},  // drawn as the default
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shader);
    auto* material = engine::AssetStore::Create<Material>(Shader::Register(c.shader, nullptr));
    material->SetColor(c.color);
    SpriteRenderer* r = AddSprite("Toy", SolidSprite(c.sprite));
    r->SetSharedMaterial(material);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), c.expected));
    GameObject::DestroyImmediate(r->gameObject());
  }
}

TEST_F(MaskTest, MaterialChangeBreaksTheBatch) {
  Shader* shader = Shader::Register("Sprites/Default", nullptr);
  auto* tinted = engine::AssetStore::Create<Material>(shader);
  engine::Sprite* sprite = SolidSprite(kWhite, 0.25f);
  for (int i = 0; i < 4; ++i) {
    SpriteRenderer* r = AddSprite("Toy", sprite, Vector3(-0.75f + 0.5f * i, 0, 0));
    if (i >= 2) r->SetSharedMaterial(tinted);
  }
  EXPECT_EQ(Draw().drawCalls, 2);
}

TEST_F(MaskTest, ASpritesPropertyBlockTintsItAloneOverTheSharedMaterial) {
  auto* shared = engine::AssetStore::Create<Material>(Shader::Register("Sprites/Default", nullptr));
  SpriteRenderer* tinted = AddSprite("Tinted", SolidSprite(kRed), Vector3(-0.5f, 0, 0));
  SpriteRenderer* plain = AddSprite("Plain", SolidSprite(kRed), Vector3(0.5f, 0, 0));
  tinted->SetSharedMaterial(shared);
  plain->SetSharedMaterial(shared);
  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", Color(0, 0, 0, 1));
  tinted->SetPropertyBlock(block);
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.5f, 0.0f), kBlack));
  EXPECT_TRUE(Near(PixelAt(0.5f, 0.0f), kRed)) << "the other renderer of the material is untouched";
}

}  // namespace
