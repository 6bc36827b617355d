/*
 * Checks the RGB to HSL conversion against worked values, with hue as a fraction of a full turn.
 */
#include "foundation/color_handle.h"

#include <gtest/gtest.h>

using engine::Vector3;

TEST(ColorHandle, RgbToHslOfPrimariesGreysAndMixes) {
  struct Case {
    float r, g, b;
    Vector3 hsl;
  };
  // Dark orange: max 0.25 and min 0 give lightness 0.125 and saturation 0.25 / 0.25 = 1; green at
  // half of max gives hue 0.5 / 6 = 1/12.
  const Case cases[] = {
      {1, 0, 0, {0, 1, 0.5f}},
      {0, 1, 0, {1.0f / 3, 1, 0.5f}},
      {0, 0, 1, {2.0f / 3, 1, 0.5f}},
      {0.5f, 0.5f, 0.5f, {0, 0, 0.5f}},
      {0, 0, 0, {0, 0, 0}},
      {1, 0, 1, {5.0f / 6, 1, 0.5f}},              // magenta: the hue wraps below 0
      {1, 0.75f, 0.75f, {0, 1, 0.875f}},           // light: saturation over 2 - max - min
      {0.25f, 0.125f, 0, {1.0f / 12, 1, 0.125f}},  // dark orange
  };
  for (const Case& c : cases) {
    Vector3 hsl = ColorHandle::RgbToHsl(c.r, c.g, c.b);
    EXPECT_NEAR(hsl.x, c.hsl.x, 1e-6f) << c.r << " " << c.g << " " << c.b;
    EXPECT_NEAR(hsl.y, c.hsl.y, 1e-6f) << c.r << " " << c.g << " " << c.b;
    EXPECT_NEAR(hsl.z, c.hsl.z, 1e-6f) << c.r << " " << c.g << " " << c.b;
  }
}
