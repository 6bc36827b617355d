/*
 * Turns numbers and booleans into text and back, and changes the case of ASCII letters.
 * FormatSingle and FormatDouble share FormatShortest, while FormatFixed does its own rounding on
 * decimal digits. The floating-point parsers run through ParseFloating, which has CheckDecimal vet
 * and clean the text before the standard conversion; integers go through ParseInteger. Parsers
 * trim blanks first and answer nullopt for text they refuse, and no state is kept between calls.
 */
#include "foundation/invariant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// The widths up to which shortest round-trip digits stay in plain notation.
constexpr int kSingleRoundTripDigits = 9;
constexpr int kDoubleRoundTripDigits = 17;

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Bytes outside A to Z pass unchanged, so multi-byte UTF-8 characters survive.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// Lays out shortest digits (from to_chars in scientific form) as plain or scientific text.
template <class F>
std::string FormatShortest(F value, int roundTripDigits) {
  // NaN and the infinities are answered first, since their text has no exponent part to split at
  // below.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";

  char buf[64];
  // Without a precision, to_chars writes the fewest digits that read back to the same value:
  // 1234.5 gives "1.2345e+03", so digits is "12345", exponent 3 and scale 4.
  auto res = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::string_view expText = sci.substr(ePos + 1);
  // from_chars does not accept a leading plus sign.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

  int count = static_cast<int>(digits.size());
  int scale = exponent + 1;  // position of the decimal point relative to the first digit
  int maxDigits = std::max(count, roundTripDigits);
  std::string out = negative ? "-" : "";
  // As a float, 100000000 has scale 9 and stays plain, while 1000000000 has scale 10 and becomes
  // "1E+09". At the small end 0.0001 has scale -3 and stays plain, and 0.00001 becomes "1E-05".
  if (scale > maxDigits || scale < -3) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits, 1);
    }
    int e = scale - 1;
    out += e < 0 ? "E-" : "E+";
    std::string ed = std::to_string(std::abs(e));
    if (ed.size() < 2) ed.insert(0, "0");
    out += ed;
  } else if (scale <= 0) {
    // For 0.05 the scale is -1, so one zero goes between the point and the digit 5.
    out += "0.";
    out.append(static_cast<size_t>(-scale), '0');
    out += digits;
  } else if (scale >= count) {
    out += digits;
    out.append(static_cast<size_t>(scale - count), '0');
  } else {
    out.append(digits, 0, static_cast<size_t>(scale));
    out += '.';
    out.append(digits, static_cast<size_t>(scale));
  }
  return out;
}

// The pieces of a decimal number that passed the grammar check.
struct DecimalText {
  bool negative = false;
  std::string cleaned;  // digits, point and exponent without sign and group separators
  int scale = 0;        // decimal exponent of the first non-zero digit, plus one
  bool allZero = true;
};

// Accepts an optional sign, digits with commas, a fraction and an exponent, and requires that they
// use up the whole text. Along the way it works out the magnitude, which ParseFloating needs when
// the value does not fit its type.
std::optional<DecimalText> CheckDecimal(std::string_view text) {
  DecimalText d;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
  int intDigits = 0, fracDigits = 0, leadingFracZeros = 0;
  bool seenNonZero = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      d.cleaned += c;
      ++intDigits;
      if (c != '0') seenNonZero = true;
      // Leading zeros do not count: "007" has scale 1.
      if (seenNonZero) ++d.scale;
    } else if (c == ',' && intDigits > 0) {
      // Commas are dropped once a digit has been seen, without checking group sizes: "1,234.5" is
      // cleaned to "1234.5".
      continue;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    d.cleaned += '.';
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      d.cleaned += text[i];
      ++fracDigits;
      if (text[i] != '0') {
        seenNonZero = true;
      } else if (!seenNonZero) {
        ++leadingFracZeros;
      }
    }
  }
  if (intDigits == 0 && fracDigits == 0) return std::nullopt;
  d.allZero = !seenNonZero;
  // With no non-zero integer digit, the zeros after the point give the scale: "0.004" has two, so
  // -2.
  if (d.scale == 0 && seenNonZero) d.scale = -leadingFracZeros;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
    size_t startDigits = j;
    long long exp = 0;
    // The cap keeps a very long exponent from overflowing; the capped number is also what goes
    // into cleaned.
    for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j)
      exp = std::min(exp * 10 + (text[j] - '0'), 1'000'000'000LL);
    // An e without digits after it makes the whole text invalid.
    if (j == startDigits) return std::nullopt;
    d.cleaned += 'e';
    d.cleaned += expNegative ? "-" : "";
    d.cleaned += std::to_string(exp);
    long long s = d.scale + (expNegative ? -exp : exp);
    d.scale = static_cast<int>(std::clamp(s, -2'000'000'000LL, 2'000'000'000LL));
    i = j;
  }
  if (i != text.size()) return std::nullopt;
  return d;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  text = TrimBlanks(text);
  std::string_view unsigned_text = text;
  bool negative = false;
  if (!unsigned_text.empty() && (unsigned_text.front() == '+' || unsigned_text.front() == '-')) {
    negative = unsigned_text.front() == '-';
    unsigned_text.remove_prefix(1);
  }
  if (EqualsIgnoreCase(unsigned_text, "Infinity"))
    return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  // Compared with the sign still in place, so "-NaN" does not match and CheckDecimal then refuses
  // it.
  if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<F>::quiet_NaN();

  std::optional<DecimalText> d = CheckDecimal(text);
  if (!d) return std::nullopt;
  F value{};
  // Zero needs no conversion, but the sign is still applied at the end, so "-0" gives negative
  // zero.
  if (d->allZero) {
    value = 0;
  } else {
    const std::string& s = d->cleaned;
    auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // This error does not tell too large from too small, so the scale decides: "1e400" has scale
    // 401 and becomes infinity, "1e-400" has scale -399 and becomes zero.
    if (res.ec == std::errc::result_out_of_range) {
      value = d->scale > 0 ? std::numeric_limits<F>::infinity() : F(0);
    } else if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
      return std::nullopt;
    }
  }
  return d->negative ? -value : value;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Accumulate toward the negative side, which holds the larger magnitude.
  I value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    I digit = static_cast<I>(c - '0');
    // Tested before the multiplication, so value cannot overflow. For 32 bits, -214748364 may take
    // the digit 8 and reach the minimum, but not 9, because the bound is then -214748363.
    if (value < (std::numeric_limits<I>::min() + digit) / 10) return std::nullopt;
    value = static_cast<I>(value * 10 - digit);
  }
  if (!negative) {
    // The minimum has no positive counterpart: "-2147483648" parses as 32 bits, "2147483648" does
    // not.
    if (value == std::numeric_limits<I>::min()) return std::nullopt;
    value = static_cast<I>(-value);
  }
  return value;
}

}  // namespace

std::string Invariant::FormatSingle(float value) { return FormatShortest(value, kSingleRoundTripDigits); }

std::string Invariant::FormatDouble(double value) { return FormatShortest(value, kDoubleRoundTripDigits); }

std::string Invariant::FormatFixed(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 99);
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Print the exact binary value (a double needs at most 1074 fraction digits), then round the
  // decimal text ourselves, halves away from zero.
  constexpr int kExactFraction = 1080;
  // The largest double has 309 integer digits, so 400 leaves room for them, the point and the
  // terminator.
  std::vector<char> buf(400 + kExactFraction);
  int n = std::snprintf(buf.data(), buf.size(), "%.*f", kExactFraction, std::fabs(value));
  std::string exact(buf.data(), static_cast<size_t>(n));
  size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<size_t>(decimals));
  // The text is exact, so the first dropped digit alone decides. With two decimals 0.125 becomes
  // "0.13", but 2.675 is stored slightly below that value and becomes "2.67".
  bool roundUp = exact[point + 1 + static_cast<size_t>(decimals)] >= '5';
  if (roundUp) {
    int k = static_cast<int>(digits.size()) - 1;
    while (k >= 0 && digits[static_cast<size_t>(k)] == '9') digits[static_cast<size_t>(k--)] = '0';
    // All digits were nines and are now zeros, so a leading 1 is added and the point moves along:
    // 99.5 with no decimals goes from "99" to "100".
    if (k < 0) {
      digits.insert(0, "1");
      ++point;
    } else {
      ++digits[static_cast<size_t>(k)];
    }
  }
  std::string out = digits.substr(0, point);
  if (decimals > 0) out += "." + digits.substr(point);
  // A negative value keeps its sign even when it rounds to zero, as "-0.00".
  if (std::signbit(value)) out.insert(0, "-");
  return out;
}

std::string Invariant::FormatBool(bool value) { return value ? "True" : "False"; }

std::optional<float> Invariant::TryParseSingle(std::string_view text) { return ParseFloating<float>(text); }

std::optional<double> Invariant::TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<int32_t> Invariant::TryParseInt32(std::string_view text) { return ParseInteger<int32_t>(text); }

std::optional<int64_t> Invariant::TryParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

// Reads back what FormatBool writes, in any letter case; "1" and "0" are refused.
std::optional<bool> Invariant::TryParseBool(std::string_view text) {
  text = TrimBlanks(text);
  if (EqualsIgnoreCase(text, "True")) return true;
  if (EqualsIgnoreCase(text, "False")) return false;
  return std::nullopt;
}

std::string Invariant::ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

std::string Invariant::ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}
