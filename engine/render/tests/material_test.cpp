/*
 * Exercises a material as a store of named values: set through a name or an id, read back through
 * either, copied whole or by properties alone. The later tests cover what sits beside those
 * values, namely the shader registry, the keywords and the property blocks a renderer lays over
 * its materials. Materials here are not drawn; the checks read the stored state back directly.
 */
#include "engine/render/material.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

#include "engine/render/tests/render_fixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Shader;
using engine::Vector4;
using namespace render_test;

using MaterialTest = RenderTest;

TEST_F(MaterialTest, NamesAndIdsReachTheSameProperty) {
  auto* mat = engine::AssetStore::Create<Material>(nullptr);
  int id = Shader::PropertyToID("_Progress");
  EXPECT_EQ(Shader::PropertyToID("_Progress"), id);
  EXPECT_NE(Shader::PropertyToID("_MaskTex"), id);
  mat->SetFloat(id, 0.5f);
  EXPECT_FLOAT_EQ(mat->GetFloat("_Progress"), 0.5f);
  mat->SetInt("_CullMode", 2);
  EXPECT_EQ(mat->GetInt(Shader::PropertyToID("_CullMode")), 2);
  // The int reads back as a float too, so a property set with SetInt can be read by code that asks
  // for GetFloat.
  EXPECT_FLOAT_EQ(mat->GetFloat("_CullMode"), 2.0f);
  mat->SetVector("_Rect", Vector4(1, 2, 3, 4));
  EXPECT_EQ(mat->GetVector("_Rect").w, 4.0f);
  auto* tex = MakeTexture(1, 1, {kRed});
  mat->SetTexture("_MainTex", tex);
  // MainTexture is the property "_MainTex" under another name.
  EXPECT_EQ(mat->MainTexture(), tex);
}

TEST_F(MaterialTest, UnsetPropertiesReadAsZero) {
  auto* mat = engine::AssetStore::Create<Material>(nullptr);
  EXPECT_EQ(mat->GetColor(), Color::White());  // "_Color" starts white
  EXPECT_TRUE(mat->HasProperty("_Color"));
  EXPECT_FALSE(mat->HasProperty("_Missing"));
  EXPECT_EQ(mat->GetColor("_Missing"), Color::Clear());
  EXPECT_EQ(mat->GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(mat->GetTexture("_Missing"), nullptr);
}

TEST_F(MaterialTest, ACopyChangesAlone) {
  Shader* shader = Shader::Register("Test/Plain", nullptr);
  auto* original = engine::AssetStore::Create<Material>(shader);
  original->SetName("Cup");
  original->SetFloat("_Progress", 1.0f);
  original->SetRenderQueue(3000);
  // The copy constructor takes the name, shader and render queue along with the properties;
  // CopyPropertiesFromMaterial below leaves the target's shader as it was, here null.
  auto* copy = engine::AssetStore::Create<Material>(*original);
  copy->SetFloat("_Progress", 0.25f);
  EXPECT_EQ(copy->Name(), "Cup");
  EXPECT_EQ(copy->GetShader(), shader);
  EXPECT_EQ(copy->RenderQueue(), 3000);
  EXPECT_FLOAT_EQ(original->GetFloat("_Progress"), 1.0f);

  auto* other = engine::AssetStore::Create<Material>(nullptr);
  other->CopyPropertiesFromMaterial(*copy);
  EXPECT_FLOAT_EQ(other->GetFloat("_Progress"), 0.25f);
  EXPECT_EQ(other->GetShader(), nullptr);
}

TEST_F(MaterialTest, ADestroyedTextureReadsAsNone) {
  auto* mat = engine::AssetStore::Create<Material>(nullptr);
  auto* tex = MakeTexture(1, 1, {kRed});
  mat->SetMainTexture(tex);
  // The material still has the texture set when it is destroyed; reading it must give null, not a
  // pointer to a dead object.
  engine::Object::DestroyImmediate(tex);
  EXPECT_EQ(mat->MainTexture(), nullptr);
}

TEST_F(MaterialTest, ShadersAreFoundByTheirRegisteredName) {
  // This lookup needs the name to be unregistered when the test starts.
  EXPECT_EQ(Shader::Find("Painter/Canvas Clip Shader"), nullptr);
  Shader* first = Shader::Register("Painter/Canvas Clip Shader", nullptr);
  EXPECT_EQ(Shader::Find("Painter/Canvas Clip Shader"), first);
  EXPECT_EQ(first->Name(), "Painter/Canvas Clip Shader");
  Shader* second = Shader::Register("Painter/Canvas Clip Shader",
                                    [](const engine::FragmentInput&) { return Color::Red(); });
  // After a second registration under the same name, Find returns what the latest Register call
  // gave.
  EXPECT_EQ(Shader::Find("Painter/Canvas Clip Shader"), second);
}

TEST_F(MaterialTest, ACopyKeepsTheKeywordsAndTheyChangeAlone) {
  Material source(nullptr);
  source.EnableKeyword("_ALPHABLEND_ON");
  source.EnableKeyword("_ALPHABLEND_ON");
  EXPECT_EQ(source.shaderKeywords().size(), 1u) << "a keyword is on once";
  Material copy(source);
  EXPECT_TRUE(copy.IsKeywordEnabled("_ALPHABLEND_ON"));
  copy.DisableKeyword("_ALPHABLEND_ON");
  copy.EnableKeyword("_ALPHAPREMULTIPLY_ON");
  EXPECT_TRUE(source.IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_FALSE(source.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  // Taking another's properties leaves the keywords.
  copy.CopyPropertiesFromMaterial(source);
  // The source still has this keyword on and the copy has turned it off, so a copy that took
  // keywords along would switch it back on.
  EXPECT_FALSE(copy.IsKeywordEnabled("_ALPHABLEND_ON"));
}

TEST_F(MaterialTest, PropertyBlocksServeOneMaterialSlotOrAll) {
  engine::MeshRenderer* r = engine::GameObject::Create("Quad")->AddComponent<engine::MeshRenderer>();
  EXPECT_EQ(r->PropertyBlockFor(0), nullptr);
  engine::MaterialPropertyBlock all, second;
  all.SetFloat("_HSVRange", 1);
  second.SetFloat("_HSVRange", 2);
  r->SetPropertyBlock(all);
  r->SetPropertyBlock(second, 1);
  // Slot 0 has no block of its own and falls back to the renderer's, value 1; slot 1 has its own,
  // value 2, which wins.
  EXPECT_EQ(r->PropertyBlockFor(0)->GetFloat("_HSVRange"), 1.0f);
  EXPECT_EQ(r->PropertyBlockFor(1)->GetFloat("_HSVRange"), 2.0f);
  engine::MaterialPropertyBlock read;
  r->GetPropertyBlock(read, 1);
  EXPECT_TRUE(read == second);
  // Setting an empty block on a slot removes the slot's override; it does not hide the renderer's
  // block behind an empty one.
  r->SetPropertyBlock(engine::MaterialPropertyBlock(), 1);
  EXPECT_EQ(r->PropertyBlockFor(1)->GetFloat("_HSVRange"), 1.0f) << "back to the renderer's block";
}

}  // namespace
