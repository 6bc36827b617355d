#pragma once
// The size of the device screen in pixels and its density. The host sets them; tests set their
// own.

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  // Sizes below one pixel become one.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);

  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;
};

}  // namespace engine
