#pragma once
// The desktop window: a resizable SDL2 window whose OpenGL ES 3 context becomes the render
// device, and the bridge from its events into the engine. The mouse is the child's finger
// (pointer 0: press, drag, release), touch-screen fingers are further touches, Escape (and the
// back key) is the back key, a resize sets the screen size and safe area, and closing the window
// pauses the application and asks it to quit, so that the quit hooks write the saves; a window
// destroyed from outside (or its display connection killed) is a quit that saves too.
//
//   engine::Window window;
//   if (!window.Open({})) engine::RenderDevice::StartHeadless();  // no display
//   while (engine::Engine::IsRunning()) {
//     window.PumpEvents();
//     engine::Engine::Step();
//     engine::FrameRenderer::Render();
//     window.Present();
//   }

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/math/vector2.h"

namespace engine {

class Window {
 public:
  struct Options {
    std::string title = "Mossfold";
    int width = 1280;
    int height = 720;
  };

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window on the session's display (X11 or Wayland) and starts the render device on its
  // context; false (logged) without a display or when either fails, leaving no window.
  bool Open(const Options& options);
  bool IsOpen() const;
  // Frees the render device and the window.
  void Close();

  // Feeds the events since the last call into the engine's input and application hooks.
  void PumpEvents();
  // Shows the frame drawn since the last call.
  void Present();
  // Shows a modal message box over the window with a yes button and, unless `noText` is empty, a
  // no button: true for yes. None when the window is not open or the box cannot be shown.
  std::optional<bool> ShowMessageBox(const std::string& title, const std::string& message,
                                     const std::string& yesText, const std::string& noText);
  // The X11 window id, for tools that drive the window in tests; 0 elsewhere.
  uint64_t NativeHandle() const;

 private:
  // The engine's finger id for a new touch: the lowest one free (the mouse takes 0).
  int TakeFinger();
  void Resized();
  // A window point (SDL's, origin upper left) in screen pixels from the lower left.
  Vector2 ToScreen(float x, float y) const;

  uint32_t windowId_ = 0;
  bool mouseDown_ = false;
  int mouseFinger_ = 0;
  std::map<int64_t, int> fingers_;  // SDL finger id -> engine finger id
};

}  // namespace engine
