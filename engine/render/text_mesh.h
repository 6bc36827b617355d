#pragma once
// A label in the world: a line of text with its font size (its line height in world units), colour
// and drawing order, centred on its object's transform and drawn among the sprites.

#include <string>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

class TextMesh final : public Renderer {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // The box the line's glyphs take, in world space; a zero box at the object for no text.
  Bounds bounds() const override;

  template <class V>
  void VisitFields(V& v) {
    Renderer::VisitFields(v);
    v("text", text_);
    v("fontSize", fontSize_);
    v("color", color_);
  }

 private:
  std::string text_;
  float fontSize_ = 0.3f;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
