// The drink's liquid fills its vessel's picture from the bottom up to its level, the body in one
// colour and the band under the surface in the other; the grill's look browns and then burns.

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/tests/draw_fixture.h"

namespace {

using engine::Color32;
using namespace render_test;

class CookAndDrinkShaderTest : public DrawTest {};

TEST_F(CookAndDrinkShaderTest, TheDrinkFillsFromTheBottomToItsLevel) {
  engine::SpriteRenderer* cup = AddSprite("Cup", SolidSprite(Color32(255, 255, 255, 255), 2.0f));
  auto* m = engine::AssetStore::Create<engine::Material>(engine::Shader::Register("Custom/Liquid2D", nullptr));
  // The picture spans y from -1 to 1, so a level of 0.5 puts the surface at y = 0. The sample at
  // -0.04 is then just under it, in the band, and the one at -0.8 is deep in the body.
  m->SetFloat("_Progress", 0.5f);
  // "_Color1" is the body and "_Color0" the band under the surface.
  m->SetColor("_Color1", engine::Color(1, 0, 0, 1));
  m->SetColor("_Color0", engine::Color(0, 0, 1, 1));
  m->SetFloat("_TopSaturate", 0.0f);
  m->SetFloat("_UpSize", 0.0f);
  cup->SetSharedMaterial(m);
  Draw();
  const Color32 background = Pixel(0, 0);
  EXPECT_TRUE(Near(PixelAt(0, -0.8f), Color32(255, 0, 0, 255), 8)) << "the body at the bottom";
  EXPECT_TRUE(Near(PixelAt(0, -0.04f), Color32(0, 0, 255, 255), 8)) << "the surface band";
  // These two checks say that neither liquid colour is here; they leave open what does show above
  // the level.
  EXPECT_FALSE(Near(PixelAt(0, 0.5f), Color32(255, 0, 0, 255), 8)) << "nothing above the level";
  EXPECT_FALSE(Near(PixelAt(0, 0.5f), Color32(0, 0, 255, 255), 8));
  m->SetFloat("_Progress", 0.0f);
  Draw();
  EXPECT_FALSE(Near(PixelAt(0, -0.8f), Color32(255, 0, 0, 255), 8)) << "an empty cup draws nothing";
  (void)background;
}

TEST_F(CookAndDrinkShaderTest, GrilledFoodBrownsThenBurns) {
  engine::SpriteRenderer* food = AddSprite("Food", SolidSprite(Color32(236, 140, 120, 255), 2.0f));
  auto* m = engine::AssetStore::Create<engine::Material>(engine::Shader::Register("Custom/Overcooked", nullptr));
  food->SetSharedMaterial(m);
  Draw();
  const Color32 raw = PixelAt(0, 0);
  // Neither progress has been set yet, and the food shows its picture's own colour.
  EXPECT_TRUE(Near(raw, Color32(236, 140, 120, 255), 8));
  m->SetFloat("_Progress0", 1.0f);
  Draw();
  const Color32 browned = PixelAt(0, 0);
  EXPECT_LT(browned.b, raw.b);
  // "_Progress0" stays at 1, so the burn is measured on top of full browning.
  m->SetFloat("_Progress1", 1.0f);
  Draw();
  const Color32 burnt = PixelAt(0, 0);
  // The three channels together must lose more than 100, so a faint darkening is not enough to
  // pass.
  EXPECT_LT(burnt.r + burnt.g + burnt.b, browned.r + browned.g + browned.b - 100);
}

}  // namespace
