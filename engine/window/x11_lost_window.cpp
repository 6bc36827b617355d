/*
 * Installs Xlib error handlers and checks raw X events to learn that the watched window or its
 * connection is gone. A lost window only sets a flag, which the frame loop collects through Take,
 * while a lost connection ends the process inside the handler.
 */
#include "engine/window/x11_lost_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {

std::atomic<uint64_t> g_watched{0};
std::atomic<bool> g_lost{false};
XErrorHandler g_previousError = nullptr;
XIOErrorHandler g_previousIo = nullptr;
bool g_installed = false;

// Requests on a window that no longer exists fail with these.
int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    // Returning 0 swallows the error; Xlib's default handler would end the process.
    if (g_watched.load() != 0) g_lost.store(true);
    return 0;
  }
  return g_previousError ? g_previousError(display, error) : 0;
}

int OnXIoError(Display*) {
  // Xlib ends the process once this returns: the saves cannot wait for the frame loop.
  Log::Error("Window", "the connection to the display was lost: saving and quitting");
  // The engine is shut down only between frames; inside one the process ends without it.
  if (Engine::IsRunning() && !Engine::InFrame()) {
    Engine::SetApplicationPause(true);
    Engine::Shutdown();
  }
  // Skips exit handlers and static destructors, which might still use the dead connection.
  _exit(0);
}

}  // namespace

void X11LostWindow::Watch(uint64_t xid) {
  // Cleared before the new id is set, so a loss left from an earlier window cannot quit this one.
  g_lost.store(false);
  g_watched.store(xid);
  if (xid == 0) return;
  // Installing twice would save OnXError as its own predecessor, and it would then call itself
  // without end.
  if (!g_installed) {
    g_previousError = XSetErrorHandler(&OnXError);
    g_previousIo = XSetIOErrorHandler(&OnXIoError);
    g_installed = true;
  }
  // The raw X events carry the window's DestroyNotify.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void X11LostWindow::Stop() {
  g_watched.store(0);
  if (g_installed) {
    XSetErrorHandler(g_previousError);
    XSetIOErrorHandler(g_previousIo);
    g_installed = false;
  }
}

bool X11LostWindow::IsDestroyNotify(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify && g_watched.load() != 0 && x.xdestroywindow.window == g_watched.load();
}

bool X11LostWindow::Take() { return g_lost.exchange(false); }

}  // namespace engine
