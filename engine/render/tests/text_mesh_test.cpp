// World labels: a text mesh's glyphs drawn in its colour, centred on its object, among the sprites.
#include "engine/render/text_mesh.h"

#include "engine/render/glyph_atlas.h"
#include "engine/render/tests/draw_fixture.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::TextMesh;
using engine::Vector3;
using namespace render_test;

class TextMeshTest : public DrawTest {
 protected:
  TextMesh* AddLabel(const std::string& text, float size, Color32 color) {
    auto* go = GameObject::Create("Label");
    auto* label = go->AddComponent<TextMesh>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color.ToColor());
    return label;
  }
  // The pixels of the colour within `half` units of the centre.
  int CountNear(Color32 color, float half) {
    int n = 0;
    for (float y = -half; y <= half; y += 0.02f)
      for (float x = -half; x <= half; x += 0.02f) n += Near(PixelAt(x, y), color);
    return n;
  }
};

TEST_F(TextMeshTest, ALabelShowsItsGlyphsInItsColourAroundItsObject) {
  if (!engine::GlyphAtlas::Shared().Ready()) GTEST_SKIP() << "no font";
  TextMesh* label = AddLabel("88", 0.8f, kRed);
  Draw();
  const int drawn = CountNear(kRed, 0.5f);
  EXPECT_GT(drawn, 100);
  // Nothing far from the object, beyond the line's height.
  EXPECT_FALSE(Near(PixelAt(0.0f, 0.8f), kRed));
  EXPECT_FALSE(Near(PixelAt(0.9f, 0.0f), kRed));
  // Hidden with its object, or empty, it draws nothing.
  label->gameObject()->SetActive(false);
  Draw();
  EXPECT_EQ(CountNear(kRed, 0.5f), 0);
  label->gameObject()->SetActive(true);
  label->SetText("");
  Draw();
  EXPECT_EQ(CountNear(kRed, 0.5f), 0);
}

TEST_F(TextMeshTest, ALabelStandsUpright) {
  if (!engine::GlyphAtlas::Shared().Ready()) GTEST_SKIP() << "no font";
  AddLabel("T", 1.6f, kRed);
  Draw();
  // The bar of the T, its widest row, is above the middle of the line, and its stem below.
  float widestAt = 0.0f;
  int widest = 0, stem = 0;
  for (float y = -0.7f; y <= 0.7f; y += 0.03f) {
    int width = 0;
    for (float x = -0.9f; x <= 0.9f; x += 0.02f) width += Near(PixelAt(x, y), kRed);
    if (width > widest) {
      widest = width;
      widestAt = y;
    }
    if (y < -0.1f && width > 0) stem = width;
  }
  EXPECT_GT(widestAt, 0.0f);
  EXPECT_GT(stem, 0);
  EXPECT_GT(widest, 2 * stem);
}

TEST_F(TextMeshTest, ALabelSortedAfterASpriteShowsOverIt) {
  if (!engine::GlyphAtlas::Shared().Ready()) GTEST_SKIP() << "no font";
  AddSprite("Board", SolidSprite(kBlue, 2.0f));
  TextMesh* label = AddLabel("88", 0.8f, kRed);
  label->SetSortingOrder(1);
  Draw();
  EXPECT_GT(CountNear(kRed, 0.5f), 100);
  EXPECT_TRUE(Near(PixelAt(0.9f, 0.9f), kBlue));
}

}  // namespace
