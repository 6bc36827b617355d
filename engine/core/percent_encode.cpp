/*
 * Works byte by byte, so a character of several UTF-8 bytes gives several escapes: "é" (C3 A9)
 * becomes "%C3%A9".
 */
#include "engine/core/percent_encode.h"

#include <cctype>

namespace engine {

std::string PercentEncode(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace engine
