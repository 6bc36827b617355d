// The face and skin program draws a grey picture unchanged without a colour, in the skin colour
// with one, and with a mood's flush rising from "_OffsetY" to the picture's top.

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/tests/draw_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using namespace render_test;

class FaceShaderTest : public DrawTest {};

TEST_F(FaceShaderTest, SkinColourAndFlushFollowTheirProperties) {
  const Color32 grey(200, 200, 200, 255);
  struct Case {
    const char* what;
    // An alpha of 0 stands for no colour: the cases with it expect the grey itself or the grey
    // with only the flush.
    Color result;
    // Alpha is not the flush's strength here: the flushed case has alpha 0, the ones without a
    // flush have black with alpha 1.
    Color mix;
    float offsetY;
    Color32 top, bottom;
  };
  const Case cases[] = {
      {"no colour, no flush", Color(0, 0, 0, 0), Color(0, 0, 0, 1), 1.0f, grey, grey},
      {"the skin colour keeps the lightness", Color(1.0f, 0.6f, 0.4f, 1.0f), Color(0, 0, 0, 1), 1.0f,
       Color32(255, 176, 125, 255), Color32(255, 176, 125, 255)},
      {"an angry flush over the top", Color(0, 0, 0, 0), Color(1.0f, 0.18431373f, 0.18431373f, 0.0f), 0.0f,
       Color32(223, 124, 124, 255), Color32(203, 197, 197, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new material for each case keeps one case's properties out of the next.
    auto* material = engine::AssetStore::Create<engine::Material>(
        engine::Shader::Register("OSTREL/URP/Lit/2D/Sprite-Lit-HSLpure2", nullptr));
    material->SetColor("_ResultColor", c.result);
    material->SetColor("_MixColor", c.mix);
    material->SetFloat("_HSVRangeMin", 0.45f);
    material->SetFloat("_HSVRangeMax", 1.0f);
    material->SetFloat("_OffsetY", c.offsetY);
    // Two units high around the centre, the picture spans -1 to 1, so the samples at 0.9 and -0.9
    // lie at 95% and 5% of its height.
    engine::SpriteRenderer* r = AddSprite("Face", SolidSprite(grey, 2.0f));
    r->SetSharedMaterial(material);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0.9f), c.top, 8)) << "top";
    EXPECT_TRUE(Near(PixelAt(0, -0.9f), c.bottom, 8)) << "bottom";
    // Removed at once, so that the next case's picture is drawn alone.
    engine::GameObject::DestroyImmediate(r->gameObject());
  }
}

}  // namespace
