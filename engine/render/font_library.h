#pragma once
// The font file texts are drawn with. The game's messages are Chinese and English, so the search
// prefers a CJK-capable system font; a setting (or the launcher's "--font") can name another.

#include <string>

namespace engine {

class FontLibrary {
 public:
  // The font set with SetFontPath when that file exists, else the first CJK-capable system font
  // found (WenQuanYi Micro Hei, then other CJK fonts), else any TrueType or OpenType font under
  // the system font folders; empty when there is none.
  static std::string FontPath();
  // Overrides the search; empty goes back to it.
  static void SetFontPath(std::string path);
};

}  // namespace engine
