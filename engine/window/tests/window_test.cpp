// The desktop window under a virtual X server: it opens, a mouse drag injected through the XTest
// extension reaches the engine's pointer events, and a screenshot of it is written.
#include "engine/window/window.h"

#include <SDL.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"

extern char** environ;

// Another client of the display destroys the window (x11_destroy.cpp).
bool DestroyWindowFromOutside(uint64_t xid);

namespace {

using engine::GameObject;
using engine::Vector2;

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class DragProbe : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override { Note("down", e); }
  void OnBeginDrag(engine::PointerEventData& e) override { Note("begin", e); }
  void OnDrag(engine::PointerEventData& e) override { Note("drag", e); }
  void OnPointerUp(engine::PointerEventData& e) override { Note("up", e); }

 private:
  static void Note(const char* what, const engine::PointerEventData& e) {
    std::string line = std::string(what) + "#" + std::to_string(e.pointerId);
    if (Journal().empty() || Journal().back() != line) Journal().push_back(line);
  }
};

// A process started with posix_spawn, ended (if still running) when this goes.
class Child {
 public:
  bool Start(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return posix_spawnp(&pid_, args[0], actions, nullptr, args.data(), environ) == 0;
  }
  // True once the process has ended.
  bool Finished() {
    if (pid_ <= 0) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
  }
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

// An X server of its own, set as DISPLAY; an empty display when none can start. Display numbers
// are tried from one drawn from the process id, so that tests running side by side (whose
// servers would all start scanning at 0) rarely meet; a taken number makes the server end, and
// the next one is tried.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int attempt = 0; attempt < 20 && name_.empty(); ++attempt) {
      int number = 200 + (static_cast<int>(getpid()) * 7 + attempt * 13) % 700;
      if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
      if (Start(number)) name_ = ":" + std::to_string(number);
    }
    if (name_.empty()) return;
    if (const char* old = std::getenv("DISPLAY")) previous_ = old;
    setenv("DISPLAY", name_.c_str(), 1);
  }
  ~VirtualDisplay() {
    if (name_.empty()) return;
    if (previous_.empty()) {
      unsetenv("DISPLAY");
    } else {
      setenv("DISPLAY", previous_.c_str(), 1);
    }
  }
  const std::string& Name() const { return name_; }
  bool Running() { return server_ && !server_->Finished(); }

 private:
  // Whether the server runs on the display: it writes the number to the pipe once it takes
  // connections.
  bool Start(int number) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto server = std::make_unique<Child>();
    bool started = server->Start({"Xvfb", ":" + std::to_string(number), "-displayfd", std::to_string(fds[1]),
                                  "-screen", "0", "640x480x24", "-nolisten", "tcp"},
                                 &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string written;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (started && written.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
      pollfd p{fds[0], POLLIN, 0};
      int ready = poll(&p, 1, 1000);
      if (ready <= 0) continue;  // a signal or no word yet
      char buffer[16];
      ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // the server ended: the number is taken
      written.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (written.find('\n') == std::string::npos) return false;
    server_ = std::move(server);
    return true;
  }

  std::unique_ptr<Child> server_;
  std::string name_;
  std::string previous_;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (display.Name().empty()) GTEST_SKIP() << "no X server could start (is Xvfb installed?)";
    // An offscreen start first keeps Mesa's driver loaded for the whole run, so that the leak
    // checker of the sanitizer build can name the driver's own allocations (and ignore them).
    engine::RenderDevice::StartHeadless();
    engine::RenderDevice::Shutdown();
    engine::Canvas::SetScreenSizeSource([] {
      return Vector2(static_cast<float>(engine::Screen::Width()),
                     static_cast<float>(engine::Screen::Height()));
    });
  }
  void TearDown() override {
    window.Close();
    engine::Canvas::ResetScreenSizeSource();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Input::Reset();
  }

  // Pumps the window's events, steps and draws frames until `done` or a few seconds passed.
  template <class Done>
  void RunFrames(Done done, int atLeast = 1) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int frame = 0; (frame < atLeast || !done()) && std::chrono::steady_clock::now() < until; ++frame) {
      window.PumpEvents();
      host.Step();
      engine::FrameRenderer::Render();
      window.Present();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // One more frame drawn but not yet shown: a shown frame's pixels can no longer be read.
  void DrawUnshown() {
    window.PumpEvents();
    host.Step();
    engine::FrameRenderer::Render();
  }

  VirtualDisplay display;
  engine::testing::TestHost host;
  engine::Window window;
};

TEST_F(WindowTest, MouseDragReachesThePointerEventsAndTheWindowIsShot) {
  ASSERT_TRUE(window.Open({"Mossfold Window Test", 320, 240}))
      << display.Name() << (display.Running() ? " runs" : " has ended");
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(engine::Screen::Width(), 320);
  EXPECT_EQ(engine::Screen::Height(), 240);

  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color(0, 0, 1, 1));
  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::StandaloneInputModule>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  GameObject* toy = GameObject::Create("Toy", canvas->transform());
  toy->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 160});
  toy->AddComponent<engine::Image>()->color = engine::Color(1, 0, 0, 1);
  toy->AddComponent<DragProbe>();
  Journal().clear();
  RunFrames([] { return true; }, 10);

  // Window coordinates: the toy covers 60..260 x 40..200 of the 320 x 240 window.
  std::string id = std::to_string(window.NativeHandle());
  ASSERT_NE(window.NativeHandle(), 0u) << display.Name() << ": " << SDL_GetError();
  Child xdotool;
  ASSERT_TRUE(xdotool.Start({"xdotool", "mousemove", "--window", id,      "120", "120",       "sleep",
                             "0.2",     "mousedown", "1",        "sleep", "0.2", "mousemove", "--window",
                             id,        "150",       "125",      "sleep", "0.2", "mousemove", "--window",
                             id,        "190",       "130",      "sleep", "0.2", "mouseup",   "1"}))
      << "xdotool is not installed";
  RunFrames([&] { return xdotool.Finished() && !Journal().empty() && Journal().back() == "up#0"; });

  std::vector<std::string> expected = {"down#0", "begin#0", "drag#0", "up#0"};
  EXPECT_EQ(Journal(), expected);

  DrawUnshown();
  std::filesystem::path shot = host.Root() / "window.png";
  ASSERT_TRUE(engine::FrameRenderer::WriteScreenshot(shot.string()));
  std::optional<std::string> bytes = engine::ReadFile(shot);
  ASSERT_TRUE(bytes);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 320);
  EXPECT_EQ(image->height, 240);
  engine::Color32 centre = image->pixels[120 * 320 + 160], corner = image->pixels[5 * 320 + 5];
  EXPECT_EQ(centre, engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(corner, engine::Color32(0, 0, 255, 255));
}

TEST_F(WindowTest, ResizeSetsTheScreenSizeAndSafeArea) {
  ASSERT_TRUE(window.Open({"Mossfold Resize Test", 200, 100}));
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 150);
  RunFrames([] { return engine::Screen::Width() == 300; });
  EXPECT_EQ(engine::Screen::Width(), 300);
  EXPECT_EQ(engine::Screen::Height(), 150);
  engine::Rect safe = engine::Screen::SafeArea();
  EXPECT_EQ(safe.width, 300);
  EXPECT_EQ(safe.height, 150);
  // Drawing follows the new size: the whole window is the camera's.
  auto* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color(0, 1, 0, 1));
  RunFrames([] { return true; }, 2);
  DrawUnshown();
  std::vector<engine::Color32> corner = engine::FrameRenderer::ReadScreenPixels(295, 145, 1, 1);
  ASSERT_EQ(corner.size(), 1u);
  EXPECT_EQ(corner[0], engine::Color32(0, 255, 0, 255));
}

// Touch-screen fingers and keys as SDL reports them, pushed into its queue.
TEST_F(WindowTest, FingersBecomeTouchesAndEscapeIsTheBackKey) {
  ASSERT_TRUE(window.Open({"Mossfold Touch Test", 200, 100}));
  auto push = [](SDL_EventType type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  push(SDL_FINGERDOWN, 70, 0.25f, 0.25f);
  push(SDL_FINGERDOWN, 90, 0.75f, 0.5f);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  window.PumpEvents();
  host.Step();
  ASSERT_EQ(engine::Input::TouchCount(), 2);
  engine::Touch first = engine::Input::GetTouch(0), second = engine::Input::GetTouch(1);
  EXPECT_EQ(first.fingerId, 0);
  EXPECT_EQ(second.fingerId, 1);
  // Fractions of the window from its upper left, as pixels from its lower left.
  EXPECT_FLOAT_EQ(first.position.x, 50);
  EXPECT_FLOAT_EQ(first.position.y, 75);
  EXPECT_FLOAT_EQ(second.position.x, 150);
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));

  // A lifted finger frees its id for the next one.
  push(SDL_FINGERUP, 70, 0.25f, 0.25f);
  window.PumpEvents();
  host.Step();
  push(SDL_FINGERDOWN, 110, 0.5f, 0.5f);
  window.PumpEvents();
  host.Step();
  std::vector<int> ids;
  for (int i = 0; i < engine::Input::TouchCount(); ++i) ids.push_back(engine::Input::GetTouch(i).fingerId);
  EXPECT_EQ(ids, (std::vector<int>{1, 0}));
}

TEST_F(WindowTest, ClosingTheWindowPausesAndQuits) {
  ASSERT_TRUE(window.Open({"Mossfold Close Test", 160, 120}));
  struct PauseProbe : engine::Behaviour {
    void OnApplicationPause(bool paused) override {
      if (paused) Journal().push_back("pause");
    }
    void OnApplicationQuit() override { Journal().push_back("quit"); }
  };
  GameObject::Create("Saver")->AddComponent<PauseProbe>();
  Journal().clear();
  // What the window manager sends when the child closes the window.
  SDL_Event close{};
  close.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&close), 1);
  RunFrames([] { return !engine::Engine::IsRunning(); });
  std::vector<std::string> expected = {"pause", "quit"};
  EXPECT_EQ(Journal(), expected);
}

// Destroyed from outside without a close request (another client's XDestroyWindow), the window
// quits as a closed one does: paused, then the quit hooks write the saves.
TEST_F(WindowTest, AWindowDestroyedFromOutsidePausesAndQuits) {
  ASSERT_TRUE(window.Open({"Mossfold Lost Test", 160, 120}));
  struct PauseProbe : engine::Behaviour {
    void OnApplicationPause(bool paused) override {
      if (paused) Journal().push_back("pause");
    }
    void OnApplicationQuit() override { Journal().push_back("quit"); }
  };
  GameObject::Create("Saver")->AddComponent<PauseProbe>();
  Journal().clear();
  RunFrames([] { return true; }, 3);
  const uint64_t xid = window.NativeHandle();
  ASSERT_NE(xid, 0u);
  ASSERT_TRUE(DestroyWindowFromOutside(xid));
  RunFrames([] { return !engine::Engine::IsRunning(); });
  EXPECT_FALSE(engine::Engine::IsRunning());
  ASSERT_FALSE(Journal().empty());
  EXPECT_EQ(Journal().front(), "pause") << "paused before the quit hooks";
  EXPECT_EQ(Journal().back(), "quit");
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "quit"), 1);
  EXPECT_FALSE(window.IsOpen());
}

}  // namespace
