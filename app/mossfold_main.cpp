// The Mossfold launcher: sets up the application's folders, starts the engine, opens the first
// scene and runs the frame loop for a number of frames (headless for now).
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultFrames = 120;
constexpr int kMaxFrames = 1'000'000;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kFirstScene = "Launch";
constexpr const char* kAppFolder = "Mossfold";

void PrintUsage() {
  std::cerr << "usage: mossfold [--frames N]   (N from 1 to " << kMaxFrames << ", default 120)\n";
}

// False when the command line is not understood.
bool ParseArguments(int argc, char** argv, int& frames) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg != "--frames" || i + 1 >= argc) return false;
    std::string_view value = argv[++i];
    int parsed = 0;
    for (char c : value) {
      if (c < '0' || c > '9' || parsed > kMaxFrames) return false;
      parsed = parsed * 10 + (c - '0');
    }
    if (value.empty() || parsed < 1 || parsed > kMaxFrames) return false;
    frames = parsed;
  }
  return true;
}

fs::path EnvFolder(const char* variable, const char* homeFallback) {
  if (const char* value = std::getenv(variable); value && *value) return fs::path(value) / kAppFolder;
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / homeFallback / kAppFolder;
  return fs::temp_directory_path() / kAppFolder;
}

engine::ApplicationPaths DefaultPaths() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  fs::path data = (ec ? fs::current_path() : exe.parent_path()) / "data";
  engine::ApplicationPaths paths;
  paths.dataPath = data.string();
  paths.streamingAssetsPath = (data / "StreamingAssets").string();
  paths.persistentDataPath = EnvFolder("XDG_DATA_HOME", ".local/share").string();
  paths.temporaryCachePath = EnvFolder("XDG_CACHE_HOME", ".cache").string();
  return paths;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = kDefaultFrames;
  if (!ParseArguments(argc, argv, frames)) {
    PrintUsage();
    return 2;
  }
  engine::Application::SetPaths(DefaultPaths());
  engine::Random::InitState(static_cast<uint32_t>(engine::Time::WallClockSeconds()));
  engine::Engine::Start();
  if (!engine::SceneManager::IsRegistered(kFirstScene))
    engine::SceneManager::RegisterScene(kFirstScene, [](engine::Scene) {});
  engine::SceneManager::LoadScene(kFirstScene);

  auto next = std::chrono::steady_clock::now();
  const auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(kFrameSeconds));
  int ran = 0;
  while (ran < frames && engine::Engine::IsRunning()) {
    engine::Engine::Step();
    ++ran;
    next += frameTime;
    std::this_thread::sleep_until(next);
  }
  engine::Engine::Shutdown();
  engine::Log::Message(engine::Tagged("Launcher", "ran " + std::to_string(ran) + " frames"));
  return 0;
}
