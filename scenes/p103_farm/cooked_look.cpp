/*
 * Converts a colour to hue, saturation and value, shifts those, and converts back with alpha
 * untouched.
 */
#include "scenes/p103_farm/cooked_look.h"

#include <algorithm>
#include <cmath>

namespace Runtime::P103 {

engine::Color CookedLook::Shift(const engine::Color& c, float hueDegrees, float saturation, float brightness) {
  // Hue, saturation and value of the colour.
  const float hi = std::max({c.r, c.g, c.b});
  const float lo = std::min({c.r, c.g, c.b});
  const float delta = hi - lo;
  float h = 0.0f;
  // A grey has no spread between channels, so its hue stays 0 and the division is avoided.
  if (delta > 0.0f) {
    if (hi == c.r)
      h = std::fmod((c.g - c.b) / delta, 6.0f);
    else if (hi == c.g)
      h = (c.b - c.r) / delta + 2.0f;
    else
      h = (c.r - c.g) / delta + 4.0f;
  }
  h = h / 6.0f + hueDegrees / 360.0f;
  // Wraps the hue into one turn, negatives included: red turned by -90 degrees gives -0.25, which
  // becomes 0.75.
  h -= std::floor(h);
  const float s = std::clamp((hi > 0.0f ? delta / hi : 0.0f) * saturation, 0.0f, 1.0f);
  const float v = std::clamp(hi * brightness, 0.0f, 1.0f);
  // Back to red, green and blue.
  auto channel = [h, s, v](float n) {
    // For pure red (h 0, s 1, v 1) the offsets 5, 3 and 1 give 1, 0 and 0.
    const float k = std::fmod(n + h * 6.0f, 6.0f);
    return v - v * s * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
  };
  return {channel(5.0f), channel(3.0f), channel(1.0f), c.a};
}

}  // namespace Runtime::P103
