#pragma once
// The arithmetic rules the game's numbers follow: rounding halves to even, saturating float to
// integer conversion, the 7-significant-digit decimal view of a float used for drawing orders, and
// the half-up rounding of positions in single precision.
// Float arithmetic itself is single precision as written (no wider intermediate results on the
// supported targets), so a `float` expression gives the same bits as the original data.

#include <cstdint>

class NumberRules {
 public:
  // Nearest integer value, halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
  static double RoundToEven(double value);
  // Rounds to `digits` decimals (0 to 15) by scaling with 10^digits, rounding halves to even and
  // scaling back; values of 1e16 or more are returned unchanged. Other digit counts are a caller
  // error (std::out_of_range).
  static double RoundToEven(double value, int digits);
  // The nearest int with halves to even; saturates outside the int range, NaN gives 0.
  static int32_t RoundToInt(float value);
  // Conversion toward zero; saturates outside the range, NaN gives 0.
  static int32_t TruncateToInt32(double value);
  static int64_t TruncateToInt64(double value);
  // trunc(decimal(value) * factor): the float is first taken as a decimal of at most seven
  // significant digits (halves to even), the product is exact and cut toward zero. So 0.502f*1000
  // is 502 although the float lies below 0.502. Saturates outside the 64-bit range.
  static int64_t TruncateDecimalProduct(float value, int64_t factor);
  // The drawing order of a depth or height: -(TruncateDecimalProduct(value, 1000)) as an int32,
  // saturating. So -0.0125f gives 12 and 1.5f gives -1500.
  static int32_t DecimalOrder(float value);
  // floor(value * 10^digits + 0.5) / 10^digits, every step in single precision with 10^digits
  // taken as a float power. So 2.0006f reads as 2.001f; halves go up (-2.5f gives -2).
  static float RoundHalfUpInFloat(float value, int digits);
};
