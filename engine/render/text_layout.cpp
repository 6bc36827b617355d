#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/glyph_atlas.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsCjk(uint32_t c) { return c >= 0x2E80 && c <= 0xFFEF; }
bool IsSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// The tags rich text understands; others stay as text.
bool IsRichTag(std::u32string_view tag) {
  static const std::u32string_view kNames[] = {U"b", U"i", U"color", U"size", U"material", U"quad"};
  size_t start = !tag.empty() && tag[0] == U'/' ? 1 : 0;
  for (std::u32string_view name : kNames)
    if (tag.substr(start, name.size()) == name &&
        (tag.size() == start + name.size() || tag[start + name.size()] == U'='))
      return true;
  return false;
}

std::vector<uint32_t> StripRichTags(const std::vector<uint32_t>& in) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '<') {
      auto close = std::find(in.begin() + static_cast<long>(i), in.end(), static_cast<uint32_t>('>'));
      if (close != in.end()) {
        std::u32string tag(in.begin() + static_cast<long>(i) + 1, close);
        if (IsRichTag(tag)) {
          i = static_cast<size_t>(close - in.begin());
          continue;
        }
      }
    }
    out.push_back(in[i]);
  }
  return out;
}

struct Line {
  std::vector<uint32_t> chars;
  float width = 0.0f;
};

}  // namespace

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(ok ? c : kReplacement);
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

void LayoutText(const Text& text, const Rect& rect, float pixelScale, std::vector<SpriteQuad>& out) {
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  if (text.text.empty() || text.fontSize <= 0 || pixelScale <= 0.0f || !atlas.Ready()) return;
  int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelScale)));
  std::vector<uint32_t> chars = DecodeUtf8(text.text);
  if (text.supportRichText) chars = StripRichTags(chars);

  auto advance = [&](uint32_t c) {
    const GlyphAtlas::Glyph* g = atlas.Get(c, pixelSize);
    return g ? g->advance : 0.0f;
  };
  // Lines, wrapped at the rectangle's width in pixels.
  float maxWidth = rect.width * pixelScale;
  std::vector<Line> lines(1);
  size_t breakAt = 0;  // in the current line: where a wrap may cut (0: nowhere yet)
  for (uint32_t c : chars) {
    if (c == '\n') {
      lines.emplace_back();
      breakAt = 0;
      continue;
    }
    Line& line = lines.back();
    float a = advance(c);
    if (line.width + a > maxWidth && !line.chars.empty() && !IsSpace(c)) {
      Line next;
      size_t cut = breakAt > 0 ? breakAt : line.chars.size();
      if (IsCjk(c)) cut = line.chars.size();
      next.chars.assign(line.chars.begin() + static_cast<long>(cut), line.chars.end());
      line.chars.resize(cut);
      while (!line.chars.empty() && IsSpace(line.chars.back())) line.chars.pop_back();
      line.width = 0;
      for (uint32_t k : line.chars) line.width += advance(k);
      for (uint32_t k : next.chars) next.width += advance(k);
      lines.push_back(std::move(next));
      breakAt = 0;
    }
    Line& current = lines.back();
    if (IsSpace(c) && current.chars.empty() && lines.size() > 1) continue;  // no space opens a wrapped line
    current.chars.push_back(c);
    current.width += a;
    if (IsSpace(c) || IsCjk(c)) breakAt = current.chars.size();
  }

  GlyphAtlas::Metrics metrics = atlas.LineMetrics(pixelSize);
  float lineHeight = metrics.lineHeight * text.lineSpacing;
  float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + metrics.lineHeight;
  int anchor = static_cast<int>(text.alignment);
  int column = anchor % 3, row = anchor / 3;
  float heightPx = rect.height * pixelScale;
  float top = row == 0 ? heightPx : row == 1 ? (heightPx + blockHeight) * 0.5f : blockHeight;
  float unit = 1.0f / pixelScale;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    float baseline = top - metrics.ascender - lineHeight * static_cast<float>(i);
    float pen = column == 0 ? 0.0f : column == 1 ? (maxWidth - line.width) * 0.5f : maxWidth - line.width;
    for (uint32_t c : line.chars) {
      const GlyphAtlas::Glyph* g = atlas.Get(c, pixelSize);
      if (!g) continue;
      if (g->width > 0 && g->height > 0) {
        float x0 = std::round(pen) + static_cast<float>(g->left);
        float y1 = std::round(baseline) + static_cast<float>(g->top);
        out.push_back({rect.x + x0 * unit, rect.y + (y1 - g->height) * unit, rect.x + (x0 + g->width) * unit,
                       rect.y + y1 * unit, g->u0, g->v0, g->u1, g->v1});
      }
      pen += g->advance;
    }
  }
}

}  // namespace engine
