#pragma once
// Lays a UI text out in its rectangle as glyph quads of the glyph atlas: lines break at "\n" and
// wrap at the rectangle's width (between words, or between any two CJK characters), and the
// block is placed by the text's alignment. Rich-text tags are left out of what is drawn; colour
// tags colour the glyphs they enclose. Internal
// to the renderer.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/sprite_geometry.h"

namespace engine {

class Text;

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

// `pixelScale` is screen pixels per local unit: glyphs are rasterized at the size they show.
// With `colors`, each quad's colour from the "<color=...>" tags around it (a name such as "red"
// or "#RRGGBB" / "#RRGGBBAA"), or none for the text's own colour.
void LayoutText(const Text& text, const Rect& rect, float pixelScale, std::vector<SpriteQuad>& out,
                std::vector<std::optional<Color32>>* colors = nullptr);

// One line of plain text as glyph quads in local units, `lineHeight` units tall and centred on the
// origin; the glyphs are rasterized at a fixed size and scaled.
void LayoutLine(std::string_view text, float lineHeight, std::vector<SpriteQuad>& out);

// The colour of a rich-text colour value; none for one not understood.
std::optional<Color32> RichTextColor(std::u32string_view value);

}  // namespace engine
