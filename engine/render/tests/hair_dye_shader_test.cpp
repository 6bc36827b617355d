// The hair dye colours hair along the gradient frame a mesh carries in texture-coordinate channel
// 7; the hair roll's program runs the same dye from its picture's bottom to its top. Without a
// dye (or with "_HSVRange" 0) the hair keeps its drawn colours.

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/tests/draw_fixture.h"

namespace {

using engine::Color32;
using engine::Vector2;
using namespace render_test;

const Color32 kHairBrown(120, 80, 60, 255);

class HairDyeShaderTest : public DrawTest {
 protected:
  // The whole screen as one mesh showing a brown picture; its gradient frame, when given, runs
  // from the bottom (0) to the top (1).
  engine::MeshRenderer* HairMesh(bool withGradient) {
    auto* mesh = engine::AssetStore::Create<engine::Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    if (withGradient) mesh->SetUVs(7, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* go = engine::GameObject::Create("hairPart");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    return go->AddComponent<engine::MeshRenderer>();
  }

  static engine::Texture2D* Brown() { return SolidSprite(kHairBrown)->texture(); }

  // Red at the bottom, blue at the top, a change spread over the whole frame.
  static engine::Material* Dye(std::string_view shader, float amount) {
    auto* m = engine::AssetStore::Create<engine::Material>(engine::Shader::Register(shader, nullptr));
    m->SetMainTexture(Brown());
    m->SetFloat("_HSVRange", amount);
    m->SetFloat("_Boost", 0.0f);
    m->SetInt("_Hue", 0);
    m->SetFloat("_Saturation", 1.0f);
    m->SetFloat("_Brightness", 1.0f);
    m->SetInt("_GradientA", 0xFF0000);
    m->SetInt("_GradientB", 0x0000FF);
    m->SetFloat("_Offset", 0.5f);
    m->SetFloat("_Width", 1.0f);
    m->SetFloat("_Slope", 0.0f);
    return m;
  }
};

TEST_F(HairDyeShaderTest, DyedHairChangesAlongItsGradientAndUndyedHairStays) {
  struct Case {
    const char* what;
    bool gradient;
    float amount;  // -1: the plain picture program, no dye
    Color32 bottom, middle, top;
  };
  const Case cases[] = {
      {"undyed", true, -1.0f, kHairBrown, kHairBrown, kHairBrown},
      {"a dye of strength 0", true, 0.0f, kHairBrown, kHairBrown, kHairBrown},
      {"dyed: red to blue up the frame", true, 1.0f, Color32(242, 0, 13, 255), Color32(128, 0, 128, 255),
       Color32(13, 0, 242, 255)},
      {"half dyed", true, 0.5f, Color32(181, 40, 36, 255), Color32(124, 40, 94, 255), Color32(66, 40, 151, 255)},
      // A mesh without the channel sits at the frame's corner: the start colour throughout.
      {"dyed, no gradient channel", false, 1.0f, Color32(255, 0, 0, 255), Color32(255, 0, 0, 255),
       Color32(255, 0, 0, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::MeshRenderer* r = HairMesh(c.gradient);
    engine::Material* m = c.amount < 0 ? engine::AssetStore::Create<engine::Material>(
                                             engine::Shader::Register("Sprites/Default", nullptr))
                                       : Dye("OSTREL/URP/Lit/2D/Sprite-Lit-HairDye", c.amount);
    m->SetMainTexture(Brown());
    r->SetSharedMaterial(m);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, -0.94f), c.bottom, 8)) << "bottom";
    EXPECT_TRUE(Near(PixelAt(0, 0), c.middle, 8)) << "middle";
    EXPECT_TRUE(Near(PixelAt(0, 0.94f), c.top, 8)) << "top";
    engine::GameObject::DestroyImmediate(r->gameObject());
  }
}

TEST_F(HairDyeShaderTest, TheDyeKeepsTheHairsShadingAndTurnsItsHue) {
  // Boost 1: darker hair takes a darker dye; a hue turned by 120 degrees makes red green.
  engine::MeshRenderer* r = HairMesh(true);
  engine::Material* m = Dye("OSTREL/URP/Lit/2D/Sprite-Lit-HairDye", 1.0f);
  m->SetInt("_GradientB", 0xFF0000);
  m->SetFloat("_Boost", 1.0f);
  r->SetSharedMaterial(m);
  Draw();
  const Color32 shaded = PixelAt(0, 0);
  EXPECT_LT(shaded.r, 230) << "brown hair is darker than mid grey: the dye darkens with it";
  EXPECT_GT(shaded.r, 150);
  m->SetFloat("_Boost", 0.0f);
  m->SetInt("_Hue", 120);
  Draw();
  const Color32 turned = PixelAt(0, 0);
  EXPECT_GT(turned.g, 200);
  EXPECT_LT(turned.r, 40);
}

TEST_F(HairDyeShaderTest, TheHairRollIsDyedFromItsPicturesBottomToItsTop) {
  engine::SpriteRenderer* roll = AddSprite("Sprite2", SolidSprite(kHairBrown, 2.0f));
  roll->SetSharedMaterial(Dye("OSTREL/URP/Lit/2D/Sprite-Lit-Color-Vertical", 1.0f));
  Draw();
  EXPECT_TRUE(Near(PixelAt(0, -0.94f), Color32(242, 0, 13, 255), 8));
  EXPECT_TRUE(Near(PixelAt(0, 0.94f), Color32(13, 0, 242, 255), 8));
}

}  // namespace
