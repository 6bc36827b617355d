/*
 * Lower-cases only A to Z by hand, so the result ignores the locale and other bytes stay
 * unchanged.
 */
#include "sound/string_extension.h"

namespace QVLibraryUnitySound {

std::string StringExtension::ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool StringExtension::LowerIsEqual(std::string_view a, std::string_view b) {
  return ToLower(a) == ToLower(b);
}

}  // namespace QVLibraryUnitySound
