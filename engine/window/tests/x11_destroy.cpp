// Xlib's names stay in this file: its macros (None, Bool, Status) would clash with the engine's.
#include <X11/Xlib.h>

#include <cstdint>

bool DestroyWindowFromOutside(uint64_t xid) {
  Display* other = XOpenDisplay(nullptr);
  if (!other) return false;
  XDestroyWindow(other, static_cast<Window>(xid));
  XSync(other, False);
  XCloseDisplay(other);
  return true;
}
