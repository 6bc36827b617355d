/*
 * Checks the easing function against known values, its end points, clamping and the parameters of
 * the flash curves. Most tests go through one helper that supplies the default overshoot and
 * period, so a change to those defaults can move the expected numbers too. The flash test passes
 * its own parameters instead.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/tween_defaults.h"

namespace engine {
namespace {

float At(Ease e, float t) { return EvaluateEase(e, t, kDefaultEaseOvershoot, kDefaultEasePeriod); }

TEST(Ease, KnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values follow from the curve formulas: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
  // InBounce at 0.5 mirrors OutBounce, 1 - 0.765625 = 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      // Penner's back with overshoot 1.70158 dips below the start and overshoots the end.
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      // The default flash has two legs: out to the end by the middle, back to the start at the end.
      {Ease::Flash, 0.25f, 0.5f},
      {Ease::Flash, 0.5f, 1.0f},
      {Ease::Flash, 0.75f, 0.5f},
      {Ease::InFlash, 0.25f, 0.25f},
      {Ease::OutFlash, 0.25f, 0.75f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(At(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The casts need the enumerators between these two to have consecutive values. The default flash
  // returns to 0 at its end, so it could not meet this rule.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(At(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << "ease " << e;
    EXPECT_NEAR(At(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << "ease " << e;
  }
}

TEST(Ease, ProgressOutsideTheTweenIsClamped) {
  EXPECT_FLOAT_EQ(At(Ease::OutQuad, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(At(Ease::OutQuad, 2.0f), 1.0f);
}

TEST(Ease, ElasticOvershootsAndSettles) {
  float highest = 0.0f;
  // Sampling every hundredth finds the overshoot without naming the moment of its peak.
  for (int i = 0; i <= 100; ++i) highest = std::max(highest, At(Ease::OutElastic, i / 100.0f));
  EXPECT_GT(highest, 1.05f);
  EXPECT_NEAR(At(Ease::OutElastic, 0.99f), 1.0f, 0.01f);
}

TEST(Ease, FlashStepCountComesFromTheOvershootParameter) {
  // One leg: a plain ramp to the end. Three legs: out, back, out again.
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 0.5f, 1.0f, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 1.0f, 1.0f, 0.0f), 1.0f);
  // Half of three legs is 1.5, the middle of the way back, hence 0.5.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 3.0f, 0.0f), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 1.0f, 3.0f, 0.0f), 1.0f);
}

// Pins the default, since tweens without an ease of their own would change their look with it.
TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(kDefaultTweenEase, Ease::OutQuad); }

}  // namespace
}  // namespace engine
