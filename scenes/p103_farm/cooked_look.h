#pragma once
// The colour shift of the cooked look of skeleton foods: the hue turned by degrees, the
// saturation and the brightness scaled; the same rule as the lit sprite program
// "sprite_lit_hue_shift.frag".

#include "engine/math/color.h"

namespace Runtime::P103 {

class CookedLook {
 public:
  static engine::Color Shift(const engine::Color& c, float hueDegrees, float saturation, float brightness);
};

}  // namespace Runtime::P103
