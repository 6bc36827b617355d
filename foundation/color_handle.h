#pragma once
// Colour conversions for the UI: RGB to hue, saturation and lightness.

#include "engine/math/vector3.h"

class ColorHandle {
 public:
  // r, g and b from 0 to 1 in; (hue, saturation, lightness), each from 0 to 1, out.
  static engine::Vector3 RgbToHsl(float r, float g, float b);
};
