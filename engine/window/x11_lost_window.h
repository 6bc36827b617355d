#pragma once
// Notices that the window's X window went away without a close request: destroyed from outside
// (its DestroyNotify, or the errors of requests on it) or its connection to the X server killed.
// A destroyed window is reported to the frame loop, which quits as a close does; a killed
// connection leaves Xlib no way back, so the saves are written at once (pause, then the engine's
// shutdown with its quit hooks) before the process ends with status 0.

#include <cstdint>

union SDL_Event;

namespace engine {

class X11LostWindow {
 public:
  // Starts watching the X window `xid` (0: nothing to watch).
  static void Watch(uint64_t xid);
  static void Stop();
  // Whether the event reports the watched window destroyed (an SDL_SYSWMEVENT).
  static bool IsDestroyNotify(const SDL_Event& event);
  // True once the window was lost; Take clears it.
  static bool Take();
};

}  // namespace engine
