#pragma once
// An authored curve of keys with tangents, evaluated by cubic Hermite segments and held at its end
// values outside its keys. Easing curves of tweens come from it.

#include <vector>

#include "engine/tween/ease.h"

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in time order.
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {}

  // 0 without keys. An infinite tangent on either side of a segment holds its first key's value.
  float Evaluate(float time) const;
  int length() const { return static_cast<int>(keys.size()); }

  // The curve as a tween ease: a tween's progress 0..1 runs over the curve from time 0 to its last key.
  engine::EaseFunction AsEase() const;

  template <class V>
  void VisitFields(V& v) {
    v("keys", keys);
  }

  std::vector<Keyframe> keys;
};
