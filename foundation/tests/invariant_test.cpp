/*
 * Pins the text that Invariant writes for numbers and flags, and what it accepts when reading them
 * back. Most tests walk a table of inputs and expected results, and print the row's text on
 * failure so that the row can be found. The parsers return an optional, where nullopt means
 * rejected text and so stays distinct from a parsed zero or false. The tests share no state and
 * can run in any order.
 */
#include "foundation/invariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(InvariantFormat, SinglesUseShortestRoundTripDigits) {
  struct Case {
    float value;
    const char* text;
  };
  // The text has just enough digits to read back as the same float. 123456789 is stored as
  // 123456792, and eight digits identify it, hence "123456790". Plain notation holds from 0.0001
  // up to below 1e9; outside that, an exponent of at least two digits is written. Negative zero
  // keeps its sign.
  const Case cases[] = {
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {-0.58799994f, "-0.58799994"},
      {-60.0f, "-60"},
      {123456789.0f, "123456790"},
      {1e9f, "1E+09"},
      {1.5e10f, "1.5E+10"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.25e-7f, "1.25E-07"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(Invariant::FormatSingle(c.value), c.text) << c.text;
}

TEST(InvariantFormat, DoublesUseShortestRoundTripDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // Widening 0.1f to double keeps the float's error, so 17 digits are needed where the float
  // needed one. The switch to an exponent comes later than for singles: 1e16 is still written out,
  // 1e17 is not.
  const Case cases[] = {
      {static_cast<double>(0.1f), "0.10000000149011612"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e15, "1000000000000000"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {123456789012345680.0, "1.2345678901234568E+17"},
      {-2.5, "-2.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Invariant::FormatDouble(c.value), c.text) << c.text;
}

TEST(InvariantFormat, FixedRoundsTheExactValueHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // 0.125 and 2.5 are exact in binary and so are real ties, while 1.005 is stored as about
  // 1.00499999999999989 and rounds down. A carry may add a digit in front, as in 9.9996 to
  // "10.000", and a negative value that rounds to zero keeps its minus sign.
  const Case cases[] = {
      {1.0, 3, "1.000"},
      {static_cast<double>(0.8f), 3, "0.800"},
      {0.125, 2, "0.13"},   // an exact tie goes away from zero
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {1.005, 2, "1.00"},   // the double lies below 1.005
      {9.9996, 3, "10.000"},
      {-0.0001, 2, "-0.00"},
      {123.456, 1, "123.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Invariant::FormatFixed(c.value, c.decimals), c.text) << c.text;
}

TEST(InvariantFormat, FlagsAreCapitalised) {
  EXPECT_EQ(Invariant::FormatBool(true), "True");
  EXPECT_EQ(Invariant::FormatBool(false), "False");
}

TEST(InvariantParse, ReadsDecimalNumbersWithAPoint) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Blanks are allowed around the number but not inside it. One side of the point may be empty,
  // not both, and an exponent mark needs digits after it. Commas after a digit are skipped, so
  // "1,5" reads as 15, but a leading comma is rejected.
  const Case cases[] = {
      {"1.5", 1.5},       {" -2.25 ", -2.25}, {"+3", 3.0},      {".5", 0.5},     {"5.", 5.0},
      {"1e3", 1000.0},    {"2.5E-2", 0.025},  {"1,000.5", 1000.5}, {"0", 0.0},   {"\t7\n", 7.0},
      {"1,5", 15.0},      // a comma is a group separator, never a decimal mark
      {"", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt}, {"1e", std::nullopt},
      {".", std::nullopt}, {"--1", std::nullopt}, {"1 2", std::nullopt}, {",5", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Invariant::TryParseDouble(c.text), c.value) << '"' << c.text << '"';
}

TEST(InvariantParse, SpecialValuesAndRangeLimits) {
  EXPECT_EQ(Invariant::TryParseDouble("Infinity"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Invariant::TryParseDouble("-infinity"), -std::numeric_limits<double>::infinity());
  // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
  EXPECT_TRUE(std::isnan(*Invariant::TryParseDouble("nan")));
  // 1e39 exceeds the largest float, about 3.4e38. Too large a number becomes infinity here,
  // whereas the integer parsers return nullopt.
  EXPECT_EQ(Invariant::TryParseSingle("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Invariant::TryParseDouble("-1e400"), -std::numeric_limits<double>::infinity());
  std::optional<double> tiny = Invariant::TryParseDouble("-1e-400");
  ASSERT_TRUE(tiny);
  // Negative zero compares equal to 0.0, so the sign that survives the underflow needs the
  // separate signbit check.
  EXPECT_EQ(*tiny, 0.0);
  EXPECT_TRUE(std::signbit(*tiny));
}

TEST(InvariantParse, SinglesRoundOnceFromTheText) {
  // Going through double first would round this to 1.0000001f (the double lies just at a float tie).
  EXPECT_EQ(Invariant::TryParseSingle("1.00000005960464477550"), 1.00000011920928955078125f);
  EXPECT_EQ(Invariant::TryParseSingle("0.588"), 0.588f);
  // Writing and reading back must return the identical float; this is what the shortest digits
  // promise.
  EXPECT_EQ(Invariant::TryParseSingle(Invariant::FormatSingle(0.1f)), 0.1f);
}

TEST(InvariantParse, IntegersCheckTheirRange) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // Both limits are accepted and one step beyond either gives nullopt instead of wrapping round.
  // Unlike the floating-point parsers, this one takes neither group commas nor a point, even in
  // "1.0".
  const Case cases[] = {
      {"42", 42},           {" -7 ", -7},          {"+0", 0},
      {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"1.0", std::nullopt},
      {"", std::nullopt},   {"-", std::nullopt},   {"1,000", std::nullopt}, {"12a", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Invariant::TryParseInt32(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(Invariant::TryParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Invariant::TryParseInt64("9223372036854775808"), std::nullopt);
}

TEST(InvariantParse, FlagsIgnoreCaseAndBlanks) {
  EXPECT_EQ(Invariant::TryParseBool("True"), true);
  // An optional holding false equals false, but nullopt does not, so rejected text could not pass
  // this line.
  EXPECT_EQ(Invariant::TryParseBool(" false "), false);
  EXPECT_EQ(Invariant::TryParseBool("TRUE"), true);
  EXPECT_EQ(Invariant::TryParseBool("1"), std::nullopt);
  EXPECT_EQ(Invariant::TryParseBool("yes"), std::nullopt);
}

TEST(InvariantCase, ChangesAsciiLettersOnly) {
  EXPECT_EQ(Invariant::ToLower("English_APP-Store"), "english_app-store");
  // The bytes of non-ASCII characters must pass through untouched, or the UTF-8 text would break.
  EXPECT_EQ(Invariant::ToUpper("abc中文"), "ABC中文");
}

}  // namespace
