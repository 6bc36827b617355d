#pragma once
// A caption description (a text or a text key, a font material, a colour) and its application to a
// text element.

#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"

struct TMPInfo {
  std::string text;
  std::string i18NKey;
  engine::Ref<engine::Material> material;
  engine::Color color{0, 0, 0, 0};

  template <class V>
  void VisitFields(V& v) {
    v("text", text);
    v("i18NKey", i18NKey);
    v("material", material);
    v("color", color);
  }
};

class TMPInfoExtensions {
 public:
  // The text of the key when there is one, else the info's text. A material wins over the colour,
  // which is applied only when it is not (nearly) all zero.
  static void Set(engine::Text* element, const TMPInfo& info);
};
