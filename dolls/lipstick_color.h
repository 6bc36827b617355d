#pragma once
// The lipstick colours a doll's lower mouth takes, by lipstick number 0 to 10 (-1, no lipstick,
// takes none). Red, green and blue are the 8-bit values over 255; entry 0 is transparent.

#include <array>

#include "engine/math/color.h"

namespace lipstick_detail {
constexpr engine::Color Rgb(int r, int g, int b, float a) {
  return engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                       a};
}
}  // namespace lipstick_detail

struct LipstickColor {
  static constexpr std::array<engine::Color, 11> lipstickColors = {
      lipstick_detail::Rgb(0, 0, 0, 0),       lipstick_detail::Rgb(224, 49, 80, 1),
      lipstick_detail::Rgb(245, 8, 144, 1),   lipstick_detail::Rgb(186, 54, 220, 1),
      lipstick_detail::Rgb(255, 96, 20, 1),   lipstick_detail::Rgb(255, 4, 251, 1),
      lipstick_detail::Rgb(177, 37, 123, 1),  lipstick_detail::Rgb(57, 96, 223, 1),
      lipstick_detail::Rgb(255, 166, 210, 1), lipstick_detail::Rgb(129, 23, 6, 1),
      lipstick_detail::Rgb(247, 255, 36, 1)};
};
