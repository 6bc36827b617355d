#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to the share of the way
// its value has gone. Penner's families, the flash family and custom curves.

#include <functional>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  // The value goes to the end and back once per step; the step count is the overshoot parameter
  // rounded (two with the default: out and back). In, Out and InOut shape each step.
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// A custom easing curve (an authored animation curve, for one): progress in, share of the way out.
using EaseFunction = std::function<float(float progress)>;

// The eased share at `progress` (clamped to [0, 1]). `overshootOrAmplitude` is the overshoot of the
// back eases, the amplitude of the elastic ones and the step count of the flash ones; `period` is the
// period of the elastic eases as a share of the duration (0 picks Penner's default).
float EvaluateEase(Ease ease, float progress, float overshootOrAmplitude, float period);

}  // namespace engine
