#pragma once
// Bytes as upper-case hexadecimal pairs separated by blanks ("01 61 00"), for byte-exact tests.

#include <string>
#include <string_view>

inline std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}
