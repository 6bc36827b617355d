#pragma once
// A settings asset holding one animation curve; it stands for its curve wherever one is expected.
// The click bounce takes its easing from one.

#include "engine/core/scriptable_object.h"
#include "foundation/animation_curve.h"

class AnimationCurveAsset : public engine::ScriptableObject {
 public:
  AnimationCurve curve;

  operator const AnimationCurve&() const { return curve; }

  template <class V>
  void VisitFields(V& v) {
    v("curve", curve);
  }
};
