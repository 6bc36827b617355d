#pragma once
// A horizontal progress bar: its value, from 0 to 1, sets how far the fill rectangle reaches
// across the bar (the fill's right anchor).

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Slider : public Behaviour {
 public:
  Ref<RectTransform> fillRect;

  float value() const { return value_; }
  void SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (RectTransform* fill = fillRect.Get()) fill->SetAnchorMax({value_, fill->AnchorMax().y});
  }

  template <class V>
  void VisitFields(V& v) {
    v("fillRect", fillRect);
    v("value", value_);
  }

 private:
  float value_ = 0.0f;
};

}  // namespace engine
