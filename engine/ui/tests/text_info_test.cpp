/*
 * Checks the character quads a text builds: their horizontal placement under three alignments,
 * their visibility, and that clearing the text empties the list once the mesh is rebuilt.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "engine/ui/text.h"

namespace {

TEST(TextLayout, OneQuadPerCharacterAlongTheLinePlacedByAlignment) {
  engine::testing::TestHost host;
  auto* text = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
  text->fontSize = 20;
  text->text = "a b\xE9\x9B\xAA";  // four characters, the last one three bytes long

  struct Case {
    engine::TextAnchor alignment;
    float firstLeft;
  };
  const Case cases[] = {
      {engine::TextAnchor::MiddleLeft, 0.0f},
      {engine::TextAnchor::UpperCenter, -20.0f},
      {engine::TextAnchor::LowerRight, -40.0f},
  };
  for (const Case& c : cases) {
    text->alignment = c.alignment;
    text->ForceMeshUpdate();
    const auto& chars = text->textInfo.characterInfo;
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_FLOAT_EQ(chars[0].vertices[0].x, c.firstLeft);
    EXPECT_FLOAT_EQ(chars[3].vertices[2].x, c.firstLeft + 40.0f);
    EXPECT_FLOAT_EQ(chars[0].vertices[0].y, -10.0f);
    EXPECT_FLOAT_EQ(chars[0].vertices[1].y, 10.0f);
    EXPECT_TRUE(chars[0].isVisible);
    // A space keeps its entry and its width, so indices still match the characters, but it is not
    // visible.
    EXPECT_FALSE(chars[1].isVisible);
    EXPECT_TRUE(chars[3].isVisible);
  }
  text->text.clear();
  text->ForceMeshUpdate();
  EXPECT_TRUE(text->textInfo.characterInfo.empty());
}

}  // namespace
