#include "engine/render/screen.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = 160.0f;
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
}

void Screen::SetDpi(float dpi) { Current().dpi = dpi; }

}  // namespace engine
