#pragma once
// The laid-out characters of a text: one quad per character in the text's local space, which
// effects may move before the vertices are pushed to the text's mesh.
//
// The layout is a stand-in until glyph metrics come from the font renderer: every character
// advances by half the font size on one line, the line placed by the text's horizontal alignment
// around the rectangle's pivot and centred on it vertically.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class Text;

struct TextCharacterInfo {
  // Spaces and control characters take their place on the line but are not drawn.
  bool isVisible = false;
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> vertices;
};

struct TextInfo {
  std::vector<TextCharacterInfo> characterInfo;
  // How often the vertex positions were pushed to the mesh.
  uint64_t vertexUpdates = 0;
};

// Lays `text` out again into its textInfo (the vertex positions start over).
void LayoutText(Text& text);

}  // namespace engine
