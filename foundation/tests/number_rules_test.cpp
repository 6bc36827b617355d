/*
 * Pins down the numeric conversions of NumberRules with tables of inputs and exact results. The
 * cases concentrate on halves, on values just beside a decimal step, and on input outside the
 * target range, where a plain C++ cast from floating point to integer would be undefined.
 * Out-of-range numbers are expected to saturate and NaN to become 0, whereas an unsupported digit
 * count throws.
 */
#include "foundation/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

TEST(NumberRules, RoundingSendsHalvesToEven) {
  struct Case {
    double value;
    double rounded;
  };
  // The value 1e300 is already whole but far beyond any built-in integer type, so rounding by way
  // of an integer cast would fail on it.
  const Case cases[] = {{0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {-0.5, -0.0}, {-1.5, -2.0}, {-2.5, -2.0},
                        {2.4999, 2.0}, {2.5001, 3.0}, {-3.7, -4.0}, {1e300, 1e300}};
  for (const Case& c : cases) EXPECT_EQ(NumberRules::RoundToEven(c.value), c.rounded) << c.value;
}

TEST(NumberRules, RoundingToDecimalsScalesFirst) {
  // 0.125 * 100 is exactly 12.5, a true half, which goes to the even 12 and gives 0.12.
  EXPECT_DOUBLE_EQ(NumberRules::RoundToEven(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(NumberRules::RoundToEven(0.135, 2), 0.14);
  EXPECT_DOUBLE_EQ(NumberRules::RoundToEven(0.505, 2), 0.5);  // 0.505 * 100 is 50.5 exactly
  EXPECT_DOUBLE_EQ(NumberRules::RoundToEven(0.996, 2), 1.0);
  // A double above 2^53 has no fraction left, so there is nothing to round and the value must come
  // back exactly, without loss from scaling up and down.
  EXPECT_EQ(NumberRules::RoundToEven(12345678901234567.0, 2), 12345678901234567.0);
  EXPECT_THROW(NumberRules::RoundToEven(1.0, 16), std::out_of_range);
  EXPECT_THROW(NumberRules::RoundToEven(1.0, -1), std::out_of_range);
}

TEST(NumberRules, FloatToIntRoundsHalvesToEvenAndSaturates) {
  EXPECT_EQ(NumberRules::RoundToInt(2.5f), 2);
  EXPECT_EQ(NumberRules::RoundToInt(3.5f), 4);
  EXPECT_EQ(NumberRules::RoundToInt(-2.5f), -2);
  // 3e9 is above the int32 maximum of 2147483647.
  EXPECT_EQ(NumberRules::RoundToInt(3e9f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(NumberRules::RoundToInt(std::nanf("")), 0);
}

TEST(NumberRules, TruncationGoesTowardZeroAndSaturates) {
  EXPECT_EQ(NumberRules::TruncateToInt32(-2.9), -2);
  EXPECT_EQ(NumberRules::TruncateToInt32(2.9), 2);
  EXPECT_EQ(NumberRules::TruncateToInt32(1e10), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(NumberRules::TruncateToInt32(-1e10), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(NumberRules::TruncateToInt32(std::nan("")), 0);
  // The int64 maximum is about 9.22e18, so 9.3e18 is just too large.
  EXPECT_EQ(NumberRules::TruncateToInt64(9.3e18), std::numeric_limits<int64_t>::max());
}

TEST(NumberRules, DecimalProductUsesSevenSignificantDigits) {
  struct Case {
    float value;
    int64_t factor;
    int64_t result;
  };
  const Case cases[] = {
      {0.502f, 1000, 502},        // the float is 0.50199997..., its decimal is 0.502
      {-1.2345678f, 1000, -1234}, // seven digits: -1.234568
      {0.0f, 1000, 0},
      {2.0f, 100, 200},
      {0.99999994f, 100, 99},     // the largest float below 1 reads as 0.9999999
      {0.0123456789f, 100000, 1234},
      {12345678.0f, 10, 123456800},  // large values keep seven digits too
      {-0.0009f, 1000, 0},
      {1e-30f, 1000, 0},
      {3e38f, 1000, std::numeric_limits<int64_t>::max()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumberRules::TruncateDecimalProduct(c.value, c.factor), c.result) << c.value << " x " << c.factor;
}

TEST(NumberRules, DecimalOrderNegatesTheCutProductAndSaturates) {
  EXPECT_EQ(NumberRules::DecimalOrder(-0.0125f), 12);  // -12.5 cut toward zero, negated
  // The factor is 1000: 1.5 becomes 1500 and then changes sign.
  EXPECT_EQ(NumberRules::DecimalOrder(1.5f), -1500);
  EXPECT_EQ(NumberRules::DecimalOrder(0.0f), 0);
  EXPECT_EQ(NumberRules::DecimalOrder(0.502f), -502);  // the float lies below 0.502
  // The negated product is -3e12, far below the int32 range, so it stops at the minimum instead of
  // wrapping; the opposite sign stops at the maximum.
  EXPECT_EQ(NumberRules::DecimalOrder(3e9f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(NumberRules::DecimalOrder(-3e9f), std::numeric_limits<int32_t>::max());
}

TEST(NumberRules, HalfUpRoundingInFloat) {
  struct Case {
    float value;
    int digits;
    float result;
  };
  // Negative halves also move toward positive infinity, so -2.5 gives -2. For -2.0006 the scaled
  // value is about -2000.6, which is no half and goes to the nearest step, -2001.
  const Case cases[] = {
      {2.0006f, 3, 2.001f},
      {0.12345f, 3, 0.123f},
      {1.5f, 3, 1.5f},
      {-2.0006f, 3, -2.001f},
      {-0.0004f, 3, 0.0f},
      {2.5f, 0, 3.0f},   // halves go up, not to even
      {-2.5f, 0, -2.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumberRules::RoundHalfUpInFloat(c.value, c.digits), c.result) << c.value << " to " << c.digits;
}

}  // namespace
