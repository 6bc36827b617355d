/*
 * Turns UTF-8 text into textured glyph quads, which are appended to the caller's list. Both
 * layouts decode the bytes to code points, then ask the shared glyph atlas for each glyph's
 * advance, bearings and texture coordinates. The rich layout also strips tags into a parallel list
 * of tints, breaks the characters into lines, and only then places them from the alignment.
 * Measuring and placing happen in atlas pixels with y pointing up, and the result is scaled to
 * local units as each quad is written. Nothing is appended until the atlas is ready.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/glyph_atlas.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// The range is wide: it takes in Hangul and the ideographic space U+3000, but ends below U+FFFD,
// so a replacement character gives no place to wrap.
bool IsCjk(uint32_t c) { return c >= 0x2E80 && c <= 0xFFEF; }
bool IsSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// The tags rich text understands; others stay as text.
bool IsRichTag(std::u32string_view tag) {
  static const std::u32string_view kNames[] = {U"b", U"i", U"color", U"size", U"material", U"quad"};
  // A leading slash is skipped, so closing tags match the same names. The name must then end the
  // tag or be followed by "=": "size=20" and "/b" are tags, "bold" is not.
  size_t start = !tag.empty() && tag[0] == U'/' ? 1 : 0;
  for (std::u32string_view name : kNames)
    if (tag.substr(start, name.size()) == name &&
        (tag.size() == start + name.size() || tag[start + name.size()] == U'='))
      return true;
  return false;
}

// The characters without their rich-text tags, each with the colour of the innermost colour tag
// around it (none outside every colour tag).
struct TintedChars {
  std::vector<uint32_t> chars;
  std::vector<std::optional<Color32>> tints;
};

// Keeps `chars` and `tints` the same length, since the wrapping code cuts both at the same index.
// A "<" with no ">" after it, or around an unknown name, falls through and is kept as an ordinary
// character.
TintedChars StripRichTags(const std::vector<uint32_t>& in, bool rich) {
  TintedChars out;
  std::vector<std::optional<Color32>> stack;
  constexpr std::u32string_view kColor = U"color=";
  for (size_t i = 0; i < in.size(); ++i) {
    if (rich && in[i] == '<') {
      auto close = std::find(in.begin() + static_cast<long>(i), in.end(), static_cast<uint32_t>('>'));
      if (close != in.end()) {
        std::u32string tag(in.begin() + static_cast<long>(i) + 1, close);
        if (IsRichTag(tag)) {
          if (tag.starts_with(kColor)) {
            // A colour that is not understood still pushes an entry (none), so that its closing
            // tag removes that entry and not the one of an enclosing colour tag.
            stack.push_back(RichTextColor(std::u32string_view(tag).substr(kColor.size())));
          } else if (tag == U"/color" && !stack.empty()) {
            stack.pop_back();
          }
          // Moves to the ">", which the loop's own step then passes.
          i = static_cast<size_t>(close - in.begin());
          continue;
        }
      }
    }
    out.chars.push_back(in[i]);
    out.tints.push_back(stack.empty() ? std::nullopt : stack.back());
  }
  return out;
}

struct Line {
  std::vector<uint32_t> chars;
  std::vector<std::optional<Color32>> tints;
  float width = 0.0f;
};

int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

}  // namespace

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes, and -1 marks a byte that
    // cannot start a sequence.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // The last byte needed is at i + extra, so a sequence cut off by the end of the text is caught
    // before it is read.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 continuation bytes. E2
    // 82 AC gives 0x2, then 0x82, then 0x20AC.
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(ok ? c : kReplacement);
    // After a broken sequence only one byte is skipped, so a valid character starting inside it is
    // still decoded.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

void LayoutLine(std::string_view text, float lineHeight, std::vector<SpriteQuad>& out) {
  constexpr int kPixelSize = 64;
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  if (!atlas.Ready() || lineHeight <= 0.0f) return;
  const std::vector<uint32_t> chars = DecodeUtf8(text);
  // Characters without a glyph add no width here and are skipped below too, so the centring agrees
  // with what is drawn.
  float width = 0.0f;
  for (uint32_t c : chars)
    if (const GlyphAtlas::Glyph* g = atlas.Get(c, kPixelSize)) width += g->advance;
  const GlyphAtlas::Metrics metrics = atlas.LineMetrics(kPixelSize);
  if (metrics.lineHeight <= 0.0f) return;
  const float unit = lineHeight / metrics.lineHeight;
  // The line box is centred on y = 0, so its top is half a line height up and the baseline lies
  // one ascender below that. A line height of 80 with an ascender of 60 puts it at -20.
  const float baseline = std::round(metrics.lineHeight * 0.5f - metrics.ascender);
  float pen = std::round(-width * 0.5f);
  for (uint32_t c : chars) {
    // The atlas may start over while the line is laid out: each glyph is looked up again.
    const GlyphAtlas::Glyph* g = atlas.Get(c, kPixelSize);
    if (!g) continue;
    // A glyph without a picture, such as a space, makes no quad but still moves the pen.
    if (g->width > 0 && g->height > 0) {
      const float x0 = pen + static_cast<float>(g->left), y1 = baseline + static_cast<float>(g->top);
      out.push_back({x0 * unit, (y1 - g->height) * unit, (x0 + g->width) * unit, y1 * unit, g->u0, g->v0, g->u1, g->v1});
    }
    pen += g->advance;
  }
}

std::optional<Color32> RichTextColor(std::u32string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  struct Named {
    std::u32string_view name;
    Color32 color;
  };
  static const Named kNamed[] = {{U"red", {255, 0, 0, 255}},      {U"green", {0, 128, 0, 255}},
                                 {U"blue", {0, 0, 255, 255}},     {U"yellow", {255, 255, 0, 255}},
                                 {U"white", {255, 255, 255, 255}}, {U"black", {0, 0, 0, 255}},
                                 {U"orange", {255, 165, 0, 255}}, {U"grey", {128, 128, 128, 255}}};
  for (const Named& n : kNamed)
    if (value == n.name) return n.color;
  // Only "#" with 6 or 8 digits goes on, which keeps both digit reads of each step below inside
  // the string.
  if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  // Alpha starts at 255 and stays so for the six-digit form: "#FF8000" gives 255, 128, 0, 255.
  uint8_t channels[4] = {0, 0, 0, 255};
  for (size_t k = 0; k + 1 < value.size(); k += 2) {
    int hi = HexDigit(value[k + 1]), lo = HexDigit(value[k + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[k / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color32(channels[0], channels[1], channels[2], channels[3]);
}

void LayoutText(const Text& text, const Rect& rect, float pixelScale, std::vector<SpriteQuad>& out,
                std::vector<std::optional<Color32>>* colors) {
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  if (text.text.empty() || text.fontSize <= 0 || pixelScale <= 0.0f || !atlas.Ready()) return;
  // Glyphs are rasterized at a whole pixel size of at least 1: a font size of 14 at scale 1.5 asks
  // for 21.
  int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelScale)));
  TintedChars tinted = StripRichTags(DecodeUtf8(text.text), text.supportRichText);

  auto advance = [&](uint32_t c) {
    const GlyphAtlas::Glyph* g = atlas.Get(c, pixelSize);
    return g ? g->advance : 0.0f;
  };
  // Lines, wrapped at the rectangle's width in pixels.
  float maxWidth = rect.width * pixelScale;
  std::vector<Line> lines(1);
  size_t breakAt = 0;  // in the current line: where a wrap may cut (0: nowhere yet)
  for (size_t n = 0; n < tinted.chars.size(); ++n) {
    const uint32_t c = tinted.chars[n];
    const std::optional<Color32> tint = tinted.tints[n];
    if (c == '\n') {
      lines.emplace_back();
      breakAt = 0;
      continue;
    }
    Line& line = lines.back();
    float a = advance(c);
    // A space never starts a wrap, it may hang over the edge. A line always keeps at least one
    // character, so a rectangle narrower than a glyph still makes progress.
    if (line.width + a > maxWidth && !line.chars.empty() && !IsSpace(c)) {
      Line next;
      // Cuts after the last break, or before `c` if the line has none. With advances of 10 and a
      // width of 45, "ab cd" overflows at "d": the cut is 3, "c" moves down, and the lines become
      // "ab" and "cd".
      size_t cut = breakAt > 0 ? breakAt : line.chars.size();
      // A CJK character may itself open a line, so nothing before it has to move.
      if (IsCjk(c)) cut = line.chars.size();
      next.chars.assign(line.chars.begin() + static_cast<long>(cut), line.chars.end());
      next.tints.assign(line.tints.begin() + static_cast<long>(cut), line.tints.end());
      line.chars.resize(cut);
      line.tints.resize(cut);
      // Spaces at the cut are dropped so that they do not shift centred or right-aligned lines.
      while (!line.chars.empty() && IsSpace(line.chars.back())) {
        line.chars.pop_back();
        line.tints.pop_back();
      }
      line.width = 0;
      for (uint32_t k : line.chars) line.width += advance(k);
      for (uint32_t k : next.chars) next.width += advance(k);
      lines.push_back(std::move(next));
      // The carried tail came after the last break, so it holds no place to cut.
      breakAt = 0;
    }
    // Fetched again because adding a line may have moved the vector's storage, leaving `line`
    // dangling.
    Line& current = lines.back();
    if (IsSpace(c) && current.chars.empty() && lines.size() > 1) continue;  // no space opens a wrapped line
    current.chars.push_back(c);
    current.tints.push_back(tint);
    current.width += a;
    if (IsSpace(c) || IsCjk(c)) breakAt = current.chars.size();
  }

  GlyphAtlas::Metrics metrics = atlas.LineMetrics(pixelSize);
  float lineHeight = metrics.lineHeight * text.lineSpacing;
  // Line spacing counts between lines only: three lines of height 20 at spacing 1.5 take 30 * 2 +
  // 20 = 80.
  float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + metrics.lineHeight;
  int anchor = static_cast<int>(text.alignment);
  // The alignment's value counts row by row from the upper left, so 5 is column 2 (right), row 1
  // (middle).
  int column = anchor % 3, row = anchor / 3;
  float heightPx = rect.height * pixelScale;
  // The block's top edge, measured up from the rectangle's bottom. A block of 40 centred in a
  // height of 100 runs from 70 down to 30.
  float top = row == 0 ? heightPx : row == 1 ? (heightPx + blockHeight) * 0.5f : blockHeight;
  float unit = 1.0f / pixelScale;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    float baseline = top - metrics.ascender - lineHeight * static_cast<float>(i);
    float pen = column == 0 ? 0.0f : column == 1 ? (maxWidth - line.width) * 0.5f : maxWidth - line.width;
    for (size_t k = 0; k < line.chars.size(); ++k) {
      const GlyphAtlas::Glyph* g = atlas.Get(line.chars[k], pixelSize);
      if (!g) continue;
      if (g->width > 0 && g->height > 0) {
        // Only the drawn position is rounded to whole pixels. The pen keeps its fraction, so
        // rounding errors do not add up along the line.
        float x0 = std::round(pen) + static_cast<float>(g->left);
        float y1 = std::round(baseline) + static_cast<float>(g->top);
        out.push_back({rect.x + x0 * unit, rect.y + (y1 - g->height) * unit, rect.x + (x0 + g->width) * unit,
                       rect.y + y1 * unit, g->u0, g->v0, g->u1, g->v1});
        // Pushed only together with a quad, so the two lists stay in step.
        if (colors) colors->push_back(line.tints[k]);
      }
      pen += g->advance;
    }
  }
}

}  // namespace engine
