/*
 * Asks SDL for the native handle behind a window and passes it on only under X11.
 */
#include "engine/window/x11_window_id.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

uint64_t X11WindowId(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL refuses the query unless the struct states its version.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<uint64_t>(info.info.x11.window);
}

}  // namespace engine
