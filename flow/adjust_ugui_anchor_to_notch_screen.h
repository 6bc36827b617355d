#pragma once
// Moves a UI element inwards on very long screens, once, at creation: past `maxSafeAreaRatio`
// (long side over short side) an element anchored to an end of the long side moves towards the
// middle by the part of the screen beyond that ratio, half at each end.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "flow/ugui_anchor.h"

class AdjustUGUIAnchorToNotchScreen : public engine::Behaviour {
 public:
  // Not used by the fitting.
  engine::Vector2 referenceResolution{1920.0f, 1080.0f};
  float maxSafeAreaRatio = 2.0f;

  template <class V>
  void VisitFields(V& v) {
    v("referenceResolution", referenceResolution);
    v("maxSafeAreaRatio", maxSafeAreaRatio);
  }

  void Fit();
  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> m_RectTran;
  engine::Ref<UGUIAnchor> m_Anchor;
};
