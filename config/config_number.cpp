/*
 * Reads numbers with std::from_chars, which ignores the locale, after trimming white space and one
 * plus sign, and writes whole numbers with zero padding.
 */
#include "config/config_number.h"

#include <charconv>
#include <cstdlib>

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// from_chars takes a leading '-' but not '+'.
std::string_view DropPlus(std::string_view text) {
  // A plus before another sign stays, so "+-5" is rejected instead of being read as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<int32_t> ConfigNumber::ParseInt(std::string_view text) {
  text = DropPlus(Trim(text));
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use: "12a" reads 12 but leaves `end` at the
  // "a", so the text is refused. A value beyond 32 bits sets `ec`.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<float> ConfigNumber::ParseFloat(std::string_view text) {
  text = DropPlus(Trim(text));
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string ConfigNumber::ThreeDigits(int64_t value) {
  const bool negative = value < 0;
  // The magnitude of the most negative value does not fit int64, so widen first.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  // The padding goes in before the sign, so the sign does not count as a digit: -7 becomes "7",
  // "007", then "-007".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return negative ? "-" + digits : digits;
}
