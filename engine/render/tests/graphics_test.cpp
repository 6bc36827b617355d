#include "engine/render/graphics.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/tests/render_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::FragmentInput;
using engine::GL;
using engine::Graphics;
using engine::Material;
using engine::Rect;
using engine::RenderTexture;
using engine::Shader;
using engine::Texture2D;
using namespace render_test;

using GraphicsTest = RenderTest;

TEST_F(GraphicsTest, PlainBlitCopiesAndActivatesTheTarget) {
  Texture2D* source = MakeTexture(2, 2, {kRed, kGreen, kBlue, kWhite});
  RenderTexture* rt = MakeTarget(2, 2);
  Graphics::Blit(source, rt);
  EXPECT_EQ(Pixels(*rt), Pixels(*source));
  EXPECT_EQ(RenderTexture::Active(), rt);
}

TEST_F(GraphicsTest, BlitScalesThroughTheSourceFilter) {
  Texture2D* source = MakeTexture(2, 1, {kBlack, kWhite});
  source->SetFilterMode(engine::FilterMode::Point);
  RenderTexture* rt = MakeTarget(4, 2);
  Graphics::Blit(source, rt);
  EXPECT_EQ(Pixels(*rt),
            (std::vector<Color32>{kBlack, kBlack, kWhite, kWhite, kBlack, kBlack, kWhite, kWhite}));
}

TEST_F(GraphicsTest, MaterialBlitRunsTheShaderOnEveryPixel) {
  Shader* invert = Shader::Register("Test/Invert", [](const FragmentInput& in) {
    Color c = in.SampleMain();
    return Color(1 - c.r, 1 - c.g, 1 - c.b, c.a);
  });
  Texture2D* source = MakeTexture(2, 1, {kRed, kWhite});
  RenderTexture* rt = MakeTarget(2, 1);
  auto* mat = engine::AssetStore::Create<Material>(invert);
  Graphics::Blit(source, rt, mat);
  EXPECT_EQ(Pixels(*rt), (std::vector<Color32>{Color32(0, 255, 255, 255), kBlack}));
  EXPECT_EQ(mat->MainTexture(), source);
  EXPECT_EQ(RenderTexture::Active(), rt);
}

// A clip pass: the shader blends the source over what the target holds, keeping only where the
// material's mask allows.
TEST_F(GraphicsTest, ShadersSeeTheTargetAndTheirProperties) {
  Shader* clip = Shader::Register("Test/Clip", [](const FragmentInput& in) {
    Color mask = in.Sample("_MaskTex");
    return mask.a > 0.5f ? in.SampleMain() * in.material->GetColor() : in.destination;
  });
  Texture2D* paint = MakeTexture(2, 1, {kWhite, kWhite});
  Texture2D* mask = MakeTexture(2, 1, {kClear, kWhite});
  mask->SetFilterMode(engine::FilterMode::Point);
  RenderTexture* rt = MakeTarget(2, 1);
  RenderTexture::SetActive(rt);
  GL::Clear(false, true, Color::Blue());
  auto* mat = engine::AssetStore::Create<Material>(clip);
  mat->SetTexture("_MaskTex", mask);
  mat->SetColor(Color::Green());
  Graphics::Blit(paint, rt, mat);
  EXPECT_EQ(Pixels(*rt), (std::vector<Color32>{kBlue, kGreen}));
}

TEST_F(GraphicsTest, BlitOntoItselfReadsTheOldPixels) {
  Shader* shift = Shader::Register("Test/ShiftLeft", [](const FragmentInput& in) {
    return in.material->MainTexture()->WrappedTexel(static_cast<int>(in.pixel.x) + 1, 0).ToColor();
  });
  RenderTexture* rt = MakeTarget(3, 1);
  Graphics::Blit(MakeTexture(3, 1, {kRed, kGreen, kBlue}), rt);
  rt->SetWrapMode(engine::TextureWrapMode::Repeat);
  Graphics::Blit(rt, rt, engine::AssetStore::Create<Material>(shift));
  EXPECT_EQ(Pixels(*rt), (std::vector<Color32>{kGreen, kBlue, kRed}));
}

TEST_F(GraphicsTest, ReadPixelsCopiesABlockOfTheActiveTarget) {
  RenderTexture* rt = MakeTarget(3, 2);
  Graphics::Blit(MakeTexture(3, 2, {kRed, kGreen, kBlue, kWhite, kBlack, kClear}), rt);
  auto* out = engine::AssetStore::Create<Texture2D>(2, 2);
  RenderTexture::SetActive(rt);
  out->ReadPixels(Rect(1, 0, 2, 2), 0, 0);
  EXPECT_EQ(out->GetPixels32(), (std::vector<Color32>{kGreen, kBlue, kBlack, kClear}));

  // A block reaching past either picture copies what lies inside both.
  auto* small = engine::AssetStore::Create<Texture2D>(2, 1);
  small->ReadPixels(Rect(2, 0, 2, 1), 1, 0);
  EXPECT_EQ(small->GetPixels32(), (std::vector<Color32>{kClear, kBlue}));
  EXPECT_TRUE(log.Contains("out of bounds"));

  RenderTexture::SetActive(nullptr);
  log.Clear();
  small->ReadPixels(Rect(0, 0, 1, 1), 0, 0);
  EXPECT_TRUE(log.Contains("no render texture is active"));
}

TEST_F(GraphicsTest, DrawTextureUnderATopLeftProjectionStandsUpright) {
  RenderTexture* rt = MakeTarget(4, 4);
  RenderTexture::SetActive(rt);
  GL::Clear(true, true, Color::Clear());
  GL::PushMatrix();
  GL::LoadPixelMatrix(0, 4, 4, 0);
  // Top row red, bottom row blue, drawn into the upper-left 2 x 2 pixels.
  Graphics::DrawTexture(Rect(0, 0, 2, 2), MakeTexture(2, 2, {kBlue, kBlue, kRed, kRed}));
  GL::PopMatrix();
  std::vector<Color32> p = Pixels(*rt);
  EXPECT_EQ(p[3 * 4 + 0], kRed);   // top row of the target
  EXPECT_EQ(p[2 * 4 + 1], kBlue);  // the row below it
  EXPECT_EQ(p[1 * 4 + 0], kClear);
  EXPECT_EQ(p[3 * 4 + 2], kClear);
}

TEST_F(GraphicsTest, DrawTextureBlendsByAlphaWithoutAMaterial) {
  RenderTexture* rt = MakeTarget(1, 1);
  RenderTexture::SetActive(rt);
  GL::Clear(false, true, Color::Blue());
  Graphics::DrawTexture(Rect(0, 0, 1, 1), MakeTexture(1, 1, {Color32(255, 0, 0, 128)}));
  EXPECT_EQ(Pixels(*rt)[0], Color32(128, 0, 127, 255));
}

// Stamps of a brush through its material land only on the pixels the stamp covers, and the
// shader blends them over the canvas.
TEST_F(GraphicsTest, BrushStampsThroughAMaterial) {
  Shader* pen = Shader::Register("Test/Pen", [](const FragmentInput& in) {
    float a = in.SampleMain().a * in.material->GetColor().a;
    Color c = in.material->GetColor();
    return Color(c.r * a + in.destination.r * (1 - a), c.g * a + in.destination.g * (1 - a),
                 c.b * a + in.destination.b * (1 - a), 1.0f);
  });
  RenderTexture* canvas = MakeTarget(8, 8);
  RenderTexture::SetActive(canvas);
  GL::Clear(false, true, Color::White());
  auto* mat = engine::AssetStore::Create<Material>(pen);
  mat->SetColor(Color::Red());
  Texture2D* brush = MakeTexture(2, 2, {kWhite, kWhite, kWhite, kWhite});
  GL::PushMatrix();
  GL::LoadPixelMatrix(0, 8, 8, 0);
  for (float x : {0.0f, 3.0f}) Graphics::DrawTexture(Rect(x, 1, 2, 2), brush, mat);
  GL::PopMatrix();
  int red = 0;
  for (const Color32& c : Pixels(*canvas)) red += c == kRed;
  EXPECT_EQ(red, 8);
  std::vector<Color32> p = Pixels(*canvas);
  // Canvas rows 1..2 from the top are rows 6..5 from the bottom.
  EXPECT_EQ(p[6 * 8 + 0], kRed);
  EXPECT_EQ(p[5 * 8 + 4], kRed);
  EXPECT_EQ(p[6 * 8 + 2], kWhite);
  EXPECT_EQ(p[7 * 8 + 0], kWhite);
}

TEST_F(GraphicsTest, TheScreenIsNotATarget) {
  Graphics::Blit(MakeTexture(1, 1, {kRed}), nullptr);
  RenderTexture::SetActive(nullptr);
  GL::Clear(false, true, Color::Red());
  Graphics::DrawTexture(Rect(0, 0, 1, 1), MakeTexture(1, 1, {kRed}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

}  // namespace
