// A frame that differs from the one on show in a few pieces is drawn again only where they were
// and are, and shows exactly the pixels of a whole redraw.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/render/egl_offscreen_context.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics_context.h"
#include "engine/render/render_device.h"
#include "engine/render/graphics.h"
#include "engine/render/material_property_block.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer_feature.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/tests/draw_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::FrameRenderer;
using engine::FrameStats;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;
using namespace render_test;

constexpr Color32 kSky{90, 160, 220, 255};
constexpr Color32 kSnow{240, 244, 250, 255};
constexpr Color32 kSeeThroughRed{255, 0, 0, 128};
constexpr Color32 kSeeThroughGreen{0, 255, 0, 96};

class PartialRedrawTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    camera->SetBackgroundColor(kSky.ToColor());
  }

  // A small village: snow over the lower half, two see-through panes overlapping in the upper
  // left, a toy on the snow, a doll turned a little and sampled linearly, and a picture shown
  // only inside a mask, in the upper right.
  void BuildVillage() {
    snow = Add("Snow", SolidSprite(kSnow, 2.0f), Vector3(0, -1.0f, 0));
    paneA = Add("Pane A", SolidSprite(kSeeThroughRed, 0.5f), Vector3(-0.6f, 0.5f, 0));
    Add("Pane B", SolidSprite(kSeeThroughGreen, 0.5f), Vector3(-0.4f, 0.4f, 0));
    toy = Add("Toy", SolidSprite(kBlue, 0.25f), Vector3(0.1f, -0.5f, 0));
    engine::Sprite* smooth = SolidSprite(kRed, 0.25f);
    smooth->texture()->SetFilterMode(engine::FilterMode::Bilinear);
    doll = Add("Doll", smooth, Vector3(-0.52f, -0.33f, 0));
    doll->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));

    auto* half = engine::AssetStore::Create<engine::Texture2D>(2, 1, engine::TextureFormat::RGBA32, false);
    half->SetPixels32(std::vector<Color32>{kWhite, kClear});
    half->SetFilterMode(engine::FilterMode::Point);
    half->Apply();
    auto* go = GameObject::Create("Mask");
    built.push_back(go);
    go->transform()->SetPosition(Vector3(0.5f, 0.5f, 0));
    mask = go->AddComponent<engine::SpriteMask>();
    mask->SetSprite(engine::Sprite::Create(half, engine::Rect(0, 0, 2, 1), engine::Vector2(0.5f, 0.5f), 4.0f));
    masked = Add("Window", SolidSprite(kGreen, 0.5f), Vector3(0.5f, 0.5f, 0));
    masked->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
  }

  // Takes the village and anything added to it away again.
  void ClearVillage() {
    for (GameObject* go : built) GameObject::DestroyImmediate(go);
    built.clear();
  }

  static std::vector<Color32> Screen() { return FrameRenderer::ReadScreenPixels(0, 0, kScreen, kScreen); }

  // What a whole redraw of the same scene shows.
  static std::vector<Color32> WholeRedraw() {
    FrameRenderer::Invalidate();
    EXPECT_TRUE(Draw().wholeRedrawn);
    return Screen();
  }

  static int Area(const FrameStats& stats) { return stats.redrawnArea.width * stats.redrawnArea.height; }
  static void ExpectDrawnInPartAsAWholeRedraw(const FrameStats& partial);
  static ::testing::AssertionResult ShowsAWholeRedraw();

  struct Change {
    const char* name;
    std::function<void(PartialRedrawTest&)> apply;
  };
  // The village drawn, changed, and drawn again.
  FrameStats DrawnAfter(const Change& change) {
    BuildVillage();
    Draw();
    change.apply(*this);
    return Draw();
  }

 public:
  SpriteRenderer* Add(std::string_view name, engine::Sprite* sprite, Vector3 at) {
    SpriteRenderer* r = AddSprite(name, sprite, at);
    built.push_back(r->gameObject());
    return r;
  }
  // Two rows: the lower opaque in `below`, the upper clear.
  static engine::Texture2D* LowerHalf(Color32 below) {
    engine::Texture2D* t = MakeTexture(1, 2, {below, kClear});
    t->SetFilterMode(engine::FilterMode::Point);
    return t;
  }
  using DrawTest::MakeCamera;
  using DrawTest::SolidSprite;
  engine::Camera* Camera() const { return camera; }
  std::vector<GameObject*> built;
  SpriteRenderer* snow = nullptr;
  SpriteRenderer* paneA = nullptr;
  SpriteRenderer* toy = nullptr;
  SpriteRenderer* doll = nullptr;
  SpriteRenderer* masked = nullptr;
  engine::SpriteMask* mask = nullptr;
};

// The first differing pixel, for the failure message.
::testing::AssertionResult SamePixels(const std::vector<Color32>& actual, const std::vector<Color32>& expected) {
  if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (size_t i = 0; i < actual.size(); ++i)
    if (!(actual[i] == expected[i]))
      return ::testing::AssertionFailure()
             << "pixel (" << i % kScreen << ", " << i / kScreen << ") is " << Near(actual[i], expected[i], 0).message();
  return ::testing::AssertionSuccess();
}

// The screen shows what a whole redraw of the same scene shows (read before that redraw).
::testing::AssertionResult PartialRedrawTest::ShowsAWholeRedraw() {
  const std::vector<Color32> shown = Screen();
  return SamePixels(shown, WholeRedraw());
}

// A frame drawn again in a part of the screen only, that shows what a whole redraw shows.
void PartialRedrawTest::ExpectDrawnInPartAsAWholeRedraw(const FrameStats& partial) {
  EXPECT_TRUE(partial.redrawn);
  EXPECT_FALSE(partial.wholeRedrawn);
  EXPECT_GT(Area(partial), 0);
  EXPECT_LT(Area(partial), kScreen * kScreen / 2);
  EXPECT_TRUE(ShowsAWholeRedraw());
}

TEST_F(PartialRedrawTest, AChangedPieceIsDrawnAgainInItsAreaWithThePixelsOfAWholeRedraw) {
  const Change cases[] = {
      {"a toy moved", [](PartialRedrawTest& t) { t.toy->transform()->SetPosition(Vector3(0.3f, -0.6f, 0)); }},
      {"a toy moved under the panes", [](PartialRedrawTest& t) {
         t.toy->transform()->SetPosition(Vector3(-0.5f, 0.45f, 0));
         t.toy->SetSortingOrder(-1);
       }},
      {"a toy moved over the panes",
       [](PartialRedrawTest& t) { t.toy->transform()->SetPosition(Vector3(-0.5f, 0.45f, 0)); }},
      {"a turned doll moved by a fraction of a pixel", [](PartialRedrawTest& t) {
         t.doll->transform()->SetPosition(Vector3(-0.507f, -0.318f, 0));
         t.doll->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 34));
       }},
      {"a toy tinted see-through", [](PartialRedrawTest& t) { t.toy->SetColor(Color(1, 1, 1, 0.4f)); }},
      {"a pane taken away", [](PartialRedrawTest& t) { t.paneA->gameObject()->SetActive(false); }},
      {"a new toy", [](PartialRedrawTest& t) { t.Add("New", t.SolidSprite(kWhite, 0.25f), Vector3(0.6f, -0.3f, 0)); }},
      {"the mask moved", [](PartialRedrawTest& t) { t.mask->transform()->SetPosition(Vector3(0.55f, 0.45f, 0)); }},
      {"the masked picture moved", [](PartialRedrawTest& t) {
         t.masked->transform()->SetPosition(Vector3(0.45f, 0.5f, 0));
       }},
  };
  for (const Change& c : cases) {
    SCOPED_TRACE(c.name);
    const FrameStats partial = DrawnAfter(c);
    ExpectDrawnInPartAsAWholeRedraw(partial);
    ClearVillage();
  }
}

// Changes far apart are drawn again each in its own area, not in the box around both.
TEST_F(PartialRedrawTest, ChangesApartAreDrawnAgainInAreasOfTheirOwn) {
  BuildVillage();
  Draw();
  toy->transform()->SetPosition(Vector3(0.1f, -0.45f, 0));
  masked->SetColor(Color(1, 1, 1, 0.5f));
  const FrameStats stats = Draw();
  EXPECT_FALSE(stats.wholeRedrawn);
  EXPECT_GT(stats.redrawnPixels, 0);
  EXPECT_LT(stats.redrawnPixels * 2, Area(stats));
  EXPECT_TRUE(ShowsAWholeRedraw());
}

// More small changes than areas a frame keeps: the nearest are joined, not all into one box.
TEST_F(PartialRedrawTest, ManySmallChangesApartStaySmall) {
  BuildVillage();
  std::vector<SpriteRenderer*> lamps;
  for (int i = 0; i < 6; ++i) {
    const float x = -0.8f + 0.32f * static_cast<float>(i), y = i % 2 ? 0.8f : -0.8f;
    lamps.push_back(Add("Lamp", SolidSprite(kWhite, 0.125f), Vector3(x, y, 0)));
  }
  Draw();
  for (SpriteRenderer* lamp : lamps) lamp->SetColor(Color(1, 1, 0, 1));
  const FrameStats stats = Draw();
  EXPECT_FALSE(stats.wholeRedrawn);
  EXPECT_GT(stats.redrawnPixels, 0);
  EXPECT_LT(stats.redrawnPixels * 4, Area(stats));
  EXPECT_TRUE(ShowsAWholeRedraw());
}

// Pieces beyond the screen draw no pixel: however many of them change, come or go, the frame on show
// stays, and one that comes onto the screen is drawn in its own area.
TEST_F(PartialRedrawTest, PiecesOutsideTheScreenAreNotDrawnNorCompared) {
  BuildVillage();
  std::vector<SpriteRenderer*> beyond;
  for (int i = 0; i < 300; ++i)
    beyond.push_back(Add("Beyond", SolidSprite(kWhite, 0.125f), Vector3(3.0f + 0.01f * static_cast<float>(i), 0, 0)));
  Draw();
  for (SpriteRenderer* r : beyond) r->transform()->SetPosition(r->transform()->Position() + Vector3(0, 0.05f, 0));
  beyond.back()->gameObject()->SetActive(false);
  EXPECT_FALSE(Draw().redrawn);

  beyond.front()->transform()->SetPosition(Vector3(0.6f, -0.3f, 0));
  const FrameStats stats = Draw();
  ExpectDrawnInPartAsAWholeRedraw(stats);
}

TEST_F(PartialRedrawTest, AVanishedPieceLeavesTheBackgroundWhereItWas) {
  BuildVillage();
  Draw();
  EXPECT_TRUE(Near(PixelAt(0.1f, -0.5f), kBlue));
  EXPECT_TRUE(Near(PixelAt(0.1f, 0.5f), kSky));
  toy->transform()->SetPosition(Vector3(0.1f, 0.5f, 0));
  Draw();
  toy->SetEnabled(false);
  const FrameStats stats = Draw();
  EXPECT_FALSE(stats.wholeRedrawn);
  EXPECT_TRUE(Near(PixelAt(0.1f, 0.5f), kSky, 0));
  EXPECT_TRUE(Near(PixelAt(0.1f, -0.5f), kSnow, 0));
  // Only the toy's area: the panes and the snow were not drawn again away from it.
  EXPECT_LE(stats.redrawnArea.width, 8 + 2 * 3);
  EXPECT_LE(stats.redrawnArea.height, 8 + 2 * 3);
}

// A change inside the panes' overlap draws both panes again over it, in their order: the colour
// there is the two blends over the sky, not one pane blended twice or over a stale pixel.
TEST_F(PartialRedrawTest, OverlappingSeeThroughPiecesBlendAsInAWholeRedraw) {
  BuildVillage();
  toy->transform()->SetPosition(Vector3(-0.5f, 0.45f, 0));
  toy->SetSortingOrder(-1);
  Draw();
  const Color32 overToy = PixelAt(-0.5f, 0.45f);
  for (int frame = 0; frame < 3; ++frame) {
    toy->SetEnabled(frame % 2 == 1);
    const FrameStats stats = Draw();
    EXPECT_FALSE(stats.wholeRedrawn);
  }
  // The toy is hidden: sky, then red at 128, then green at 96.
  auto blend = [](int under, int over, int alpha) { return (over * alpha + under * (255 - alpha)) / 255; };
  const Color32 expected(static_cast<uint8_t>(blend(blend(kSky.r, 255, 128), 0, 96)),
                         static_cast<uint8_t>(blend(blend(kSky.g, 0, 128), 255, 96)),
                         static_cast<uint8_t>(blend(blend(kSky.b, 0, 128), 0, 96)), 255);
  const Color32 hidden = PixelAt(-0.5f, 0.45f);
  EXPECT_TRUE(Near(hidden, expected));
  EXPECT_FALSE(hidden == overToy);
  EXPECT_TRUE(ShowsAWholeRedraw());
}

// A render texture on show (a painting's canvas) is followed by its draws on the GPU: left alone
// it is not drawn again, painted it is drawn again where it shows.
TEST_F(PartialRedrawTest, ARenderTextureOnShowIsDrawnAgainOnlyWhenPainted) {
  BuildVillage();
  engine::RenderTexture* canvas = MakeTarget(8, 8);
  engine::Graphics::Blit(MakeTexture(1, 1, {kBlue}), canvas);
  SpriteRenderer* board = Add("Board", SolidSprite(kRed, 0.25f), Vector3(0.5f, -0.5f, 0));
  engine::MaterialPropertyBlock block;
  block.SetTexture("_MainTex", canvas);
  board->SetPropertyBlock(block);
  Draw();
  EXPECT_FALSE(Draw().redrawn);
  engine::Graphics::Blit(MakeTexture(1, 1, {kGreen}), canvas);
  const FrameStats stats = Draw();
  EXPECT_TRUE(stats.redrawn);
  EXPECT_FALSE(stats.wholeRedrawn);
  EXPECT_TRUE(Near(PixelAt(0.5f, -0.5f), kGreen));
  EXPECT_TRUE(ShowsAWholeRedraw());
}

TEST_F(PartialRedrawTest, AChangeOfTheScreenOrTheCamerasRedrawsWhole) {
  const Change cases[] = {
      {"a resize", [](PartialRedrawTest&) { engine::Screen::SetResolution(kScreen, kScreen + 8); }},
      {"the camera moved",
       [](PartialRedrawTest& t) { t.Camera()->transform()->SetPosition(Vector3(0.05f, 0, -10)); }},
      {"the camera zoomed", [](PartialRedrawTest& t) { t.Camera()->SetOrthographicSize(1.1f); }},
      {"the background", [](PartialRedrawTest& t) { t.Camera()->SetBackgroundColor(kWhite.ToColor()); }},
      {"a second camera", [](PartialRedrawTest& t) {
         engine::Camera* inset = t.MakeCamera("Inset", kBlack);
         t.built.push_back(inset->gameObject());
         inset->SetDepth(1);
         inset->SetRect(engine::Rect(0.75f, 0.75f, 0.25f, 0.25f));
       }},
      {"a lost screen", [](PartialRedrawTest&) { FrameRenderer::Invalidate(); }},
      {"most of the screen changed",
       [](PartialRedrawTest& t) { t.snow->transform()->SetPosition(Vector3(0, 0.5f, 0)); }},
  };
  for (const Change& c : cases) {
    SCOPED_TRACE(c.name);
    const FrameStats stats = DrawnAfter(c);
    EXPECT_TRUE(stats.redrawn);
    EXPECT_TRUE(stats.wholeRedrawn);
    EXPECT_EQ(stats.redrawnArea.width, engine::Screen::Width());
    EXPECT_EQ(stats.redrawnArea.height, engine::Screen::Height());
    EXPECT_FALSE(Draw().redrawn);
    engine::Screen::SetResolution(kScreen, kScreen);
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    camera->SetOrthographicSize(1.0f);
    camera->SetBackgroundColor(kSky.ToColor());
    ClearVillage();
  }
}

// A camera's canvases are queued apart from its renderers and drawn after them; the overlay
// canvases come last. A change in either, or under them, is drawn again in its area with every
// canvas piece over it.
class CanvasPartialRedrawTest : public PartialRedrawTest {
 protected:
  void SetUp() override {
    PartialRedrawTest::SetUp();
    engine::Canvas::SetScreenSizeSource([] { return engine::Vector2(kScreen, kScreen); });
  }
  void TearDown() override {
    engine::Canvas::ResetScreenSizeSource();
    PartialRedrawTest::TearDown();
  }

 public:
  // A canvas through the main camera, or over the whole screen.
  GameObject* AddCanvas(std::string_view name, bool throughCamera) {
    auto* go = GameObject::Create(name);
    built.push_back(go);
    go->AddComponent<engine::RectTransform>();
    auto* c = go->AddComponent<engine::Canvas>();
    if (throughCamera) {
      c->renderMode = engine::RenderMode::ScreenSpaceCamera;
      c->worldCamera = camera;
      c->planeDistance = 5;
    }
    return go;
  }
  // An image `size` screen pixels square, centred `offset` pixels from the canvas's centre.
  static engine::Image* AddImage(GameObject* canvas, Color color, float size, engine::Vector2 offset) {
    auto* go = GameObject::Create("Image", canvas->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(engine::Vector2(size, size));
    rt->SetAnchoredPosition(offset);
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    return image;
  }
  // The village under a see-through badge through the camera, and a button over the screen.
  void BuildCanvases() {
    BuildVillage();
    badge = AddImage(AddCanvas("Camera Canvas", true), Color(1, 1, 0, 0.5f), 12, engine::Vector2(3, -16));
    button = AddImage(AddCanvas("Overlay Canvas", false), Color(1, 1, 1, 0.75f), 10, engine::Vector2(-20, 20));
  }
  FrameStats Step() {
    host.Step();
    return Draw();
  }
  engine::Image* badge = nullptr;
  engine::Image* button = nullptr;
};

TEST_F(CanvasPartialRedrawTest, ACanvasChangeOrOneUnderItIsDrawnAgainWithThePixelsOfAWholeRedraw) {
  const Change cases[] = {
      {"the camera canvas's badge moved",
       [](PartialRedrawTest& t) {
         static_cast<CanvasPartialRedrawTest&>(t).badge->rectTransform()->SetAnchoredPosition(engine::Vector2(6, -12));
       }},
      {"the badge tinted",
       [](PartialRedrawTest& t) { static_cast<CanvasPartialRedrawTest&>(t).badge->color = Color(0, 1, 1, 0.3f); }},
      {"the toy under the badge moved",
       [](PartialRedrawTest& t) { t.toy->transform()->SetPosition(Vector3(0.15f, -0.45f, 0)); }},
      {"the overlay's button moved",
       [](PartialRedrawTest& t) {
         static_cast<CanvasPartialRedrawTest&>(t).button->rectTransform()->SetAnchoredPosition(engine::Vector2(-18, 16));
       }},
      {"the pane under the button taken away",
       [](PartialRedrawTest& t) { t.paneA->gameObject()->SetActive(false); }},
  };
  for (const Change& c : cases) {
    SCOPED_TRACE(c.name);
    BuildCanvases();
    Step();
    EXPECT_FALSE(Step().redrawn);
    c.apply(*this);
    const FrameStats partial = Step();
    ExpectDrawnInPartAsAWholeRedraw(partial);
    ClearVillage();
  }
}

// A pass that lays a picture over the camera's view: its pixels come from outside the queues.
class PictureOverView final : public engine::RendererFeature {
 public:
  bool WantsPass(const engine::RenderPassContext&) const override { return on; }
  void Execute(engine::RenderPassContext& context) override {
    context.BlitToCamera(picture, nullptr);
    ++runs;
  }
  bool on = true;
  engine::Texture2D* picture = nullptr;
  int runs = 0;
};

// A renderer feature's pass draws through textures the queues cannot follow: while one runs, every
// frame is drawn whole; once none does, frames are compared again.
TEST_F(PartialRedrawTest, AFrameWithARendererFeaturesPassIsDrawnWholeEveryTime) {
  BuildVillage();
  PictureOverView feature;
  feature.picture = LowerHalf(kRed);
  FrameRenderer::AddRendererFeature(&feature);
  for (int frame = 0; frame < 3; ++frame) {
    const FrameStats stats = Draw();
    EXPECT_TRUE(stats.redrawn);
    EXPECT_TRUE(stats.wholeRedrawn);
  }
  EXPECT_EQ(feature.runs, 3);
  EXPECT_TRUE(Near(PixelAt(0.1f, -0.5f), kRed, 0));
  EXPECT_TRUE(Near(PixelAt(0.1f, 0.5f), kSky, 0));
  // Its picture changes with nothing queued changing, and shows.
  feature.picture->SetPixels32(std::vector<Color32>{kGreen, kClear});
  feature.picture->Apply();
  EXPECT_TRUE(Draw().wholeRedrawn);
  EXPECT_TRUE(Near(PixelAt(0.1f, -0.5f), kGreen, 0));
  // Without work for it, the frame after is drawn whole once, then only where it changes.
  feature.on = false;
  EXPECT_TRUE(Draw().wholeRedrawn);
  EXPECT_TRUE(Near(PixelAt(0.1f, -0.5f), kBlue, 0));
  EXPECT_FALSE(Draw().redrawn);
  toy->transform()->SetPosition(Vector3(0.3f, -0.6f, 0));
  EXPECT_FALSE(Draw().wholeRedrawn);
  EXPECT_TRUE(ShowsAWholeRedraw());
  EXPECT_EQ(feature.runs, 4);
}

// A window's screen is kept with its rows top-down (see GpuResources::ScreenFlipped): an offscreen
// context that passes for a window draws that way, and shows the same pixels as one that does not.
class AsAWindow final : public engine::GraphicsContext {
 public:
  explicit AsAWindow(std::unique_ptr<engine::GraphicsContext> offscreen) : offscreen_(std::move(offscreen)) {}
  bool MakeCurrent() override { return offscreen_->MakeCurrent(); }
  void Present() override {}
  bool HasScreenFramebuffer() const override { return true; }
  std::string Kind() const override { return "offscreen as a window"; }

 private:
  std::unique_ptr<engine::GraphicsContext> offscreen_;
};

TEST_F(PartialRedrawTest, AWindowsScreenShowsTheSamePixelsTheRightWayUp) {
  BuildVillage();
  Draw();
  const std::vector<Color32> offscreen = Screen();
  // A feature's pass copies its picture over the view: the red half below.
  PictureOverView feature;
  feature.picture = LowerHalf(kRed);
  FrameRenderer::AddRendererFeature(&feature);
  Draw();
  const std::vector<Color32> offscreenWithFeature = Screen();
  feature.on = false;
  std::string error;
  std::unique_ptr<engine::GraphicsContext> context = engine::EglOffscreenContext::Create(error);
  ASSERT_TRUE(context) << error;
  ASSERT_TRUE(engine::RenderDevice::Start(std::make_unique<AsAWindow>(std::move(context))));
  EXPECT_TRUE(Draw().wholeRedrawn);
  EXPECT_TRUE(SamePixels(Screen(), offscreen));
  toy->transform()->SetPosition(Vector3(0.3f, -0.6f, 0));
  EXPECT_FALSE(Draw().wholeRedrawn);
  const std::vector<Color32> partial = Screen();
  EXPECT_TRUE(SamePixels(partial, WholeRedraw()));
  toy->transform()->SetPosition(Vector3(0.1f, -0.5f, 0));
  feature.on = true;
  EXPECT_TRUE(Draw().wholeRedrawn);
  EXPECT_TRUE(SamePixels(Screen(), offscreenWithFeature));
  // The next test starts on an offscreen device again.
  engine::RenderDevice::Shutdown();
}

}  // namespace
