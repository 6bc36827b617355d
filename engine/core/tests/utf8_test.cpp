/*
 * Pins down the UTF-8 helpers with small tables of bytes: IsValid on well-formed and ill-formed
 * input, Sanitize and Next for decoding, Append for encoding, ToUtf16 for surrogate pairs. Each
 * test builds its own input and shares no state with the others.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Utf8, WellFormedTextFollowsTheStandardsRules) {
  struct Case {
    const char* bytes;
    bool valid;
    const char* what;
  };
  const Case cases[] = {
      {"", true, "empty"},
      {"abc", true, "ASCII"},
      {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", true, "two, three and four bytes"},
      {"\xEF\xBF\xBD", true, "a replacement character written out"},
      {"\xF4\x8F\xBF\xBF", true, "U+10FFFF"},
      {"\xC0\xAF", false, "overlong two-byte form of '/'"},
      {"\xE0\x80\xAF", false, "overlong three-byte form"},
      {"\xF0\x80\x80\xAF", false, "overlong four-byte form"},
      {"\xED\xA0\x80", false, "a surrogate"},
      {"\xF4\x90\x80\x80", false, "past U+10FFFF"},
      {"\xE4\xB8", false, "cut short"},
      {"\x80", false, "a lone continuation byte"},
      {"\xFF", false, "never a lead byte"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::IsValid(c.bytes), c.valid) << c.what;
}

TEST(Utf8, DecodingReadsEachIllFormedByteAsOneReplacement) {
  // The literals are split because a hex escape takes in every hex digit after it, so \xff
  // followed directly by b would be read as one longer escape.
  EXPECT_EQ(utf8::Sanitize("a\xff" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(utf8::Sanitize("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  // E4 announces three bytes but x is no continuation byte, so E4 and the stray B8 each become a
  // replacement and x survives.
  EXPECT_EQ(utf8::Sanitize("\xE4\xB8" "x"), "\xEF\xBF\xBD\xEF\xBF\xBD" "x");
  const std::string good = "中文 🙂";
  EXPECT_EQ(utf8::Sanitize(good), good);
  size_t at = 0;
  EXPECT_EQ(utf8::Next("\xF0\x9F\x98\x80", at), U'\U0001F600');
  EXPECT_EQ(at, 4u);
}

TEST(Utf8, AppendEncodesEachLengthAndRefusesSurrogates) {
  struct Case {
    char32_t codePoint;
    const char* bytes;
  };
  const Case cases[] = {{U'A', "A"},
                        {U'\u00e9', "\xC3\xA9"},
                        {U'\u4e2d', "\xE4\xB8\xAD"},
                        {U'\U0001F600', "\xF0\x9F\x98\x80"},
                        {char32_t{0xD800}, "\xEF\xBF\xBD"},
                        {char32_t{0x110000}, "\xEF\xBF\xBD"}};
  for (const Case& c : cases) {
    std::string out = ">";
    utf8::Append(out, c.codePoint);
    EXPECT_EQ(out, std::string(">") + c.bytes) << static_cast<uint32_t>(c.codePoint);
  }
}

TEST(Utf8, Utf16UnitsPairBeyondTheBasicPlane) {
  // U+1F642 less 0x10000 is 0xF642: its upper bits 0x3D give D83D and its low ten bits 0x242 give
  // DE42.
  EXPECT_EQ(utf8::ToUtf16("a中🙂"), (std::u16string{u'a', u'\u4e2d', char16_t{0xD83D}, char16_t{0xDE42}}));
  EXPECT_EQ(utf8::ToUtf16("\xff"), std::u16string(1, u'\uFFFD'));
}

}  // namespace
