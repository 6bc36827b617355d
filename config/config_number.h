#pragma once
// Culture-independent number reading and writing for the texts inside config tables: a point as
// decimal mark whatever the device's number format.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ConfigNumber {
 public:
  // A whole number with optional surrounding white space and sign; none when the text is not one
  // or does not fit 32 bits.
  static std::optional<int32_t> ParseInt(std::string_view text);
  // A decimal number ("1.5", "-2", "3e2") with optional surrounding white space and sign, rounded
  // to the nearest float; none when the text is not one.
  static std::optional<float> ParseFloat(std::string_view text);
  // The number with at least three digits, padded on the left with "0": 7 gives "007", -7 "-007",
  // 1234 "1234".
  static std::string ThreeDigits(int64_t value);
};
