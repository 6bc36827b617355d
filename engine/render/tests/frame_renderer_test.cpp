#include "engine/render/frame_renderer.h"

#include <filesystem>
#include <functional>

#include "engine/core/file_io.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/tests/draw_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::SortingGroup;
using engine::SortingLayer;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using namespace render_test;

class FrameRendererTest : public DrawTest {
 protected:
  void TearDown() override {
    SortingLayer::Reset();
    DrawTest::TearDown();
  }
  // A picture drawn at a third of its size, 32 screen pixels wide at the left, shows `average`
  // all over.
  static void ExpectShrunkShows(Color32 average) {
    for (int x = 24; x < 40; x += 3) EXPECT_TRUE(Near(Pixel(x, 32), average, 24)) << "column " << x;
  }
};

// Two overlapping sprites, red created first; which one the centre shows.
TEST_F(FrameRendererTest, SortingLayerOrderAndGroupDecideWhichSpriteIsOnTop) {
  struct Case {
    const char* name;
    const char* redLayer;
    int redOrder;
    const char* greenLayer;
    int greenOrder;
    bool redInGroupOfOrder10;  // red's sorting group sorts at 10, red inside it at -100
    Color32 top;
  };
  const Case cases[] = {
      {"equal sorting keeps creation order", "Default", 0, "Default", 0, false, kGreen},
      {"higher order in layer is drawn later", "Default", 1, "Default", 0, false, kRed},
      {"lower order in layer is drawn earlier", "Default", -1, "Default", 0, false, kGreen},
      {"a later layer beats any order", "Front", -50, "Default", 50, false, kRed},
      {"an earlier layer loses to any order", "Back", 50, "Default", -50, false, kGreen},
      {"a group sorts by its own order", "Default", -100, "Default", 5, true, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    SpriteRenderer* red = AddSprite("Red", SolidSprite(kRed));
    SpriteRenderer* green = AddSprite("Green", SolidSprite(kGreen));
    red->SetSortingLayerName(c.redLayer);
    red->SetSortingOrder(c.redOrder);
    green->SetSortingLayerName(c.greenLayer);
    green->SetSortingOrder(c.greenOrder);
    if (c.redInGroupOfOrder10) {
      auto* group = GameObject::Create("Group")->AddComponent<SortingGroup>();
      group->SetSortingOrder(10);
      red->transform()->SetParent(group->transform());
    }
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), c.top));
    for (SpriteRenderer* r : {red, green}) GameObject::DestroyImmediate(r->gameObject());
    if (GameObject* group = GameObject::Find("Group")) GameObject::DestroyImmediate(group);
  }
}

TEST_F(FrameRendererTest, SpriteCoversItsBoxFromThePivotAndNothingElse) {
  // One unit square, pivot at its lower-left corner, placed at (-0.5, -0.25).
  AddSprite("Toy", SolidSprite(kWhite, 1.0f, Vector2(0, 0)), Vector3(-0.5f, -0.25f, 0));
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.45f, -0.2f), kWhite));
  EXPECT_TRUE(Near(PixelAt(0.45f, 0.7f), kWhite));
  EXPECT_TRUE(Near(PixelAt(-0.55f, 0.0f), kBlack));
  EXPECT_TRUE(Near(PixelAt(0.0f, -0.3f), kBlack));
  EXPECT_TRUE(Near(PixelAt(0.55f, 0.0f), kBlack));
  EXPECT_TRUE(Near(PixelAt(0.0f, 0.8f), kBlack));
}

TEST_F(FrameRendererTest, FlipMirrorsAboutThePivot) {
  // Left half red, right half green; pivot at the lower-left corner.
  auto* t = engine::AssetStore::Create<engine::Texture2D>(2, 1, engine::TextureFormat::RGBA32, false);
  t->SetPixels32(std::vector<Color32>{kRed, kGreen});
  t->SetFilterMode(engine::FilterMode::Point);
  t->Apply();
  auto* sprite = engine::Sprite::Create(t, engine::Rect(0, 0, 2, 1), Vector2(0, 0), 2.0f);
  SpriteRenderer* r = AddSprite("Toy", sprite);
  Draw();
  EXPECT_TRUE(Near(PixelAt(0.2f, 0.2f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.8f, 0.2f), kGreen));
  EXPECT_TRUE(Near(PixelAt(-0.2f, 0.2f), kBlack));

  r->SetFlipX(true);
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.2f, 0.2f), kRed));
  EXPECT_TRUE(Near(PixelAt(-0.8f, 0.2f), kGreen));
  EXPECT_TRUE(Near(PixelAt(0.2f, 0.2f), kBlack));

  r->SetFlipX(false);
  r->SetFlipY(true);
  Draw();
  EXPECT_TRUE(Near(PixelAt(0.2f, -0.2f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.2f, 0.2f), kBlack));
}

TEST_F(FrameRendererTest, ColourTintsAndAlphaBlendsOverWhatIsBehind) {
  camera->SetBackgroundColor(kBlue.ToColor());
  SpriteRenderer* r = AddSprite("Toy", SolidSprite(kWhite));
  r->SetColor(Color(1, 1, 0, 0.5f));
  Draw();
  EXPECT_TRUE(Near(PixelAt(0, 0), Color32(128, 128, 127, 255)));
  EXPECT_TRUE(Near(PixelAt(0.8f, 0.8f), kBlue));
}

TEST_F(FrameRendererTest, SlicedSpriteKeepsItsBordersAndStretchesItsMiddle) {
  // The framed sprite at 8 pixels per unit, drawn 2 units wide and 1 high.
  engine::Sprite* sprite = FramedSprite(8.0f);
  SpriteRenderer* r = AddSprite("Panel", sprite);
  r->SetDrawMode(engine::SpriteDrawMode::Sliced);
  r->SetSize(Vector2(2.0f, 1.0f));
  Draw();
  // Borders stay 2 pixels of 8 per unit: a quarter unit (8 screen pixels) wide.
  EXPECT_TRUE(Near(PixelAt(-0.9f, 0.0f), kRed));
  EXPECT_TRUE(Near(PixelAt(-0.7f, 0.0f), kGreen));
  EXPECT_TRUE(Near(PixelAt(0.7f, 0.0f), kGreen));
  EXPECT_TRUE(Near(PixelAt(0.9f, 0.0f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.0f, 0.4f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.0f, 0.1f), kGreen));
  EXPECT_TRUE(Near(PixelAt(-0.9f, -0.4f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.9f, 0.4f), kRed));
}

TEST_F(FrameRendererTest, CamerasDrawByDepthIntoTheirViewports) {
  AddSprite("Toy", SolidSprite(kWhite, 2.0f));
  engine::Camera* inset = MakeCamera("Inset", kRed);
  inset->SetRect(engine::Rect(0, 0, 0.5f, 0.5f));
  inset->SetCullingMask(0);  // sees nothing but its background
  inset->SetDepth(1);
  Draw();
  EXPECT_TRUE(Near(Pixel(10, 10), kRed));
  EXPECT_TRUE(Near(Pixel(50, 50), kWhite));

  // Drawn first, the main camera's clear covers the inset.
  inset->SetDepth(-1);
  Draw();
  EXPECT_TRUE(Near(Pixel(10, 10), kWhite));
}

TEST_F(FrameRendererTest, ClearFlagsNothingKeepsWhatWasThere) {
  camera->SetBackgroundColor(kGreen.ToColor());
  engine::Camera* second = MakeCamera("Second", kRed);
  second->SetDepth(1);
  second->SetClearFlags(engine::CameraClearFlags::Nothing);
  Draw();
  EXPECT_TRUE(Near(Pixel(32, 32), kGreen));
}

TEST_F(FrameRendererTest, CameraIntoRenderTextureIsReadBackIntoItsPixels) {
  auto* target = MakeTarget(16, 16);
  engine::Camera* photo = MakeCamera("Photo", kGreen);
  photo->SetTargetTexture(target);
  AddSprite("Toy", SolidSprite(kRed));  // half the view: the middle 8 x 8 pixels
  Draw();
  EXPECT_TRUE(Near(target->RawPixels()[8 * 16 + 8], kRed));
  EXPECT_TRUE(Near(target->RawPixels()[1 * 16 + 1], kGreen));

  // As the painting code reads it: through the active render texture.
  auto* copy = engine::AssetStore::Create<engine::Texture2D>(16, 16, engine::TextureFormat::RGBA32, false);
  engine::RenderTexture::SetActive(target);
  copy->ReadPixels(engine::Rect(0, 0, 16, 16), 0, 0);
  engine::RenderTexture::SetActive(nullptr);
  EXPECT_TRUE(Near(Color32(copy->GetPixel(8, 8)), kRed));
  EXPECT_TRUE(Near(Color32(copy->GetPixel(15, 0)), kGreen));
}

TEST_F(FrameRendererTest, SpritesThatShareTextureAndMaterialAreOneDrawCall) {
  engine::Sprite* a = SolidSprite(kWhite, 0.25f);
  engine::Sprite* b = SolidSprite(kGreen, 0.25f);
  std::vector<SpriteRenderer*> as, bs;
  for (int i = 0; i < 3; ++i) {
    as.push_back(AddSprite("A", a, Vector3(-0.9f + 0.3f * i, 0.5f, 0)));
    bs.push_back(AddSprite("B", b, Vector3(-0.9f + 0.3f * i, -0.5f, 0)));
  }
  // The whole frame each time, not just where it changed.
  auto drawWhole = [] {
    engine::FrameRenderer::Invalidate();
    return Draw();
  };
  // Equal sorting keeps the creation order: a, b, a, b, a, b.
  EXPECT_EQ(drawWhole().drawCalls, 6);
  for (SpriteRenderer* r : bs) r->SetSortingOrder(1);
  EXPECT_EQ(drawWhole().drawCalls, 2);
  // Colours and positions differ within a batch.
  as[1]->SetColor(Color(0, 0, 1, 1));
  EXPECT_EQ(drawWhole().drawCalls, 2);
  EXPECT_TRUE(Near(PixelAt(-0.6f, 0.5f), kBlue));
  EXPECT_TRUE(Near(PixelAt(-0.9f, 0.5f), kWhite));
}

TEST_F(FrameRendererTest, ChangedTexturePixelsAreUploadedAgain) {
  engine::Sprite* sprite = SolidSprite(kRed);
  AddSprite("Toy", sprite);
  Draw();
  EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
  sprite->texture()->SetPixels32(std::vector<Color32>(64, kGreen));
  sprite->texture()->Apply();
  Draw();
  EXPECT_TRUE(Near(PixelAt(0, 0), kGreen));
}

TEST_F(FrameRendererTest, MeshRendererDrawsEachSubmeshWithItsMaterial) {
  // Two triangles side by side, one submesh each: the left one red, the right one blue.
  auto* mesh = engine::AssetStore::Create<engine::Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {0, -1, 0}, {-1, 1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 1, 0}});
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles({0, 2, 1}, 0);
  mesh->SetTriangles({3, 5, 4}, 1);
  auto* go = GameObject::Create("Mesh");
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  engine::Shader* flat = engine::Shader::Register("Unlit/Color", nullptr);
  auto* red = engine::AssetStore::Create<engine::Material>(flat);
  red->SetColor(Color(1, 0, 0, 1));
  auto* blue = engine::AssetStore::Create<engine::Material>(flat);
  blue->SetColor(Color(0, 0, 1, 1));
  renderer->SetSharedMaterials({red, blue});
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.8f, -0.5f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.8f, -0.5f), kBlue));
  EXPECT_TRUE(Near(PixelAt(-0.2f, 0.8f), kBlack));  // outside both triangles
}

TEST_F(FrameRendererTest, CullingMaskHidesOtherLayers) {
  SpriteRenderer* r = AddSprite("Toy", SolidSprite(kRed));
  r->gameObject()->SetLayer(5);
  camera->SetCullingMask(~(1 << 5));
  Draw();
  EXPECT_TRUE(Near(PixelAt(0, 0), kBlack));
  camera->SetCullingMask(1 << 5);
  Draw();
  EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
}

TEST_F(FrameRendererTest, ScreenshotIsWhatTheMainCameraShows) {
  camera->SetRect(engine::Rect(0.5f, 0, 0.5f, 1));
  camera->SetBackgroundColor(kBlue.ToColor());
  Draw();
  std::filesystem::path file = host.Root() / "shot.png";
  ASSERT_TRUE(engine::FrameRenderer::WriteScreenshot(file.string()));
  std::optional<std::string> bytes = engine::ReadFile(file);
  ASSERT_TRUE(bytes);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, kScreen / 2);
  EXPECT_EQ(image->height, kScreen);
  EXPECT_TRUE(Near(image->pixels[0], kBlue));
}

TEST_F(FrameRendererTest, ScreenshotFailsWhereNoFileCanBeWritten) {
  Draw();
  std::filesystem::create_directories(host.Root() / "taken");
  EXPECT_FALSE(engine::FrameRenderer::WriteScreenshot((host.Root() / "taken").string()));
}

}  // namespace

namespace {

// A square picture's pixels in columns a pixel wide, the colours taking turns.
std::vector<Color32> Columns(int side, const std::vector<Color32>& colours) {
  std::vector<Color32> pixels;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels.push_back(colours[static_cast<size_t>(x) % colours.size()]);
  return pixels;
}

void SetColumns(engine::Texture2D& texture, const std::vector<Color32>& colours) {
  texture.SetPixels32(Columns(texture.Width(), colours));
  texture.Apply();
}

// A picture of `side` pixels, each column `colours[x % count]`; smooth filtering, with mip levels.
engine::Sprite* StripedSprite(int side, std::vector<Color32> colours, float pixelsPerUnit) {
  auto* t = engine::AssetStore::Create<engine::Texture2D>(side, side);
  SetColumns(*t, colours);
  return engine::Sprite::Create(t, engine::Rect(0, 0, static_cast<float>(side), static_cast<float>(side)),
                                Vector2(0.5f, 0.5f), pixelsPerUnit);
}

}  // namespace

// Only a picture that hides what is behind it skips blending; whatever lets the background show
// through is blended over it.
TEST_F(FrameRendererTest, OpaquePicturesAreDrawnWithoutBlendingAndTheRestBlended) {
  struct Case {
    const char* what;
    Color32 pixel;
    float alpha;  // the renderer's colour
    bool opaque;
  };
  const Case cases[] = {
      {"an opaque picture", kRed, 1.0f, true},
      {"a picture with clear pixels", Color32(255, 0, 0, 128), 1.0f, false},
      {"an opaque picture faded by its colour", kRed, 0.5f, false},
  };
  for (const Case& c : cases) {
    SpriteRenderer* r = AddSprite("Toy", SolidSprite(c.pixel));
    r->SetColor(Color(1, 1, 1, c.alpha));
    const engine::FrameStats stats = Draw();
    EXPECT_EQ(stats.opaqueItems, c.opaque ? 1 : 0) << c.what;
    // Over the black background either way the picture shows as it would blended.
    const float shown = c.pixel.a / 255.0f * c.alpha;
    EXPECT_TRUE(Near(PixelAt(0, 0), Color32(static_cast<uint8_t>(255 * shown), 0, 0, 255), 4)) << c.what;
    GameObject::DestroyImmediate(r->gameObject());
  }
}

TEST_F(FrameRendererTest, AnOpaquePictureOverAnotherHidesItAndATranslucentOneOnTopStillBlends) {
  AddSprite("Back", SolidSprite(kGreen, 2.0f));
  SpriteRenderer* front = AddSprite("Front", SolidSprite(kRed));
  front->SetSortingOrder(1);
  SpriteRenderer* glass = AddSprite("Glass", SolidSprite(Color32(0, 0, 255, 128), 0.5f));
  glass->SetSortingOrder(2);
  const engine::FrameStats stats = Draw();
  EXPECT_EQ(stats.opaqueItems, 2);
  EXPECT_TRUE(Near(PixelAt(0.4f, 0.4f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.8f, 0.8f), kGreen));
  EXPECT_TRUE(Near(PixelAt(0, 0), Color32(127, 0, 128, 255), 4));
}

// A picture drawn at a quarter of its pixels shows the average of the pixels it shrinks, not a
// pattern of whichever pixels the samples happen to hit; one drawn larger is smoothed between its
// pixels.
TEST_F(FrameRendererTest, ScaledPicturesAreSampledSmoothly) {
  // Black and white columns a pixel wide, 96 pixels on 1 unit (32 screen pixels): each screen
  // pixel's centre falls on the centre of one column, black or white, unless smaller levels serve.
  AddSprite("Shrunk", StripedSprite(96, {kBlack, kWhite}, 96.0f), Vector3(-0.5f, 0, 0));
  // Two columns, black and white, stretched over 1 unit.
  AddSprite("Grown", StripedSprite(2, {kBlack, kWhite}, 2.0f), Vector3(0.5f, 0, 0));
  Draw();
  for (int x = 2; x < 30; ++x) {
    const Color32 p = Pixel(x, 32);
    EXPECT_NEAR(p.r, 128, 24) << "shrunk, column " << x;
  }
  int between = 0;
  for (int x = 34; x < 62; ++x) {
    const Color32 p = Pixel(x, 32);
    if (p.r > 20 && p.r < 235) ++between;
  }
  EXPECT_GE(between, 8);  // a ramp from black to white, not two flat halves
}

// The smaller levels follow the picture's pixels: a shrunk picture of odd size, first red and blue
// columns, then green and white ones, shows the average of what it holds each time.
TEST_F(FrameRendererTest, AShrunkPictureShowsTheAverageOfItsNewPixels) {
  engine::Sprite* sprite = StripedSprite(95, {kRed, kBlue}, 95.0f);
  AddSprite("Shrunk", sprite);
  const struct {
    std::vector<Color32> columns;
    Color32 average;
  } steps[] = {{{kRed, kBlue}, Color32(128, 0, 128, 255)}, {{kGreen, kWhite}, Color32(128, 255, 128, 255)}};
  for (const auto& step : steps) {
    SetColumns(*sprite->texture(), step.columns);
    Draw();
    ExpectShrunkShows(step.average);
  }
}

// A picture given smaller levels at its size after it was drawn without them gets them too.
TEST_F(FrameRendererTest, APictureGivenSmallerLevelsLaterShowsTheirAverage) {
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(96, 96, engine::TextureFormat::RGBA32, false);
  AddSprite("Shrunk", engine::Sprite::Create(texture, engine::Rect(0, 0, 96, 96), Vector2(0.5f, 0.5f), 96.0f));
  Draw();
  ASSERT_TRUE(texture->Reinitialize(96, 96, engine::TextureFormat::RGBA32, true));
  SetColumns(*texture, {kRed, kBlue});
  Draw();
  ExpectShrunkShows(Color32(128, 0, 128, 255));
}

TEST_F(FrameRendererTest, CamerasTakingTurnsOnTheScreenAndOnRenderTexturesDrawRight) {
  engine::Camera* photo = MakeCamera("Photo", kGreen);
  photo->SetTargetTexture(MakeTarget(16, 16));
  photo->SetDepth(-1);
  engine::Camera* over = MakeCamera("Over", kBlack);
  over->SetDepth(1);
  over->SetClearFlags(engine::CameraClearFlags::Nothing);
  engine::Camera* last = MakeCamera("Last", kGreen);
  last->SetDepth(2);
  last->SetTargetTexture(MakeTarget(16, 16));
  AddSprite("Toy", SolidSprite(kRed));
  for (int frame = 0; frame < 3; ++frame) {
    // A picture replaced by another of a new size: its framebuffer goes, a new one is made.
    engine::RenderTexture* old = photo->TargetTexture();
    photo->SetTargetTexture(MakeTarget(16 << frame, 16 << frame));
    engine::Object::DestroyImmediate(old);
    Draw();
    const int side = 16 << frame;
    engine::RenderTexture* target = photo->TargetTexture();
    EXPECT_TRUE(Near(target->RawPixels()[static_cast<size_t>(side / 2) * side + side / 2], kRed)) << frame;
    EXPECT_TRUE(Near(target->RawPixels()[static_cast<size_t>(1) * side + 1], kGreen)) << frame;
    EXPECT_TRUE(Near(last->TargetTexture()->RawPixels()[8 * 16 + 8], kRed)) << frame;
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed)) << frame;
    EXPECT_TRUE(Near(PixelAt(0.9f, 0.9f), kBlack)) << frame;
  }
}

// The idle page: a frame that would draw just what the screen shows is not drawn again, and any
// change to what it would draw draws it.
TEST_F(FrameRendererTest, AFrameEqualToTheOneShownIsNotDrawnAgain) {
  engine::Sprite* sprite = SolidSprite(kRed);
  SpriteRenderer* toy = AddSprite("Toy", sprite);
  const engine::FrameStats first = Draw();
  EXPECT_TRUE(first.redrawn);
  const engine::FrameStats again = Draw();
  EXPECT_FALSE(again.redrawn);
  EXPECT_EQ(again.drawCalls, first.drawCalls);  // the counts of the frame on show
  EXPECT_TRUE(Near(PixelAt(0, 0), kRed));

  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"a move", [&] { toy->transform()->SetPosition(Vector3(0.1f, 0, 0)); }},
      {"a tint", [&] { toy->SetColor(Color(0, 1, 0, 1)); }},
      {"new pixels", [&] {
         sprite->texture()->SetPixels32(std::vector<Color32>(64, kBlue));
         sprite->texture()->Apply();
       }},
      {"the background", [&] { camera->SetBackgroundColor(kWhite.ToColor()); }},
      {"the screen's size", [&] { engine::Screen::SetResolution(kScreen, kScreen / 2); }},
      {"a lost screen", [] { engine::FrameRenderer::Invalidate(); }},
  };
  for (const Case& c : cases) {
    c.apply();
    EXPECT_TRUE(Draw().redrawn) << c.change;
    EXPECT_FALSE(Draw().redrawn) << c.change;
  }
  engine::Screen::SetResolution(kScreen, kScreen);
  Draw();
  EXPECT_TRUE(Near(PixelAt(0.1f, 0), kBlack));  // blue pixels tinted green
  EXPECT_TRUE(Near(PixelAt(0.9f, 0.9f), kWhite));
}

TEST_F(FrameRendererTest, FramesWithARenderTextureAreAlwaysDrawn) {
  engine::Camera* photo = MakeCamera("Photo", kGreen);
  photo->SetTargetTexture(MakeTarget(16, 16));
  AddSprite("Toy", SolidSprite(kRed));
  EXPECT_TRUE(Draw().redrawn);
  EXPECT_TRUE(Draw().redrawn);
}

// A render texture painted between frames (a canvas) shows its new pixels on the very next frame,
// however it was painted: the frame showing it is never taken for the one on show.
TEST_F(FrameRendererTest, ARenderTexturePaintedSinceTheLastFrameIsDrawnAgain) {
  struct Case {
    const char* how;
    std::function<void(engine::RenderTexture*, engine::Texture2D*)> paint;
  };
  const Case cases[] = {
      {"a blit", [](engine::RenderTexture* rt, engine::Texture2D* paint) { engine::Graphics::Blit(paint, rt); }},
      {"a drawn texture",
       [](engine::RenderTexture* rt, engine::Texture2D* paint) {
         engine::RenderTexture::SetActive(rt);
         engine::GL::PushMatrix();
         engine::GL::LoadPixelMatrix(0, 8, 8, 0);
         engine::Graphics::DrawTexture(engine::Rect(0, 0, 8, 8), paint);
         engine::GL::PopMatrix();
         engine::RenderTexture::SetActive(nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    engine::RenderTexture* canvas = MakeTarget(8, 8);
    engine::Graphics::Blit(MakeTexture(1, 1, {kBlue}), canvas);
    SpriteRenderer* shown = AddSprite("Canvas", SolidSprite(kRed));
    engine::MaterialPropertyBlock block;
    block.SetTexture("_MainTex", canvas);
    shown->SetPropertyBlock(block);
    EXPECT_TRUE(Draw().redrawn);
    EXPECT_TRUE(Near(PixelAt(0, 0), kBlue));

    c.paint(canvas, MakeTexture(1, 1, {kGreen}));
    EXPECT_TRUE(Draw().redrawn);
    EXPECT_TRUE(Near(PixelAt(0, 0), kGreen));
    GameObject::DestroyImmediate(shown->gameObject());
  }
}
