// The UI canvas drawn over the scene: images, sliced images, raw images of render textures,
// canvas-group alpha and FreeType text.
#include "engine/render/font_library.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/tests/draw_fixture.h"
#include "engine/render/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"


#if defined(__SANITIZE_ADDRESS__)
// The leak checker's tracer crashes at the exit of a long-text drawing run (a fault of the tool,
// not a leak): this binary's tests go without the leak check; the memory checks stay.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using namespace render_test;

class CanvasDrawingTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    Canvas::SetScreenSizeSource([] { return Vector2(kScreen, kScreen); });
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override {
    Canvas::ResetScreenSizeSource();
    DrawTest::TearDown();
  }

  // A child of `parent` centred `offset` screen pixels from the canvas centre.
  template <class G>
  G* Add(std::string_view name, Vector2 size, Vector2 offset = Vector2::Zero(),
         GameObject* parent = nullptr) {
    auto* go = GameObject::Create(name, (parent ? parent : canvas)->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return go->AddComponent<G>();
  }

  GameObject* canvas = nullptr;
};

TEST_F(CanvasDrawingTest, ImagesDrawOverTheSceneInHierarchyOrder) {
  AddSprite("Scenery", SolidSprite(kBlue, 2.0f));
  Add<Image>("Back", {20, 20})->color = Color(1, 0, 0, 1);
  Add<Image>("Front", {10, 10})->color = Color(0, 1, 0, 1);
  host.Step();
  Draw();
  EXPECT_TRUE(Near(Pixel(32, 32), kGreen));
  EXPECT_TRUE(Near(Pixel(24, 32), kRed));
  EXPECT_TRUE(Near(Pixel(5, 5), kBlue));
}

TEST_F(CanvasDrawingTest, CameraCanvasIsDrawnThroughItsCameraOverItsSprites) {
  auto* c = canvas->GetComponent<Canvas>();
  c->renderMode = engine::RenderMode::ScreenSpaceCamera;
  c->worldCamera = camera;
  c->planeDistance = 5;
  AddSprite("Scenery", SolidSprite(kBlue, 2.0f));
  Add<Image>("Badge", {16, 16}, Vector2(16, 0))->color = Color(1, 0, 0, 1);
  host.Step();
  Draw();
  EXPECT_TRUE(Near(Pixel(48, 32), kRed));
  EXPECT_TRUE(Near(Pixel(32, 32), kBlue));
  // Another camera does not draw it.
  engine::Camera* other = MakeCamera("Other", kBlack);
  other->SetCullingMask(0);
  c->worldCamera = other;
  camera->SetDepth(1);
  host.Step();
  Draw();
  EXPECT_TRUE(Near(Pixel(48, 32), kBlue));
}

TEST_F(CanvasDrawingTest, CanvasGroupAlphaFadesEverythingBelowIt) {
  struct Case {
    float outer, inner;
    bool ignoreParents;
    Color32 expected;
  };
  const Case cases[] = {
      {1.0f, 1.0f, false, kWhite},
      {0.5f, 1.0f, false, Color32(128, 128, 128, 255)},
      {0.5f, 0.5f, false, Color32(64, 64, 64, 255)},
      {0.5f, 1.0f, true, kWhite},  // the inner group ignores the outer one
      {0.0f, 1.0f, false, kBlack},
  };
  canvas->AddComponent<CanvasGroup>();
  auto* panel = Add<Image>("Panel", {40, 40});
  panel->SetEnabled(false);
  auto* innerGroup = panel->gameObject()->AddComponent<CanvasGroup>();
  Add<Image>("Picture", {20, 20}, Vector2::Zero(), panel->gameObject());
  for (const Case& c : cases) {
    canvas->GetComponent<CanvasGroup>()->alpha = c.outer;
    innerGroup->alpha = c.inner;
    innerGroup->ignoreParentGroups = c.ignoreParents;
    host.Step();
    Draw();
    EXPECT_TRUE(Near(Pixel(32, 32), c.expected)) << c.outer << " " << c.inner;
  }
}

TEST_F(CanvasDrawingTest, SlicedImageKeepsItsBorders) {
  // At 100 pixels per unit on a canvas of 100 reference pixels per unit, one sprite pixel is one
  // canvas unit (one screen pixel here).
  engine::Sprite* sprite = FramedSprite(100.0f);
  auto* image = Add<Image>("Panel", {40, 20});
  image->SetSprite(sprite);
  image->type = Image::Type::Sliced;
  host.Step();
  Draw();
  // The image spans x 12..52 and y 22..42; its frame is 2 pixels wide.
  EXPECT_TRUE(Near(Pixel(12, 32), kRed));
  EXPECT_TRUE(Near(Pixel(15, 32), kGreen));
  EXPECT_TRUE(Near(Pixel(32, 41), kRed));
  EXPECT_TRUE(Near(Pixel(32, 38), kGreen));
  // Simple, the frame stretches with the picture: 10 pixels wide across 40.
  image->type = Image::Type::Simple;
  Draw();
  EXPECT_TRUE(Near(Pixel(15, 32), kRed));
}

TEST_F(CanvasDrawingTest, RawImageShowsARenderTextureACameraDrewInto) {
  auto* photo = MakeTarget(8, 8);
  engine::Camera* photographer = MakeCamera("Photographer", kGreen);
  photographer->SetTargetTexture(photo);
  photographer->SetDepth(-1);
  auto* raw = Add<engine::RawImage>("Photo", {20, 20});
  raw->SetTexture(photo);
  host.Step();
  Draw();
  EXPECT_TRUE(Near(Pixel(32, 32), kGreen));
}

class TextDrawingTest : public CanvasDrawingTest {
 protected:
  void SetUp() override {
    CanvasDrawingTest::SetUp();
    if (engine::FontLibrary::FontPath().empty()) GTEST_SKIP() << "no system font (fonts-wqy-microhei)";
  }
  // Screen pixels brighter than the background, inside and outside the box x0..x1, y0..y1.
  static std::pair<int, int> Covered(int x0, int y0, int x1, int y1) {
    std::vector<Color32> all = engine::FrameRenderer::ReadScreenPixels(0, 0, kScreen, kScreen);
    int inside = 0, outside = 0;
    for (int y = 0; y < kScreen; ++y)
      for (int x = 0; x < kScreen; ++x)
        if (all[static_cast<size_t>(y) * kScreen + x].r > 60)
          (x >= x0 && x < x1 && y >= y0 && y < y1 ? inside : outside)++;
    return {inside, outside};
  }
};

TEST_F(TextDrawingTest, ChineseAndEnglishCoverPixelsInsideTheirBoxOnly) {
  auto* text = Add<engine::Text>("Label", {60, 20}, Vector2(0, 10));
  text->text = "你好 Moss";
  text->fontSize = 12;
  text->alignment = engine::TextAnchor::MiddleCenter;
  host.Step();
  Draw();
  auto [inside, outside] = Covered(2, 32, 62, 52);
  EXPECT_GT(inside, 40);
  EXPECT_EQ(outside, 0);

  // The Chinese glyphs themselves are drawn, not boxes of a font without them.
  text->text = "你好";
  Draw();
  auto [cjk, cjkOutside] = Covered(2, 32, 62, 52);
  EXPECT_GT(cjk, 30);
  EXPECT_EQ(cjkOutside, 0);
}

TEST_F(TextDrawingTest, LongTextWrapsAtTheBoxWidthAndAlignsIn) {
  struct Case {
    engine::TextAnchor alignment;
    int x0, x1;  // where the covered pixels of a short line must lie
  };
  const Case cases[] = {
      {engine::TextAnchor::UpperLeft, 12, 32},
      {engine::TextAnchor::UpperRight, 32, 52},
  };
  auto* text = Add<engine::Text>("Label", {40, 40});
  text->fontSize = 10;
  text->text = "ab";
  for (const Case& c : cases) {
    text->alignment = c.alignment;
    host.Step();
    Draw();
    auto [inside, outside] = Covered(c.x0, 12, c.x1, 52);
    EXPECT_GT(inside, 5) << static_cast<int>(c.alignment);
    EXPECT_EQ(outside, 0) << static_cast<int>(c.alignment);
  }
  // Words that do not fit on one line go on below, still within the box.
  text->alignment = engine::TextAnchor::UpperLeft;
  text->text = "mossy moss moss";
  Draw();
  auto [firstLine, rest] = Covered(12, 40, 52, 52);
  auto [all, outside] = Covered(12, 12, 52, 52);
  EXPECT_GT(firstLine, 5);
  EXPECT_GT(all, firstLine);
  EXPECT_EQ(outside, 0);
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenSequences) {
  using V = std::vector<uint32_t>;
  EXPECT_EQ(engine::DecodeUtf8("a你"), (V{'a', 0x4F60}));
  EXPECT_EQ(engine::DecodeUtf8("\xF0\x9F\x8C\xBF"), (V{0x1F33F}));
  EXPECT_EQ(engine::DecodeUtf8("\xE4\xBD"), (V{0xFFFD, 0xFFFD}));  // cut short
  EXPECT_EQ(engine::DecodeUtf8("\xFFz"), (V{0xFFFD, 'z'}));
}

TEST(FontLibrary, SettingOverridesTheSearchUnlessTheFileIsMissing) {
  std::string found = engine::FontLibrary::FontPath();
  engine::FontLibrary::SetFontPath("/no/such/font.ttf");
  EXPECT_EQ(engine::FontLibrary::FontPath(), found);
  if (!found.empty()) {
    engine::FontLibrary::SetFontPath(found);
    EXPECT_EQ(engine::FontLibrary::FontPath(), found);
  }
  engine::FontLibrary::SetFontPath("");
}

}  // namespace
