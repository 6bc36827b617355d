/*
 * Converts an RGB colour to hue, saturation and lightness from its largest and smallest channels.
 */
#include "foundation/color_handle.h"

#include <algorithm>

engine::Vector3 ColorHandle::RgbToHsl(float r, float g, float b) {
  float min = std::min({r, g, b});
  float max = std::max({r, g, b});
  float delta = max - min;
  float lightness = (max + min) * 0.5f;
  // Greys have no hue, and leaving here keeps the divisions below from dividing by zero.
  if (delta == 0.0f) return {0.0f, 0.0f, lightness};
  float saturation = lightness < 0.5f ? delta / (max + min) : delta / (2.0f - max - min);
  float dR = ((max - r) / 6.0f + delta / 2.0f) / delta;
  float dG = ((max - g) / 6.0f + delta / 2.0f) / delta;
  float dB = ((max - b) / 6.0f + delta / 2.0f) / delta;
  float hue;
  if (r == max)
    hue = dB - dG;
  else if (g == max)
    hue = 0.33333334f + dR - dB;
  else
    hue = 0.6666667f + dG - dR;
  // Magenta (1, 0, 1) gives 0.5 - 0.667 = -0.167, which wraps to 0.833.
  if (hue < 0.0f) hue += 1.0f;
  if (hue > 1.0f) hue -= 1.0f;
  return {hue, saturation, lightness};
}
