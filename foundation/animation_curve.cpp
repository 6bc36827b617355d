/*
 * Looks up a curve's value at a time by clamping outside the keys and blending the two
 * neighbouring keys between them, and wraps that lookup as an ease for tweens.
 */
#include "foundation/animation_curve.h"

#include <cmath>

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  size_t next = 1;
  while (keys[next].time < time) ++next;
  const Keyframe& a = keys[next - 1];
  const Keyframe& b = keys[next];
  float span = b.time - a.time;
  if (span <= 0.0f || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (time - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

engine::EaseFunction AnimationCurve::AsEase() const {
  float end = keys.empty() ? 0.0f : keys.back().time;
  // The lambda holds its own copy of the curve, so the ease may outlive this object and later key
  // edits do not reach it.
  return [curve = *this, end](float progress) { return curve.Evaluate(progress * end); };
}
