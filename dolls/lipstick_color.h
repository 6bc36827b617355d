#pragma once
// The lipstick colours a doll's lower mouth takes, by lipstick number 0 to 10.

#include <array>

#include "engine/math/color.h"

struct LipstickColor {
  static constexpr std::array<engine::Color, 11> lipstickColors = {
      engine::Color{0.93f, 0.25f, 0.35f, 1.0f}, engine::Color{0.98f, 0.45f, 0.55f, 1.0f},
      engine::Color{0.80f, 0.12f, 0.20f, 1.0f}, engine::Color{1.00f, 0.60f, 0.45f, 1.0f},
      engine::Color{0.70f, 0.30f, 0.60f, 1.0f}, engine::Color{0.95f, 0.35f, 0.75f, 1.0f},
      engine::Color{0.60f, 0.10f, 0.15f, 1.0f}, engine::Color{1.00f, 0.72f, 0.72f, 1.0f},
      engine::Color{0.85f, 0.40f, 0.30f, 1.0f}, engine::Color{0.55f, 0.25f, 0.75f, 1.0f},
      engine::Color{0.99f, 0.20f, 0.50f, 1.0f}};
};
