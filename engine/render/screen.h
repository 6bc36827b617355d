#pragma once
// The size of the device screen in pixels, its density and its safe area (the part no notch or
// rounded corner hides). The host sets them; tests set their own.

#include "engine/math/rect.h"

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  // Sizes below one pixel become one. The safe area becomes the whole screen.
  static void SetResolution(int width, int height);
  // In pixels from the lower-left corner, within the screen.
  static Rect SafeArea();
  static void SetSafeArea(const Rect& area);
  static void SetDpi(float dpi);

  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;
};

}  // namespace engine
