/*
 * Keeps the screen figures in one process-wide record, created with the defaults on first use,
 * which the static getters read and the setters change. The safe area depends on the size, so set
 * the resolution first and the safe area after it.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = 160.0f;
  Rect safeArea =
      Rect(0, 0, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight));
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }
float Screen::Dpi() { return Current().dpi; }

void Screen::SetResolution(int width, int height) {
  Current().width = std::max(width, 1);
  Current().height = std::max(height, 1);
  // The old safe area may not fit the new size, so it is replaced, not clipped.
  Current().safeArea = Rect(0, 0, static_cast<float>(Current().width), static_cast<float>(Current().height));
}

Rect Screen::SafeArea() { return Current().safeArea; }

void Screen::SetSafeArea(const Rect& area) {
  float w = static_cast<float>(Current().width), h = static_cast<float>(Current().height);
  float x0 = std::clamp(area.x, 0.0f, w), y0 = std::clamp(area.y, 0.0f, h);
  // The lower bound is x0 or y0, so an area wholly off screen ends with zero size, not a negative
  // one. On a 1920 wide screen, x -50 with width 100 gives x0 0, x1 50, width 50.
  float x1 = std::clamp(area.x + area.width, x0, w), y1 = std::clamp(area.y + area.height, y0, h);
  Current().safeArea = Rect(x0, y0, x1 - x0, y1 - y0);
}

void Screen::SetDpi(float dpi) { Current().dpi = dpi; }

}  // namespace engine
