/*
 * Maps a tween's progress to an eased share through EvaluateEase, which clamps the progress and
 * picks a formula by enumerator. The helpers rely on that clamp and keep no state between calls.
 * Many out curves are their in curve turned around, 1 - f(1 - t), and in-out curves join two
 * half-size pieces at 0.5. One shared parameter reaches the back, elastic and flash helpers with a
 * different meaning in each; the other families ignore it.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// The polynomial families: t^n in, its mirror out, both halves in-out.
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }
float InOutPower(float t, int n) {
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of equal curvature. As n is d squared, the first reaches 1 at t = 1/d; each later
// one is centred on its own low point and lifted so that it meets 1 at both borders. The second
// dips to 0.75 at 1.5/d and is back at 0.25 + 0.75 = 1 by 2/d.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic: a sine wave under an exponential envelope. The amplitude never goes below 1, so the
// curve still reaches its end; the phase shift makes it pass through 0 and 1 at the ends.
struct Elastic {
  float amplitude;
  float period;
  float shift;
  Elastic(float a, float p) : amplitude(a), period(p) {
    // asin takes nothing above 1, so a smaller amplitude is raised first. A quarter period is what
    // the other branch yields at amplitude 1; amplitude 2 gives a twelfth of the period.
    if (amplitude < 1.0f) {
      amplitude = 1.0f;
      shift = period / 4.0f;
    } else {
      shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
  }
  // Wave(0) is -1 for every amplitude, because the shift is chosen for it. The callers build on
  // this: OutElastic starts at -1 + 1 = 0.
  float Wave(float t) const { return amplitude * std::sin((t - shift) * kTwoPi / period); }
};

float InElastic(float t, float a, float p) {
  // The envelope is still 2^-10 at the far end, not zero, so the exact end values are returned
  // directly.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  // A period of zero or less is replaced here, which also keeps Wave from dividing by zero.
  Elastic e(a, p > 0.0f ? p : 0.3f);
  return -std::pow(2.0f, 10.0f * (t - 1.0f)) * e.Wave(t - 1.0f);
}

float OutElastic(float t, float a, float p) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  Elastic e(a, p > 0.0f ? p : 0.3f);
  return std::pow(2.0f, -10.0f * t) * e.Wave(t) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  Elastic e(a, p > 0.0f ? p : 0.3f * 1.5f);
  // u runs from -1 to 1, and both branches give 0.5 at u = 0.
  float u = t * 2.0f - 1.0f;
  if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * e.Wave(u);
  return 0.5f * std::pow(2.0f, -10.0f * u) * e.Wave(u) + 1.0f;
}

// Dips below 0 before rising when s is positive: s = 2 at t = 0.5 gives 0.25 * (1.5 - 2) = -0.125.
// With s = 0 it is a plain cubic.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) {
  float u = t - 1.0f;
  return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t, float s) {
  // Scaling s changes only how far the curve overshoots; at u = 1 the s2 terms cancel and both
  // halves give 0.5.
  float s2 = s * 1.525f;
  float u = t * 2.0f;
  if (u < 1.0f) return 0.5f * u * u * ((s2 + 1.0f) * u - s2);
  u -= 2.0f;
  return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
}

// Flash: `steps` legs, alternately towards the end and back to the start; `shape` eases each leg.
template <class Shape>
float Flash(float t, float stepParameter, Shape shape) {
  int steps = std::max(1, static_cast<int>(std::lround(stepParameter)));
  float scaled = t * static_cast<float>(steps);
  // At t = 1 scaled equals steps, so the cap keeps the end on the last leg with a full 1 passed to
  // shape.
  int leg = std::min(static_cast<int>(scaled), steps - 1);
  float u = shape(scaled - static_cast<float>(leg));
  // Odd legs run backwards: with two steps, t = 0.75 is halfway through leg 1, and t = 1 ends back
  // at 0. An odd step count ends at 1.
  return leg % 2 == 0 ? u : 1.0f - u;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
  // Beyond this range the circular eases would take the square root of a negative number.
  t = std::clamp(t, 0.0f, 1.0f);
  const float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // The power alone would give 2^-10 at t = 0, so the start is pinned to 0; OutExpo pins its
      // end for the same reason.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f || t >= 1.0f) return t;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                      : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                      : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case Ease::InElastic:
      return InElastic(t, s, period);
    case Ease::OutElastic:
      return OutElastic(t, s, period);
    case Ease::InOutElastic:
      return InOutElastic(t, s, period);
    case Ease::InBack:
      return InBack(t, s);
    case Ease::OutBack:
      return OutBack(t, s);
    case Ease::InOutBack:
      return InOutBack(t, s);
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half replays a whole bounce at double speed and half height: t = 0.25 reads OutBounce
      // at 0.5.
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                      : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    case Ease::Flash:
      return Flash(t, s, [](float u) { return u; });
    case Ease::InFlash:
      return Flash(t, s, [](float u) { return InPower(u, 2); });
    case Ease::OutFlash:
      return Flash(t, s, [](float u) { return OutPower(u, 2); });
    case Ease::InOutFlash:
      return Flash(t, s, [](float u) { return InOutPower(u, 2); });
  }
  // Reached only by a value that matches no enumerator, which then eases linearly.
  return t;
}

}  // namespace engine
