/*
 * Runs the engine for a test under a clock that moves only when told, inside a folder tree kept
 * apart by test name and process id. The constructor empties and builds the tree, then hands over
 * to StartRun, which Restart also uses, so both begin a run the same way. Each step moves the
 * clock first and the engine second. The destructor undoes this in reverse, removing the folders
 * last.
 */
#include "engine/testing/test_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <system_error>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine::testing {
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kRandomSeed = 0;

std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return "host";
  return std::string(info->test_suite_name()) + "_" + info->name();
}

// Parameterized tests have slashes in their names, which would nest folders:
// "Inst/DoorTest_Opens/0" becomes "Inst_DoorTest_Opens_0".
std::string FolderSafe(std::string_view name) {
  std::string safe;
  for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
  return safe.empty() ? std::string("host") : safe;
}

// "mossfold_<name>_<process id>" under the system's temporary folder.
fs::path TempFolderFor(std::string_view name) {
  return fs::temp_directory_path() / ("mossfold_" + FolderSafe(name) + "_" + std::to_string(::getpid()));
}

}  // namespace

fs::path FreshTempFolder(std::string_view name) {
  // Being a function-local static, it is destroyed at normal program exit. Removal there takes an
  // error code because an exception leaving a destructor would end the process.
  static struct Made {
    std::vector<fs::path> folders;
    ~Made() {
      std::error_code ec;
      for (const fs::path& folder : folders) fs::remove_all(folder, ec);
    }
  } made;
  fs::path folder = TempFolderFor(name);
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  made.folders.push_back(folder);
  return folder;
}

TestHost::TestHost(std::string_view name) {
  root_ = TempFolderFor(name.empty() ? CurrentTestName() : std::string(name));
  std::error_code ec;
  fs::remove_all(root_, ec);
  paths_.dataPath = (root_ / "data").string();
  paths_.streamingAssetsPath = (root_ / "data" / "StreamingAssets").string();
  paths_.persistentDataPath = (root_ / "persistent").string();
  paths_.temporaryCachePath = (root_ / "cache").string();
  for (const std::string& path :
       {paths_.streamingAssetsPath, paths_.persistentDataPath, paths_.temporaryCachePath})
    fs::create_directories(path, ec);
  fs::create_directories(root_ / "data" / "Resources", ec);
  StartRun();
}

TestHost::~TestHost() {
  // The engine goes down while clock_ is still its time source; the source is then cleared, since
  // clock_ dies with this host.
  Engine::Reset();
  Time::SetClockSource(nullptr);
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void TestHost::StartRun() {
  // Clock, paths and seed must be in place before Engine::Start, so that startup already sees
  // them.
  Engine::Reset();
  Time::SetClockSource(&clock_);
  Application::SetPaths(paths_);
  Random::InitState(kRandomSeed);
  Engine::Start();
}

void TestHost::Step(int frames) { Step(frames, frameTime_); }

void TestHost::Step(int frames, float frameTime) {
  for (int i = 0; i < frames && Engine::IsRunning(); ++i) {
    clock_.Advance(frameTime);
    Engine::Step();
  }
}

void TestHost::StepSeconds(float seconds) {
  // The check comes before each step, so the last frame may overshoot: at 1/64 s, 0.02 s takes two
  // frames. The frame time must be above zero for the loop to reach its end.
  double end = clock_.RealSeconds() + seconds;
  while (clock_.RealSeconds() < end && Engine::IsRunning()) Step(1);
}

void TestHost::Restart() {
  Engine::Shutdown();
  StartRun();
}

void TestHost::WriteResource(std::string_view relativePath, std::string_view bytes) const {
  if (!IsContainedRelativePath(relativePath)) {
    Log::Error(
        Tagged("TestHost", "resource path '" + std::string(relativePath) + "' leaves the resources folder"));
    return;
  }
  WriteFileAtomic(fs::path(paths_.dataPath) / "Resources" / std::string(relativePath), bytes);
}

}  // namespace engine::testing
