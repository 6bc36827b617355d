#pragma once
// A label in the world: a line of text with its font size, colour and drawing order, placed by its
// object's transform among the sprites.

#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class TextMesh : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float FontSize() const { return fontSize_; }
  Color GetColor() const { return color_; }
  int SortingOrder() const { return sortingOrder_; }

  template <class V>
  void VisitFields(V& v) {
    v("text", text_);
    v("fontSize", fontSize_);
    v("color", color_);
    v("sortingOrder", sortingOrder_);
  }

 private:
  std::string text_;
  float fontSize_ = 0.3f;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  int sortingOrder_ = 0;
};

}  // namespace engine
