#pragma once
// PNG files to and from RGBA pixel buffers with bottom-up rows, through libpng.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class PngCodec {
 public:
  // Larger pictures are refused before any pixel memory is taken.
  static constexpr int kMaxSide = 16384;
  static constexpr int64_t kMaxPixels = int64_t{1} << 26;

  struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // the file stores an alpha channel or transparency
    std::vector<Color32> pixels;
  };

  // None (logged) for bytes that are not a whole, readable PNG within the size limits.
  static std::optional<Image> Decode(std::string_view bytes);
  // A PNG of the pixels, with or without the alpha channel; empty (logged) when encoding fails.
  static std::string Encode(const std::vector<Color32>& pixels, int width, int height, bool withAlpha);
};

}  // namespace engine
