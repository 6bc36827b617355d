/*
 * Pins how number text and the table cells built from it are parsed: plain integers and floats
 * first, then colours, vectors, offsets, placements, texture lists and tube ids. Each parser is
 * called directly, and its result is compared with a value written by hand. Where a parser reports
 * trouble, a LogCapture local to the test counts or searches the error lines, so the fallback
 * value and the report are both checked. Loops that look at the log clear it before each input, so
 * that a line from one input cannot satisfy the check for the next.
 */
#include "config/config_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/config_number.h"
#include "engine/core/log.h"

namespace {

// Takes all four channels on the 0 to 255 scale, alpha included, so expected colours can use the
// same numbers as the cell text: 128 becomes 128/255, about 0.502.
ConfigColor Rgba255(float r, float g, float b, float a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace

TEST(ConfigNumber, ReadsNumbersByCultureIndependentRules) {
  EXPECT_EQ(ConfigNumber::ParseInt("42"), 42);
  EXPECT_EQ(ConfigNumber::ParseInt(" -7 "), -7);
  EXPECT_EQ(ConfigNumber::ParseInt("+3"), 3);
  // The largest int32 still parses; one more, in the list below, must give nullopt and not wrap
  // round.
  EXPECT_EQ(ConfigNumber::ParseInt("2147483647"), 2147483647);
  // One unreadable character refuses the whole text: "12a" does not give 12, and "1,000" gives
  // neither 1 nor 1000.
  for (const char* bad : {"", " ", "1.5", "12a", "2147483648", "0x10", "+-1", "++1", "1,000"}) {
    EXPECT_EQ(ConfigNumber::ParseInt(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(ConfigNumber::ParseFloat("1.25"), 1.25f);
  EXPECT_EQ(ConfigNumber::ParseFloat("-0.5"), -0.5f);
  EXPECT_EQ(ConfigNumber::ParseFloat(" 200 "), 200.0f);
  EXPECT_EQ(ConfigNumber::ParseFloat("+.5"), 0.5f);
  EXPECT_EQ(ConfigNumber::ParseFloat("1e2"), 100.0f);
  EXPECT_EQ(ConfigNumber::ParseFloat("0.1"), 0.1f);
  // A comma is never a decimal point here, so "1,5" is refused whatever the machine's culture is.
  for (const char* bad : {"", "1,5", "1.2.3", "abc", "-"}) {
    EXPECT_EQ(ConfigNumber::ParseFloat(bad), std::nullopt) << bad;
  }
}

// Three digits is a minimum, so 1234 stays whole, and the minus sign is not counted in it: -7
// gives "-007", not "-07".
TEST(ConfigNumber, PadsToThreeDigits) {
  const std::pair<int64_t, const char*> cases[] = {{0, "000"},   {7, "007"},     {12, "012"},
                                                   {123, "123"}, {1234, "1234"}, {-7, "-007"}};
  for (auto [value, text] : cases) EXPECT_EQ(ConfigNumber::ThreeDigits(value), text) << value;
}

TEST(ConfigText, SplitKeepsOrDropsEmptyPieces) {
  using V = std::vector<std::string_view>;
  // When empty pieces are kept, there is one piece more than there are separators: three for
  // "a||b", two for "a|", and a single empty piece for empty text.
  EXPECT_EQ(ConfigText::Split("a||b", "|", false), (V{"a", "", "b"}));
  EXPECT_EQ(ConfigText::Split("a||b", "|", true), (V{"a", "b"}));
  EXPECT_EQ(ConfigText::Split("", "|", false), (V{""}));
  EXPECT_EQ(ConfigText::Split("", "|", true), V{});
  EXPECT_EQ(ConfigText::Split("a|", "|", false), (V{"a", ""}));
  EXPECT_EQ(ConfigText::Split("xSEPySEP", "SEP", true), (V{"x", "y"}));
}

TEST(ConfigText, SkinColourSkipsEmptyEntries) {
  engine::LogCapture log;
  // The empty piece is dropped before channels are assigned, so 200 is still the second channel.
  EXPECT_EQ(ConfigText::SkinColor("255,,200,180,255"), Rgba255(255, 200, 180, 255));
  // Numbers after the fourth are ignored: 99 changes nothing and alpha stays 128/255.
  EXPECT_EQ(ConfigText::SkinColor("255,200,180,128,99"), Rgba255(255, 200, 180, 128));
  EXPECT_EQ(ConfigText::SkinColor("127.5,0,0,255"), Rgba255(127.5f, 0, 0, 255));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // No alpha is assumed when it is absent, and one unreadable piece costs the whole colour, not
  // just its channel.
  for (const char* bad : {"", "255,200,180", "255,x,180,255"}) {
    log.Clear();
    EXPECT_EQ(ConfigText::SkinColor(bad), kFallbackConfigColor) << bad;
    EXPECT_TRUE(log.Contains("a colour needs four numbers")) << bad;
  }
}

// ReadColor writes through a reference and reports by its return value, so it must not store
// channels as it goes: in "128,128,x,255" two of them are readable before the failure.
TEST(ConfigText, AnUnreadableColourLeavesTheColourAsItWas) {
  engine::LogCapture log;
  ConfigColor color{0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_TRUE(ConfigText::ReadColor("128,128,128,255", color));
  EXPECT_EQ(color, Rgba255(128, 128, 128, 255));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  for (const char* bad : {"", "128,128,128", "128,128,x,255", "128;128;128;255"}) {
    log.Clear();
    ConfigColor kept{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_FALSE(ConfigText::ReadColor(bad, kept)) << bad;
    EXPECT_EQ(kept, (ConfigColor{0.1f, 0.2f, 0.3f, 0.4f})) << bad;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << bad;
  }
}

TEST(ConfigText, ThousandthsRoundHalvesToEven) {
  EXPECT_EQ(ConfigText::ThousandthsOf(Rgba255(128, 128, 128, 255)),
            (ConfigColor{0.502f, 0.502f, 0.502f, 1.0f}));
  // 1/255 is about 3.92 thousandths and rounds to 4; 254/255 is about 996.08 and rounds to 996.
  EXPECT_EQ(ConfigText::ThousandthsOf(Rgba255(0, 1, 254, 255)), (ConfigColor{0, 0.004f, 0.996f, 1.0f}));
  // 0.0005 and 0.0015 lie on halves after scaling: the even thousandth wins.
  EXPECT_EQ(ConfigText::ThousandthsOf(ConfigColor{0.0005f, 0.0015f, 0.0025f, 0}),
            (ConfigColor{0, 0.002f, 0.002f, 0}));
}

TEST(ConfigText, LoadingBackgroundIsOpaqueAndNeedsThreeNumbers) {
  engine::LogCapture log;
  EXPECT_EQ(ConfigText::LoadingBackground("255|128|0"), Rgba255(255, 128, 0, 255));
  // Unlike in a skin colour, a fourth number is not alpha: 99 is ignored and the result stays
  // opaque.
  EXPECT_EQ(ConfigText::LoadingBackground("10.5|20|30|99"), Rgba255(10.5f, 20, 30, 255));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  for (const char* bad : {"255|128", "", "255||0", "255,128,0"}) {
    log.Clear();
    EXPECT_EQ(ConfigText::LoadingBackground(bad), kFallbackConfigColor) << bad;
    EXPECT_TRUE(log.Contains("a loading background needs three numbers")) << bad;
  }
}

TEST(ConfigText, PenColoursAreWholeNumberItems) {
  engine::LogCapture log;
  // The bar at the end adds neither an item nor an error.
  EXPECT_EQ(ConfigText::PenColors("255,0,0,255|0,0,255,128|"),
            (std::vector<ConfigColor>{Rgba255(255, 0, 0, 255), Rgba255(0, 0, 255, 128)}));
  EXPECT_TRUE(ConfigText::PenColors("").empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // Bad items are dropped one by one, with an error for each: the first has three numbers and the
  // last has a fraction. The result can therefore be shorter than the cell, and positions in it
  // may not match those in the text.
  EXPECT_EQ(ConfigText::PenColors("1,2,3|4,5,6,7|1.5,2,3,4"),
            (std::vector<ConfigColor>{Rgba255(4, 5, 6, 7)}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// The prefix goes in front of each name exactly as given, so a folder must bring its own slash.
// Empty names are dropped; otherwise "a|b|" would also yield a bare "Brush/".
TEST(ConfigText, StampTexturesJoinThePrefixWithoutASeparator) {
  EXPECT_EQ(ConfigText::StampTextures("Brush/", "a|b|"), (std::vector<std::string>{"Brush/a", "Brush/b"}));
  EXPECT_EQ(ConfigText::StampTextures("Brush", "star"), std::vector<std::string>{"Brushstar"});
  EXPECT_TRUE(ConfigText::StampTextures("Brush/", "").empty());
}

TEST(ConfigText, ScatterRangeIsTwoDecimals) {
  engine::LogCapture log;
  // An empty cell quietly means a zero range. The malformed "0.5" below gives the same zeros, and
  // only the log tells the two apart.
  EXPECT_EQ(ConfigText::ScatterRange(""), (ConfigVector2{0, 0}));
  EXPECT_EQ(ConfigText::ScatterRange("0.5,1.25"), (ConfigVector2{0.5f, 1.25f}));
  EXPECT_EQ(ConfigText::ScatterRange("-1,2,9"), (ConfigVector2{-1, 2}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // This is the two numbers 0 and 5, not the decimal 0.5.
  EXPECT_EQ(ConfigText::ScatterRange("0,5"), (ConfigVector2{0, 5}));
  EXPECT_EQ(ConfigText::ScatterRange("0.5"), (ConfigVector2{0, 0}));
  EXPECT_TRUE(log.Contains("a scatter range needs two numbers"));
}

TEST(ConfigText, PetOffsetsGiveEggChildAndAdult) {
  engine::LogCapture log;
  using O = std::array<ConfigVector2, 3>;
  EXPECT_EQ(ConfigText::PetOffsets("0,0.5|0.1,0.6|-0.2,0.7"), (O{{{0, 0.5f}, {0.1f, 0.6f}, {-0.2f, 0.7f}}}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // The result has three entries whatever the text holds. The unreadable "x" and the absent third
  // piece each become (0, 0) and log an error, while the good first offset is kept.
  EXPECT_EQ(ConfigText::PetOffsets("0,0.5|x"), (O{{{0, 0.5f}, {0, 0}, {0, 0}}}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(ConfigText, DecorationCellsAreOffsetAngleAndScale) {
  engine::LogCapture log;
  EXPECT_EQ(ConfigText::DecoPlacement("0.1,-0.2|15|1.5,1.25"),
            (PetDecoPlacement{{0.1f, -0.2f}, 15.0f, {1.5f, 1.25f}}));
  // An empty cell means no placement and is no error; a malformed cell also gives nullopt, but
  // logs.
  EXPECT_EQ(ConfigText::DecoPlacement(""), std::nullopt);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // In turn: no scale part, an offset with one number, and an angle that is not a number.
  for (const char* bad : {"0.1,0.2|15", "0.1|15|1,1", "0,0|a|1,1"}) {
    log.Clear();
    EXPECT_EQ(ConfigText::DecoPlacement(bad), std::nullopt) << bad;
    EXPECT_TRUE(log.Contains("a decoration placement needs")) << bad;
  }
}

TEST(ConfigText, TubeIdsAreTheThreeCharactersAfterThePrefix) {
  engine::LogCapture log;
  struct Case {
    const char* name;
    const char* id;
  };
  // Whatever follows the three characters is ignored, such as " (1)" or "(Clone)". Where the
  // prefix occurs twice, the id follows the last one, giving 004. Characters are counted, not
  // bytes: each Chinese character takes three bytes in UTF-8, and the x after them is cut off.
  const Case good[] = {
      {"SkinColorTube_P007_003", "003"},        {"SkinColorTube_P007_003 (1)", "003"},
      {"SkinColorTube_P007_A12(Clone)", "A12"}, {"SkinColorTube_P007_SkinColorTube_P007_004", "004"},
      {"SkinColorTube_P007_红蓝绿x", "红蓝绿"},
  };
  for (const Case& c : good) EXPECT_EQ(ConfigText::TubeId(c.name), c.id) << c.name;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  for (const char* bad : {"SkinColorTube_P007_03", "SkinColorTube_P007_", "", "ab"}) {
    log.Clear();
    EXPECT_EQ(ConfigText::TubeId(bad), "") << bad;
    EXPECT_TRUE(log.Contains("a tube name needs a three-character id")) << bad;
  }
}

TEST(ConfigText, TubeColoursReadTheSameWithAnyBrackets) {
  engine::LogCapture log;
  const ConfigColor expected = Rgba255(255, 128, 0, 255);
  // Brackets may be missing, ASCII, full-width or mixed; the last text opens with one kind and
  // closes with the other, and has an empty piece to skip as well.
  for (const char* text : {"255,128,0,255", "(255,128,0,255)", "（255,128,0,255）", "（255,128,,0,255)"}) {
    EXPECT_EQ(ConfigText::TubeColor(text), expected) << text;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(ConfigText::TubeColor("(1,2,3)"), kFallbackConfigColor);
  EXPECT_EQ(ConfigText::TubeColor(""), kFallbackConfigColor);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}
