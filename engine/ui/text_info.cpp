#include "engine/ui/text_info.h"

#include <string_view>

#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr float kAdvanceShare = 0.5f;

// The number of UTF-8 characters of `text` and, per character, whether it is drawn.
std::vector<bool> VisibleCharacters(std::string_view text) {
  std::vector<bool> visible;
  for (unsigned char byte : text) {
    bool continuation = (byte & 0xC0u) == 0x80u;
    if (continuation) continue;
    visible.push_back(byte > 0x20u && byte != 0x7Fu);
  }
  return visible;
}

// The left end of the line relative to the pivot, for the alignment's column.
float LineStart(TextAnchor alignment, float width) {
  switch (static_cast<int>(alignment) % 3) {
    case 0:
      return 0.0f;
    case 2:
      return -width;
    default:
      return -width * 0.5f;
  }
}

}  // namespace

void LayoutText(Text& text) {
  std::vector<bool> visible = VisibleCharacters(text.text);
  float size = static_cast<float>(text.fontSize);
  float advance = size * kAdvanceShare;
  float x = LineStart(text.alignment, advance * static_cast<float>(visible.size()));
  float bottom = -size * 0.5f;
  float top = size * 0.5f;
  text.textInfo.characterInfo.clear();
  for (bool drawn : visible) {
    TextCharacterInfo info;
    info.isVisible = drawn;
    info.vertices = {Vector3(x, bottom, 0.0f), Vector3(x, top, 0.0f), Vector3(x + advance, top, 0.0f),
                     Vector3(x + advance, bottom, 0.0f)};
    text.textInfo.characterInfo.push_back(info);
    x += advance;
  }
}

}  // namespace engine
