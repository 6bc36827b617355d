#include "engine/render/graphics.h"

#include <cmath>

#include "engine/render/gles.h"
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

// What a program computes, as a C++ fragment function run over every pixel of the target: the
// GPU's pixels must match it within one 8-bit step.
std::vector<Color32> ReferenceBlit(const engine::FragmentFunction& fragment, Material* mat, const RenderTexture& before) {
  std::vector<Color32> out = before.RawPixels();
  int w = before.Width(), h = before.Height();
  FragmentInput in;
  in.material = mat;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = static_cast<size_t>(y) * w + x;
      in.uv = {(x + 0.5f) / w, (y + 0.5f) / h};
      in.pixel = {x + 0.5f, y + 0.5f};
      in.destination = out[i].ToColor();
      out[i] = Color32(fragment(in));
    }
  return out;
}

void ExpectWithinOneStep(const std::vector<Color32>& actual, const std::vector<Color32>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    const Color32 &a = actual[i], &e = expected[i];
    EXPECT_TRUE(std::abs(a.r - e.r) <= 1 && std::abs(a.g - e.g) <= 1 && std::abs(a.b - e.b) <= 1 &&
                std::abs(a.a - e.a) <= 1)
        << "pixel " << i << ": " << int(a.r) << "," << int(a.g) << "," << int(a.b) << "," << int(a.a) << " for "
        << int(e.r) << "," << int(e.g) << "," << int(e.b) << "," << int(e.a);
  }
}

// The finished-picture program: the line art over the paint inside the mask's regions.
TEST_F(GraphicsTest, MaterialBlitRunsTheProgramOnEveryPixel) {
  auto reference = [](const FragmentInput& in) {
    Color paint = in.Sample("_MaskTex").a > 0.1f ? in.SampleMain() : Color::Clear();
    Color line = in.Sample("_LineTex");
    return Color(line.r * line.a + paint.r * (1 - line.a), line.g * line.a + paint.g * (1 - line.a),
                 line.b * line.a + paint.b * (1 - line.a), line.a + paint.a * (1 - line.a));
  };
  Texture2D* source = MakeTexture(3, 1, {kRed, kWhite, kGreen});
  auto* mat = engine::AssetStore::Create<Material>(Shader::Register("Painter/Texture Clip Shader", nullptr));
  Texture2D* mask = MakeTexture(3, 1, {kClear, kWhite, kWhite});
  mask->SetFilterMode(engine::FilterMode::Point);
  Texture2D* line = MakeTexture(3, 1, {kClear, kClear, Color32(0, 0, 255, 128)});
  line->SetFilterMode(engine::FilterMode::Point);
  source->SetFilterMode(engine::FilterMode::Point);
  mat->SetTexture("_MaskTex", mask);
  mat->SetTexture("_LineTex", line);
  RenderTexture* rt = MakeTarget(3, 1);
  mat->SetMainTexture(source);
  std::vector<Color32> expected = ReferenceBlit(reference, mat, *rt);
  Graphics::Blit(source, rt, mat);
  ExpectWithinOneStep(Pixels(*rt), expected);
  EXPECT_EQ(Pixels(*rt)[1], kWhite);
  EXPECT_EQ(mat->MainTexture(), source);
  EXPECT_EQ(RenderTexture::Active(), rt);
}

// The clip pass: the scratch reaches the target only where the mask matches the reference
// colour; elsewhere the target keeps what it held.
TEST_F(GraphicsTest, ProgramsSeeTheirPropertiesAndDiscardedPixelsKeepTheTarget) {
  auto reference = [](const FragmentInput& in) {
    Color m = in.Sample("_MaskTex"), r = in.material->GetColor("_ReferenceColor");
    bool matching = m.a > 0.1f && std::abs(m.r - r.r) <= 0.1f && std::abs(m.g - r.g) <= 0.1f &&
                    std::abs(m.b - r.b) <= 0.1f && std::abs(m.a - r.a) <= 0.1f;
    return matching ? in.SampleMain() : in.destination;
  };
  Texture2D* paint = MakeTexture(3, 1, {kGreen, kGreen, kGreen});
  Texture2D* mask = MakeTexture(3, 1, {kClear, kRed, Color32(255, 64, 0, 255)});
  mask->SetFilterMode(engine::FilterMode::Point);
  RenderTexture* rt = MakeTarget(3, 1);
  RenderTexture::SetActive(rt);
  GL::Clear(false, true, Color::Blue());
  auto* mat = engine::AssetStore::Create<Material>(Shader::Register("Painter/Canvas Clip Shader", nullptr));
  mat->SetTexture("_MaskTex", mask);
  mat->SetColor("_ReferenceColor", Color::Red());
  mat->SetMainTexture(paint);
  std::vector<Color32> expected = ReferenceBlit(reference, mat, *rt);
  Graphics::Blit(paint, rt, mat);
  ExpectWithinOneStep(Pixels(*rt), expected);
  EXPECT_EQ(Pixels(*rt), (std::vector<Color32>{kBlue, kGreen, kBlue}));
}

TEST_F(GraphicsTest, BlitOntoItselfReadsTheOldPixels) {
  // The copy program with its texture offset by one texel: every pixel takes its right neighbour.
  auto* shift = engine::AssetStore::Create<Material>(Shader::Register("Unlit/Texture", nullptr));
  shift->SetVector("_MainTex_ST", engine::Vector4(1, 1, 1.0f / 3, 0));
  RenderTexture* rt = MakeTarget(3, 1);
  Graphics::Blit(MakeTexture(3, 1, {kRed, kGreen, kBlue}), rt);
  rt->SetWrapMode(engine::TextureWrapMode::Repeat);
  rt->SetFilterMode(engine::FilterMode::Point);
  Graphics::Blit(rt, rt, shift);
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

// Stamps of a brush through the pen program land only on the pixels the stamp covers, blended
// over the canvas by the material's blend factors.
TEST_F(GraphicsTest, BrushStampsThroughAMaterial) {
  auto reference = [](const FragmentInput& in) {
    float a = in.SampleMain().a * in.material->GetColor().a;
    Color c = in.material->GetColor();
    return Color(c.r * a + in.destination.r * (1 - a), c.g * a + in.destination.g * (1 - a),
                 c.b * a + in.destination.b * (1 - a), a + in.destination.a * (1 - a));
  };
  RenderTexture* canvas = MakeTarget(8, 8);
  RenderTexture::SetActive(canvas);
  GL::Clear(false, true, Color::White());
  auto* mat = engine::AssetStore::Create<Material>(Shader::Register("Painter/Draw Line Shader", nullptr));
  mat->SetColor(Color(1, 0, 0, 0.5f));
  mat->SetFloat("_BlendSrc", 5);
  mat->SetFloat("_BlendDst", 10);
  Texture2D* brush = MakeTexture(2, 2, {kWhite, kWhite, kWhite, kWhite});
  mat->SetMainTexture(brush);
  // The reference over the covered pixels: canvas rows 1..2 from the top are rows 6..5 from the
  // bottom, columns 0..1 and 3..4.
  std::vector<Color32> covered = ReferenceBlit(reference, mat, *canvas);
  std::vector<Color32> expected = Pixels(*canvas);
  for (int row : {5, 6})
    for (int col : {0, 1, 3, 4}) expected[static_cast<size_t>(row) * 8 + col] = covered[static_cast<size_t>(row) * 8 + col];
  GL::PushMatrix();
  GL::LoadPixelMatrix(0, 8, 8, 0);
  for (float x : {0.0f, 3.0f}) Graphics::DrawTexture(Rect(x, 1, 2, 2), brush, mat);
  GL::PopMatrix();
  ExpectWithinOneStep(Pixels(*canvas), expected);
}

// Many stamps of one material in one draw give what drawing them one by one gives.
TEST_F(GraphicsTest, BatchedStampsMatchSingleOnes) {
  auto* mat = engine::AssetStore::Create<Material>(Shader::Register("Painter/Draw Line Shader", nullptr));
  mat->SetColor(Color(0, 0, 1, 0.5f));
  Texture2D* brush = MakeTexture(1, 1, {kWhite});
  std::vector<Rect> stamps = {Rect(0, 0, 4, 4), Rect(2, 2, 4, 4), Rect(5, 1, 2, 6)};
  RenderTexture* one = MakeTarget(8, 8);
  RenderTexture* batched = MakeTarget(8, 8);
  for (RenderTexture* rt : {one, batched}) {
    RenderTexture::SetActive(rt);
    GL::Clear(false, true, Color::White());
  }
  RenderTexture::SetActive(one);
  for (const Rect& r : stamps) Graphics::DrawTexture(r, brush, mat);
  RenderTexture::SetActive(batched);
  Graphics::DrawTextures(stamps, brush, mat);
  EXPECT_EQ(Pixels(*batched), Pixels(*one));
}

// A render texture drawn on the GPU is read back only when its pixels are asked for, and pixels
// written from code reach the next draw.
TEST_F(GraphicsTest, PixelsMoveBetweenMemoryAndTheGpuWhenNeeded) {
  RenderTexture* rt = MakeTarget(2, 1);
  RenderTexture::SetActive(rt);
  GL::Clear(false, true, Color::Red());
  EXPECT_TRUE(rt->DrawnOnDevice());
  EXPECT_EQ(Pixels(*rt)[1], kRed);
  EXPECT_FALSE(rt->DrawnOnDevice());
  rt->MutablePixels()[1] = kBlue;
  RenderTexture* copy = MakeTarget(2, 1);
  Graphics::Blit(rt, copy);
  EXPECT_EQ(Pixels(*copy), (std::vector<Color32>{kRed, kBlue}));
}

// A plain blit between render textures copies what was drawn on the GPU, whether the two share
// size and format (a copy of memory) or not (a draw, scaled); a scissor left on by a partial frame
// does not cut the copy.
TEST_F(GraphicsTest, BlitBetweenRenderTexturesCopiesWhatWasDrawn) {
  using engine::RenderTextureFormat;
  const struct {
    const char* name;
    RenderTextureFormat from, to;
    int toWidth;
  } cases[] = {{"same size and format", RenderTextureFormat::ARGB32, RenderTextureFormat::ARGB32, 2},
               {"half floats", RenderTextureFormat::ARGBHalf, RenderTextureFormat::ARGBHalf, 2},
               {"8-bit into half floats", RenderTextureFormat::ARGB32, RenderTextureFormat::ARGBHalf, 2},
               {"twice as wide", RenderTextureFormat::ARGB32, RenderTextureFormat::ARGB32, 4}};
  for (const auto& c : cases) {
    auto* from = engine::AssetStore::Create<RenderTexture>(2, 1, 0, c.from);
    auto* to = engine::AssetStore::Create<RenderTexture>(c.toWidth, 1, 0, c.to);
    to->SetFilterMode(engine::FilterMode::Point);
    from->SetFilterMode(engine::FilterMode::Point);
    Graphics::Blit(MakeTexture(2, 1, {kRed, kBlue}), from);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    Graphics::Blit(from, to);
    std::vector<Color32> expected{kRed, kBlue};
    if (c.toWidth == 4) expected = {kRed, kRed, kBlue, kBlue};
    EXPECT_EQ(Pixels(*to), expected) << c.name;
    EXPECT_EQ(RenderTexture::Active(), to) << c.name;
  }
}

TEST_F(GraphicsTest, TheScreenIsNotATarget) {
  Graphics::Blit(MakeTexture(1, 1, {kRed}), nullptr);
  RenderTexture::SetActive(nullptr);
  GL::Clear(false, true, Color::Red());
  Graphics::DrawTexture(Rect(0, 0, 1, 1), MakeTexture(1, 1, {kRed}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

}  // namespace
