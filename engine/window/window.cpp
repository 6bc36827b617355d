/*
 * Opens an SDL window with an OpenGL ES 3 context, hands both to the render device and turns SDL
 * events into engine input, focus, pause and quit calls. Ownership runs through SdlWindowContext:
 * the device holds it, so shutting the device down destroys the window, while Window keeps only
 * the SDL id and looks the window up by it. PumpEvents gathers signs of a window destroyed from
 * outside and acts on them once the queue is drained. Pointer positions reach the engine in
 * drawable pixels with y pointing up, and the mouse draws its finger id from the same set as the
 * touches.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics_context.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"
#include "engine/window/x11_lost_window.h"
#include "engine/window/x11_window_id.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Window";

// Set once the window's X window is gone: SDL would wait for ever on its destruction (it waits for
// the window's unmap), so a lost window and its context are left to the end of the process.
bool g_windowLost = false;

// Owns the window, its GL context and one reference on SDL's video subsystem. Once Open has built
// it, nothing else may free them.
class SdlWindowContext final : public GraphicsContext {
 public:
  SdlWindowContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  ~SdlWindowContext() override {
    if (g_windowLost) return;
    // The order matters: the context is unbound before it is deleted, it goes before the window it
    // was made for, and the video subsystem goes last because the other calls need it.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool MakeCurrent() override { return !g_windowLost && SDL_GL_MakeCurrent(window_, context_) == 0; }
  void Present() override {
    if (!g_windowLost) SDL_GL_SwapWindow(window_);
  }
  bool HasScreenFramebuffer() const override { return true; }
  std::string Kind() const override {
    return std::string("SDL2 window (") + SDL_GetCurrentVideoDriver() + ")";
  }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

// A variable that is set but empty counts as missing, so DISPLAY="" alone does not make Open try a
// window.
bool HasEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// The keys the engine reads, by SDL key.
KeyCode KeyOf(SDL_Keycode key) {
  // These are key codes, not scancodes, so they follow the keyboard layout: W is the key that
  // types w, wherever it sits.
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_a:
      return KeyCode::A;
    case SDLK_d:
      return KeyCode::D;
    case SDLK_s:
      return KeyCode::S;
    case SDLK_w:
      return KeyCode::W;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_MENU:
      return KeyCode::Menu;
    // PumpEvents drops keys that map to None, so a new key needs a case here before the engine can
    // see it.
    default:
      return KeyCode::None;
  }
}

// SDL falls back to drivers without a display when none can be reached.
bool OnRealDisplay() {
  // The driver name is null while no video driver is initialised, and a string_view must not be
  // built from null.
  std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  return !driver.empty() && driver != "dummy" && driver != "offscreen";
}

}  // namespace

Window::~Window() { Close(); }

// Closes any earlier window first, so opening again replaces it. Until SdlWindowContext exists
// nothing owns the SDL objects, so each failure below must undo the steps that came before it.
bool Window::Open(const Options& options) {
  Close();
  if (!HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY")) {
    Log::Message(kTag, "no display: drawing offscreen");
    return false;
  }
  ENGINE_FAIL_COND_V_MSG(SDL_InitSubSystem(SDL_INIT_VIDEO) != 0, false, kTag,
                         std::string("no video: ") + SDL_GetError());
  // Initialisation can succeed on a driver that shows nothing, so success alone is not enough; the
  // subsystem reference just taken is given back.
  if (!OnRealDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Log::Error(kTag, "the display cannot be reached");
    return false;
  }
  // Stops SDL from turning touches into mouse events and the mouse into touches; otherwise one
  // press could arrive as two fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL picks the window's pixel format from these attributes, so they must be set before the
  // window is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(kTag, std::string("the window cannot be opened: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Error(kTag, std::string("no OpenGL ES 3 context for the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // Swaps wait for the display's refresh. The result is ignored, so a driver that refuses still
  // gets its window.
  SDL_GL_SetSwapInterval(1);
  windowId_ = SDL_GetWindowID(window);
  // The unique_ptr passes ownership on, so the failure branch only forgets the id and must not
  // destroy the window or context itself.
  if (!RenderDevice::Start(std::make_unique<SdlWindowContext>(window, context))) {
    windowId_ = 0;
    return false;
  }
  Input::SetMousePresent(true);
  // Publishes the first size without waiting for a size event. It finds the window through
  // windowId_, so the id has to be set by now.
  Resized();
  // Under Wayland the id is 0, and Watch then installs no X handlers.
  X11LostWindow::Watch(X11WindowId(window));
  return true;
}

bool Window::IsOpen() const { return windowId_ != 0 && SDL_GetWindowFromID(windowId_) != nullptr; }

// Does nothing without a window, so the destructor and Open can call it at any time, also after
// PumpEvents has already dropped a lost window.
void Window::Close() {
  if (!windowId_) return;
  // The device owns the window through its context.
  RenderDevice::Shutdown();
  X11LostWindow::Stop();
  windowId_ = 0;
  mouseDown_ = false;
  fingers_.clear();
}

// A frame the renderer did not draw again leaves the window showing the one before.
void Window::Present() {
  if (!FrameRenderer::LastFrame().redrawn) return;
  // PumpEvents may have dropped the window and shut the device down earlier in the same turn of
  // the loop, so both are checked again.
  if (IsOpen() && RenderDevice::Context()) RenderDevice::Context()->Present();
}

uint64_t Window::NativeHandle() const {
  SDL_Window* window = windowId_ ? SDL_GetWindowFromID(windowId_) : nullptr;
  return window ? X11WindowId(window) : 0;
}

void Window::Resized() {
  SDL_Window* window = SDL_GetWindowFromID(windowId_);
  if (!window) return;
  int width = 0, height = 0;
  // On a high-DPI display the drawable has more pixels than the window has points; the engine's
  // screen size is in pixels.
  SDL_GL_GetDrawableSize(window, &width, &height);
  // A desktop window has no notch: all of it is safe.
  Screen::SetResolution(width, height);
}

Vector2 Window::ToScreen(float x, float y) const {
  SDL_Window* window = SDL_GetWindowFromID(windowId_);
  int w = 1, h = 1, dw = 1, dh = 1;
  if (window) {
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
  }
  // Scales points to pixels and flips y. With a 1280x720 window and a 2560x1440 drawable, the
  // point (100, 50) becomes (200, 1440 - 100) = (200, 1340). The max keeps a zero-sized window
  // from dividing by zero.
  float sx = static_cast<float>(dw) / static_cast<float>(std::max(w, 1));
  float sy = static_cast<float>(dh) / static_cast<float>(std::max(h, 1));
  return {x * sx, static_cast<float>(dh) - y * sy};
}

// Tries ids upwards from 0 and skips those held by the pressed mouse or a tracked touch: with the
// mouse on 0 and a touch on 2 it returns 1. The mouse gets 0 only when no touch holds it.
int Window::TakeFinger() {
  for (int id = 0;; ++id) {
    bool taken = mouseDown_ && id == mouseFinger_;
    for (const auto& [sdl, finger] : fingers_) taken = taken || finger == id;
    if (!taken) return id;
  }
}

void Window::PumpEvents() {
  if (!IsOpen()) return;
  SDL_Event e;
  bool lost = false;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // Closing the last window makes SDL send a close event and then SDL_QUIT, so the pause and
        // quit calls can run twice in one pump.
        Engine::SetApplicationPause(true);
        Application::Quit();
        break;
      case SDL_SYSWMEVENT:
        // Keeps an earlier hit: a later system message about something else must not clear it.
        lost = X11LostWindow::IsDestroyNotify(e) || lost;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != windowId_) break;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            Resized();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            // Uncovered, the window may have lost what it showed: the next frame draws it whole.
            FrameRenderer::Invalidate();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            Engine::SetApplicationFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            Engine::SetApplicationFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            Engine::SetApplicationPause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            Engine::SetApplicationPause(false);
            break;
          case SDL_WINDOWEVENT_CLOSE:
            Engine::SetApplicationPause(true);
            Application::Quit();
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
        // The id is taken before mouseDown_ is set; the other way round, the id left over from the
        // last press would count as in use.
        mouseFinger_ = TakeFinger();
        mouseDown_ = true;
        Input::TouchDown(mouseFinger_,
                         ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        // While pressed, the mouse moves its finger; otherwise it only hovers.
        if (mouseDown_) {
          Input::TouchMove(mouseFinger_, p);
        } else {
          Input::SetMousePosition(p);
        }
        break;
      }
      case SDL_MOUSEBUTTONUP:
        // A release without a press that was accepted here is dropped, so TouchUp always follows a
        // TouchDown for the same id.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        Input::TouchUp(mouseFinger_,
                       ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        mouseDown_ = false;
        break;
      case SDL_MOUSEWHEEL:
        Input::AddMouseScroll(Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // On a 1280x720 drawable a touch at (0.25, 0.25) lands at (320, 540), since y is flipped
        // to count from the bottom.
        SDL_Window* window = SDL_GetWindowFromID(windowId_);
        int dw = 1, dh = 1;
        if (window) SDL_GL_GetDrawableSize(window, &dw, &dh);
        // Touch positions are fractions of the window, from its upper left.
        Vector2 p(e.tfinger.x * static_cast<float>(dw), (1.0f - e.tfinger.y) * static_cast<float>(dh));
        auto it = fingers_.find(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
          // A second down for a finger already tracked is ignored, as a new id would leave the
          // first one without a release.
          if (it != fingers_.end()) break;
          int finger = TakeFinger();
          fingers_[e.tfinger.fingerId] = finger;
          Input::TouchDown(finger, p);
        } else if (it != fingers_.end()) {
          if (e.type == SDL_FINGERMOTION) {
            Input::TouchMove(it->second, p);
          } else {
            Input::TouchUp(it->second, p);
            // Erased only after TouchUp has read the id through the iterator; from here TakeFinger
            // may hand that id out again.
            fingers_.erase(it);
          }
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // SDL repeats SDL_KEYDOWN while a key is held, so SetKey can be told several times that
        // the same key is down.
        if (KeyCode key = KeyOf(e.key.keysym.sym); key != KeyCode::None)
          Input::SetKey(key, e.type == SDL_KEYDOWN);
        break;
      default:
        break;
    }
  }
  // If the event already showed the loss, Take is skipped and its flag may stay set; the next
  // Watch clears it.
  if (lost || X11LostWindow::Take()) {
    // A window gone without a close request quits as a closed one does, so that the saves are
    // written. Nothing draws into it again.
    Log::Error(kTag, "the window was destroyed: saving and quitting");
    // Raised only around Shutdown, so that the context's destructor returns before it touches SDL.
    // It must drop again afterwards, or a window opened later would refuse to draw.
    g_windowLost = true;
    RenderDevice::Shutdown();
    g_windowLost = false;
    X11LostWindow::Stop();
    windowId_ = 0;
    mouseDown_ = false;
    fingers_.clear();
    // Comes after the state is cleared, so code run by the pause or the quit finds IsOpen() false
    // and gets no message box.
    Engine::SetApplicationPause(true);
    Application::Quit();
  }
}

std::optional<bool> Window::ShowMessageBox(const std::string& title, const std::string& message,
                                           const std::string& yesText, const std::string& noText) {
  if (!IsOpen()) return std::nullopt;
  // The button entries borrow the callers' strings, which stay alive because SDL_ShowMessageBox
  // blocks until the box is answered. The frame loop stands still meanwhile.
  std::vector<SDL_MessageBoxButtonData> buttons;
  buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yesText.c_str()});
  if (!noText.empty()) buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, noText.c_str()});
  SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, SDL_GetWindowFromID(windowId_), title.c_str(), message.c_str(),
                         static_cast<int>(buttons.size()), buttons.data(), nullptr};
  // Yes is button 1 and no is button 0; -1 stands for neither.
  int pressed = -1;
  ENGINE_FAIL_COND_V_MSG(SDL_ShowMessageBox(&box, &pressed) != 0, std::nullopt, kTag,
                         std::string("the message box cannot be shown: ") + SDL_GetError());
  // Closing the box without a button answers no.
  return pressed == 1;
}

}  // namespace engine
