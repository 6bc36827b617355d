#pragma once
// A graphic that shows a text in a font.

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_info.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

class Text : public Graphic {
 public:
  std::string text;
  Ref<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  // The laid-out characters; not saved with the object.
  TextInfo textInfo;

  // Lays the text out again now.
  void ForceMeshUpdate() { LayoutText(*this); }
  // Pushes the (possibly moved) vertex positions of textInfo to the mesh.
  void UpdateVertexData() { ++textInfo.vertexUpdates; }

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
    v("text", text);
    v("font", font);
    v("fontSize", fontSize);
    v("fontStyle", fontStyle);
    v("alignment", alignment);
    v("lineSpacing", lineSpacing);
    v("supportRichText", supportRichText);
  }
};

}  // namespace engine
