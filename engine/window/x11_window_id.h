#pragma once
// The X11 id of an SDL window, kept apart because the X11 headers define names (None, Status)
// that clash with the engine's. Internal to the window layer.

#include <cstdint>

struct SDL_Window;

namespace engine {

// 0 when the window is not an X11 one.
uint64_t X11WindowId(SDL_Window* window);

}  // namespace engine
