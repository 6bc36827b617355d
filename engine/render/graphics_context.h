#pragma once
// Where drawing goes: an OpenGL ES 3 context made current on this thread, either offscreen (EGL,
// no display needed) or a window's. The renderer draws the same way into both.

#include <string>

namespace engine {

class GraphicsContext {
 public:
  virtual ~GraphicsContext() = default;

  // Makes the context current on the calling thread; false when that fails.
  virtual bool MakeCurrent() = 0;
  // Shows the finished frame (a window swaps its buffers); offscreen it does nothing.
  virtual void Present() = 0;
  // True when the context has a framebuffer of its own that is the screen (a window). The renderer
  // draws the frame into a framebuffer of Screen's size and copies it there.
  virtual bool HasScreenFramebuffer() const = 0;
  // What makes the context, for the log ("EGL surfaceless", "SDL2 window").
  virtual std::string Kind() const = 0;
};

}  // namespace engine
