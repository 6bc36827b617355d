/*
 * Converts floating-point values to integers and rounded values with fixed answers for NaN, ties
 * and overflow. The integer conversions end in one saturating helper, and the even rounding feeds
 * RoundToInt. TruncateDecimalProduct works apart from them: it turns the float into a decimal
 * mantissa and power, then multiplies in 128-bit integers. DecimalOrder builds on that result. No
 * state is kept between calls.
 */
#include "foundation/number_rules.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

template <class I>
I SaturatingTruncate(double value) {
  if (std::isnan(value)) return 0;
  // The bounds are powers of two, so they are exact as doubles.
  constexpr double kLow = static_cast<double>(std::numeric_limits<I>::min());
  // The largest int64 has no exact double, so the upper bound is the negated minimum, 2^63, and
  // the test is >=. What passes both tests fits the type, which keeps the cast defined.
  constexpr double kHigh = -kLow;
  if (value <= kLow) return std::numeric_limits<I>::min();
  if (value >= kHigh) return std::numeric_limits<I>::max();
  return static_cast<I>(value);
}

constexpr double kDoublePowers10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                      1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                      1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29,
                                      1e30, 1e31, 1e32, 1e33, 1e34, 1e35};
constexpr int kDecimalMaxScale = 28;

__int128 Pow10(int n) {
  __int128 r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  return r;
}

int64_t Saturate(__int128 v) {
  if (v > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
  if (v < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

}  // namespace

double NumberRules::RoundToEven(double value) {
  if (!std::isfinite(value)) return value;
  double floor = std::floor(value);
  double diff = value - floor;
  if (diff > 0.5) return floor + 1.0;
  if (diff < 0.5) return floor;
  // An exact tie goes to the even neighbour: -2.5 has floor -3 and diff 0.5, fmod gives -1, so the
  // answer is -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

double NumberRules::RoundToEven(double value, int digits) {
  if (digits < 0 || digits > 15) throw std::out_of_range("Rounding digits must be between 0 and 15.");
  // NaN and infinity fail this test too and come back unchanged. Example: 1.25 with one digit
  // becomes 12.5, then 12, then 1.2.
  if (std::fabs(value) < 1e16) {
    double power10 = kDoublePowers10[digits];
    value = RoundToEven(value * power10) / power10;
  }
  return value;
}

int32_t NumberRules::RoundToInt(float value) { return TruncateToInt32(RoundToEven(static_cast<double>(value))); }

int32_t NumberRules::TruncateToInt32(double value) { return SaturatingTruncate<int32_t>(value); }

int64_t NumberRules::TruncateToInt64(double value) { return SaturatingTruncate<int64_t>(value); }

int64_t NumberRules::TruncateDecimalProduct(float value, int64_t factor) {
  if (std::isnan(value)) return 0;
  if (std::isinf(value)) {
    if (factor == 0) return 0;
    return (value > 0) == (factor > 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  // The decimal of a float: scale it to a seven-digit integer mantissa m and a power p, so that
  // the decimal is m * 10^-p. The power estimate uses the binary exponent times log10(2) in 16-bit
  // fixed point, as the decimal type's own conversion does.
  int exp = static_cast<int>((std::bit_cast<uint32_t>(value) >> 23) & 0xFF) - 126;
  // Values this small, below 2^-95, would round to zero at 28 decimals. Zero and subnormals also
  // leave here.
  if (exp < -94) return 0;
  bool negative = value < 0;
  double dbl = std::fabs(static_cast<double>(value));
  // Aims for seven digits before the point. For 0.0125f exp is -6, the shift floors to -2 and
  // power is 8, giving 1250000.
  int power = 6 - ((exp * 19728) >> 16);
  if (power >= 0) {
    if (power > kDecimalMaxScale) power = kDecimalMaxScale;
    dbl *= kDoublePowers10[power];
  } else if (power != -1 || dbl >= 1e7) {
    dbl /= kDoublePowers10[-power];
  } else {
    // From 2^23 up to 1e7 the estimate is -1, yet a value such as 9000001 already has seven
    // integer digits, so it is used unscaled.
    power = 0;
  }
  // The estimate can fall a digit short: 0.502f first gives about 501999.97, then 5019999.7 with
  // power 7, which rounds to 5020000.
  if (dbl < 1e6 && power < kDecimalMaxScale) {
    dbl *= 10;
    ++power;
  }
  auto mantissa = static_cast<int64_t>(dbl);
  double rest = dbl - static_cast<double>(mantissa);
  if (rest > 0.5 || (rest == 0.5 && (mantissa & 1) != 0)) ++mantissa;
  if (mantissa == 0) return 0;

  // The mantissa is at most 1e7, so this product fits 128 bits for any factor; only the scaling up
  // below can overflow.
  __int128 product = static_cast<__int128>(mantissa) * factor;
  bool productNegative = negative != (factor < 0);
  if (power < 0) {
    if (__builtin_mul_overflow(product, Pow10(-power), &product))
      return productNegative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  } else {
    product /= Pow10(power);  // division truncates toward zero
  }
  // The product already carries the factor's sign; the mantissa came from the absolute value, so
  // the float's sign is applied here.
  return Saturate(negative ? -product : product);
}

int32_t NumberRules::DecimalOrder(float value) {
  // Negating as a double avoids overflow on the smallest int64; digits lost in that conversion lie
  // far beyond the int32 range.
  return TruncateToInt32(-static_cast<double>(TruncateDecimalProduct(value, 1000)));
}

float NumberRules::RoundHalfUpInFloat(float value, int digits) {
  float power = std::pow(10.0f, static_cast<float>(digits));
  float scaled = value * power;
  return std::floor(scaled + 0.5f) / power;
}
