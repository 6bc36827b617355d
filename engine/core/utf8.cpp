/*
 * Decodes, checks and encodes UTF-8. Next is the decoder beneath IsValid, Sanitize and ToUtf16,
 * and it moves forward at least one byte per call, so their loops end on ill-formed input too;
 * Append is the encoder.
 */
#include "engine/core/utf8.h"

namespace engine::utf8 {

// The index must lie below text.size(), as the lead byte is read without a check.
char32_t Next(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // Leads C0, C1 and F5 to FF never start a well-formed sequence.
  const size_t length = (lead >= 0xC2 && lead <= 0xDF)   ? 2
                        : (lead >= 0xE0 && lead <= 0xEF) ? 3
                        : (lead >= 0xF0 && lead <= 0xF4) ? 4
                                                         : 0;
  if (length == 0 || text.size() - i < length) {
    ++i;
    return kReplacement;
  }
  // The mask keeps the lead's payload bits. For E4 B8 AD it is 0F, leaving 4; adding six bits
  // twice gives 0x138, then 0x4E2D.
  char32_t cp = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Two-byte overlong forms need no test here, since their leads C0 and C1 were turned away above.
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return cp;
}

bool IsValid(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    // A written-out U+FFFD takes three bytes and a failure advances one, so the distance tells
    // them apart.
    const size_t at = i;
    // A replacement character written out in the text is well-formed too.
    if (Next(text, i) == kReplacement && i - at == 1) return false;
  }
  return true;
}

void Append(std::string& out, char32_t codePoint) {
  auto cp = static_cast<uint32_t>(codePoint);
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return;
  }
  const int extra = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
  static constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
  // For U+00E9 extra is 1: C0 | 3 gives C3, and the loop adds 80 | 29, which is A9.
  out += static_cast<char>(kLead[extra] | (cp >> (6 * extra)));
  for (int k = extra - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((cp >> (6 * k)) & 0x3F));
}

std::string Sanitize(std::string_view text) {
  if (IsValid(text)) return std::string(text);
  std::string out;
  // A replaced byte grows to three, so the spare 8 covers four of them before the string must
  // grow.
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size();) Append(out, Next(text, i));
  return out;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  // No sequence yields more units than it has bytes, so this is enough.
  units.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = Next(text, i);
    if (cp < 0x10000) {
      units.push_back(static_cast<char16_t>(cp));
    } else {
      cp -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
  }
  return units;
}

}  // namespace engine::utf8
