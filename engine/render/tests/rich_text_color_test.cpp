/*
 * Runs colour values as they appear in rich text through the parser and compares each with the
 * expected colour, or with no value where the text is not a colour.
 */
#include <gtest/gtest.h>

#include "engine/render/text_layout.h"

namespace {

TEST(RichTextColorTest, NamesAndHexValuesAreUnderstoodOthersAreNot) {
  struct Case {
    std::u32string_view value;
    std::optional<engine::Color32> color;
  };
  // Hex digits may mix upper and lower case: 10, A0 and ff are 16, 160 and 255. A fourth pair is
  // alpha, with 80 giving 128, and without it alpha is 255. Quotes around a name are dropped.
  const Case cases[] = {
      {U"red", engine::Color32(255, 0, 0, 255)},
      {U"yellow", engine::Color32(255, 255, 0, 255)},
      {U"\"white\"", engine::Color32(255, 255, 255, 255)},
      {U"#10A0ff", engine::Color32(16, 160, 255, 255)},
      {U"#10A0ff80", engine::Color32(16, 160, 255, 128)},
      {U"#12345", std::nullopt},
      {U"#GG0000", std::nullopt},
      {U"mauve", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<engine::Color32> got = engine::RichTextColor(c.value);
    // Stops on a mismatch, so the expected colour is known to exist when it is read below.
    ASSERT_EQ(got.has_value(), c.color.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.color);
    }
  }
}

}  // namespace
