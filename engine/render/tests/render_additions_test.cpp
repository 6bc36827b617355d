// Meshes and materials as content documents, command lists, half-float targets, the global
// integer property, quad batches and one-off camera renders.

#include <gtest/gtest.h>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/material_file.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_file.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"

namespace {

using engine::Color;
using engine::Color32;

// Calls pixel once per texel, with x running fastest and y = 0 first, which is the bottom row.
engine::Texture2D* Picture(int w, int h, const std::function<Color32(int x, int y)>& pixel) {
  auto* t = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
  std::vector<Color32> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(pixel(x, y));
  t->SetPixels32(pixels);
  t->Apply();
  return t;
}

// Registers the name with a null second argument only when Find knows no such shader, so an
// existing shader is used as it is.
engine::Material* MaterialOf(const char* shader) {
  engine::Shader* s = engine::Shader::Find(shader);
  return engine::AssetStore::Create<engine::Material>(s ? s : engine::Shader::Register(shader, nullptr));
}

// Members are built in order and destroyed in reverse, so the log capture starts after the host is
// up and ends before the host goes away.
class RenderAdditionsTest : public ::testing::Test {
 protected:
  engine::testing::TestHost host;
  engine::LogCapture log;
};

TEST_F(RenderAdditionsTest, AMeshDocumentRoundTrips) {
  // The triangles are split over two submeshes so that a mix-up of their index lists would show.
  // The values compared are 0, 1 and 0.5, which floats hold exactly, so plain equality is enough.
  engine::Mesh mesh;
  mesh.SetName("quad");
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  mesh.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh.SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}});
  // The submesh count is set before the triangles, since each SetTriangles call names the submesh
  // it fills.
  mesh.SetSubMeshCount(2);
  mesh.SetTriangles({0, 1, 2}, 0);
  mesh.SetTriangles({2, 3, 0}, 1);
  engine::Mesh* back = engine::MeshFile::Decode(engine::MeshFile::Encode(mesh), "quad.mesh");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Name(), "quad");
  EXPECT_EQ(back->VertexCount(), 4);
  EXPECT_EQ(back->UV()[2].x, 1);
  ASSERT_EQ(back->Colors().size(), 4u);
  EXPECT_EQ(back->Colors()[1].g, 1);
  EXPECT_EQ(back->Colors()[3].a, 0.5f);
  EXPECT_EQ(back->SubMeshTriangles(1), (std::vector<int>{2, 3, 0}));
}

TEST_F(RenderAdditionsTest, ABadMeshDocumentIsRefused) {
  // Each document breaks one rule. In order: it isn't JSON; two numbers don't make a three-part
  // position; index 1 is used with a single vertex; two UV pairs are given for one vertex; two
  // indices don't make a triangle; three numbers don't make a four-part colour.
  const char* bad[] = {"not json", R"({"vertices": [0, 0]})", R"({"vertices": [0,0,0], "subMeshes": [[0, 0, 1]]})",
                       R"({"vertices": [0,0,0], "uv": [0, 0, 1, 1], "subMeshes": []})",
                       R"({"vertices": [0,0,0], "subMeshes": [[0, 0]]})",
                       R"({"vertices": [0,0,0], "colors": [1, 1, 1], "subMeshes": []})"};
  for (const char* text : bad) EXPECT_EQ(engine::MeshFile::Decode(text, "bad.mesh"), nullptr) << text;
  // The second argument of Decode is the name that log messages use for the document.
  EXPECT_TRUE(log.Contains("'bad.mesh'"));
}

TEST_F(RenderAdditionsTest, AMaterialDocumentSetsItsShaderAndValues) {
  engine::Material* mat = engine::MaterialFile::Decode(
      R"({"shader": "Paint/Draw", "renderQueue": 3000, "floats": {"_A": 0.5}, "ints": {"_B": 2},
          "colors": {"_Color": [1, 0, 0, 1]}, "vectors": {"v": [1, 2, 3, 4]}})",
      "Materials/Red.mat");
  ASSERT_NE(mat, nullptr);
  // The name comes from the path, with the folder and the extension dropped: Materials/Red.mat
  // gives Red.
  EXPECT_EQ(mat->Name(), "Red");
  EXPECT_EQ(mat->GetShader()->Name(), "Paint/Draw");
  EXPECT_EQ(mat->RenderQueue(), 3000);
  EXPECT_EQ(mat->GetFloat("_A"), 0.5f);
  EXPECT_EQ(mat->GetInt("_B"), 2);
  // GetColor without a name reads the _Color entry.
  EXPECT_EQ(mat->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(mat->GetVector("v"), engine::Vector4(1, 2, 3, 4));
  // A document without a shader is refused, and so is one whose colour has a single component,
  // even though its shader is named.
  EXPECT_EQ(engine::MaterialFile::Decode(R"({"floats": {}})", "a.mat"), nullptr);
  EXPECT_EQ(engine::MaterialFile::Decode(R"({"shader": "Paint/Draw", "colors": {"_Color": [1]}})", "b.mat"), nullptr);
}

TEST_F(RenderAdditionsTest, ACommandListRunsItsTargetsClearsAndBlitsInOrder) {
  auto* a = engine::AssetStore::Create<engine::RenderTexture>(4, 4, 0, engine::RenderTextureFormat::ARGB32);
  auto* b = engine::AssetStore::Create<engine::RenderTexture>(4, 4, 0, engine::RenderTextureFormat::ARGB32);
  auto* commands = engine::AssetStore::Create<engine::CommandBuffer>();
  commands->SetName("copy");
  // These calls only record. Nothing is drawn until ExecuteCommandBuffer, and b can turn green
  // only if the clear of a runs before the blit.
  commands->SetRenderTarget(a);
  commands->ClearRenderTarget(true, true, Color(0, 1, 0, 1));
  commands->Blit(a, b);
  // The active target is set to null before the run, so the check afterwards shows that the list's
  // own SetRenderTarget doesn't stay in force.
  engine::RenderTexture::SetActive(nullptr);
  engine::Graphics::ExecuteCommandBuffer(*commands);
  EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
  // Index 5 is column 1 of row 1 in a target four pixels wide.
  EXPECT_EQ(b->RawPixels()[5], Color32(0, 255, 0, 255));
  commands->Clear();
  EXPECT_EQ(commands->size(), 0u);
}

TEST_F(RenderAdditionsTest, HalfFloatTargetsKeepValuesAboveOne) {
  // A pass writes 2.0 into a half-float target; halving it in a second pass gives 1.0 back, where
  // an 8-bit target would have clipped to 0.5.
  auto* wide = engine::AssetStore::Create<engine::RenderTexture>(2, 2, 0, engine::RenderTextureFormat::ARGBHalf);
  auto* out = engine::AssetStore::Create<engine::RenderTexture>(2, 2, 0, engine::RenderTextureFormat::ARGB32);
  engine::Material* tint = MaterialOf("Paint/CoverTexture");
  // Red is the telling channel: 1.0 * 2 * 0.5 gives 255, but clipping after the first pass would
  // leave about 128. Green starts at 128, just over half, and ends near 128 either way.
  tint->SetColor(Color(2, 2, 2, 1));
  engine::Graphics::Blit(Picture(2, 2, [](int, int) { return Color32(255, 128, 0, 255); }), wide, tint);
  // The same material serves both passes, so this relies on the first Blit having already used the
  // colour 2.
  tint->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
  engine::Graphics::Blit(wide, out, tint);
  const Color32 c = out->RawPixels()[0];
  EXPECT_EQ(c.r, 255);
  EXPECT_NEAR(c.g, 128, 1);
  EXPECT_EQ(wide->RawPixels()[0].r, 255);  // read back clamped
}

TEST_F(RenderAdditionsTest, AGlobalIntReachesProgramsWhoseMaterialLacksIt) {
  auto* rt = engine::AssetStore::Create<engine::RenderTexture>(2, 2, 0, engine::RenderTextureFormat::ARGB32);
  engine::Material* probe = MaterialOf("ShaderToy/Probe");
  // The global value stays at 7 for the whole test, so the later 9 can only come from the
  // material.
  engine::Shader::SetGlobalInt("iFrame", 7);
  engine::Graphics::Blit(nullptr, rt, probe);
  EXPECT_EQ(rt->RawPixels()[0].r, 7);
  probe->SetInt("iFrame", 9);  // the material's own value wins
  engine::Graphics::Blit(nullptr, rt, probe);
  EXPECT_EQ(rt->RawPixels()[0].r, 9);
}

TEST_F(RenderAdditionsTest, AQuadBatchHasItsTexturesFirstRowAtTheRectanglesEdge) {
  // Bottom row red, top row blue, drawn under the unit square of LoadOrtho.
  engine::Texture2D* picture =
      Picture(1, 2, [](int, int y) { return y == 0 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255); });
  // Point sampling keeps the red and blue rows from blending where the picture is stretched over
  // four rows.
  picture->SetFilterMode(engine::FilterMode::Point);
  auto* rt = engine::AssetStore::Create<engine::RenderTexture>(4, 4, 0, engine::RenderTextureFormat::ARGB32);
  // The clear and the batch both go to the active target, so it has to be set first.
  engine::RenderTexture::SetActive(rt);
  engine::GL::Clear(true, true, Color(0, 0, 0, 0));
  // LoadOrtho replaces the current matrices; the push and pop keep that change from outliving the
  // draw.
  engine::GL::PushMatrix();
  engine::GL::LoadOrtho();
  // The rectangles are the left and right halves of the unit square. Columns 0 and 3 fall in
  // different halves, so the loop below checks the row order in each quad.
  const engine::Rect rects[] = {engine::Rect(0, 0, 0.5f, 1), engine::Rect(0.5f, 0, 0.5f, 1)};
  engine::Graphics::DrawQuadBatch(rects, picture, MaterialOf("Paint/Draw"));
  engine::GL::PopMatrix();
  for (int x : {0, 3}) {
    EXPECT_EQ(rt->RawPixels()[static_cast<size_t>(x)], Color32(255, 0, 0, 255)) << x;     // bottom row
    // The top row of a 4 by 4 target starts at index 3 * 4 = 12.
    EXPECT_EQ(rt->RawPixels()[static_cast<size_t>(12 + x)], Color32(0, 0, 255, 255)) << x;  // top row
  }
}

TEST_F(RenderAdditionsTest, ACameraRendersOnceIntoItsTarget) {
  auto* eye = engine::GameObject::Create("Eye");
  eye->transform()->SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(Color(0, 1, 0, 1));
  // With no target set, Render logs a message instead of drawing.
  camera->Render();
  EXPECT_TRUE(log.Contains("only into a target texture"));
  auto* rt = engine::AssetStore::Create<engine::RenderTexture>(8, 8, 24, engine::RenderTextureFormat::Default);
  camera->SetTargetTexture(rt);
  // An explicit Render call still draws while the camera is disabled. The scene holds nothing
  // else, so the pixel checked shows the background colour.
  camera->SetEnabled(false);
  camera->Render();
  EXPECT_EQ(rt->RawPixels()[0], Color32(0, 255, 0, 255));
}

}  // namespace
