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
