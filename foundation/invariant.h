#pragma once
// Culture-invariant text for numbers and flags, with the rules the game's data and logs were
// written with: a point as decimal mark, shortest round-trip digits, "True"/"False".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Invariant {
 public:
  // Shortest text that reads back as the same value. Plain digits while the decimal exponent is
  // from -5 to the round-trip width (9 digits for float, 17 for double); otherwise scientific,
  // as "1E+20" or "1.5E-05". NaN, "Infinity", "-Infinity"; negative zero is "-0".
  static std::string FormatSingle(float value);
  static std::string FormatDouble(double value);
  // Fixed point with `decimals` digits after the point (0 to 99), rounded half away from zero on
  // the exact binary value: FormatFixed(0.125, 2) is "0.13".
  static std::string FormatFixed(double value, int decimals);
  static std::string FormatBool(bool value);  // "True" or "False"

  // Reads a decimal number: blanks around it, an optional sign, digits with optional "," group
  // separators before the point, an optional fraction and exponent; "Infinity", "-Infinity" and
  // "NaN" in any letter case. A value beyond the type's range reads as an infinity. None for any
  // other text. Singles are rounded once, directly from the decimal text.
  static std::optional<float> TryParseSingle(std::string_view text);
  static std::optional<double> TryParseDouble(std::string_view text);
  // Blanks around it, an optional sign and decimal digits; none on overflow or any other text.
  static std::optional<int32_t> TryParseInt32(std::string_view text);
  static std::optional<int64_t> TryParseInt64(std::string_view text);
  // "true" or "false" in any letter case, blanks around it allowed.
  static std::optional<bool> TryParseBool(std::string_view text);

  // Letter case of the invariant culture for ASCII letters; other characters are kept as they are.
  static std::string ToLower(std::string_view text);
  static std::string ToUpper(std::string_view text);
};
