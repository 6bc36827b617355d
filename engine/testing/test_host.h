#pragma once
// The engine as tests run it: a fake clock, fresh application folders of their own (unique per
// process and test, so tests run in parallel), preferences opened there, and frames stepped by
// hand. The engine starts clean when the host is made and is reset again when it goes.
//
//   engine::testing::TestHost host;
//   auto* go = engine::GameObject::Create("Door");
//   go->AddComponent<Door>();
//   host.Step(10);            // ten frames of kDefaultFrameTime
//   host.StepSeconds(2.0f);   // two seconds more

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace engine::testing {

// A fresh, empty folder "mossfold_<name>_<process id>" under the system's temporary folder, for
// tests that need one without a host. The folders made so go, with what is in them, when the test
// program ends.
std::filesystem::path FreshTempFolder(std::string_view name);

class TestHost {
 public:
  // A binary fraction, so that sums of frame times stay exact (1/64 s, close to 60 frames a second).
  static constexpr float kDefaultFrameTime = 1.0f / 64.0f;

  // `name` names the folders; by default the running GoogleTest test's name.
  explicit TestHost(std::string_view name = {});
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // Advances the clock by `frameTime` (the host's frame time when not given) and steps a frame,
  // `frames` times; stops early once the engine has quit.
  void Step(int frames = 1);
  void Step(int frames, float frameTime);
  // Steps frames of the host's frame time until at least `seconds` have passed.
  void StepSeconds(float seconds);
  float FrameTime() const { return frameTime_; }
  void SetFrameTime(float frameTime) { frameTime_ = frameTime; }

  FakeClock& Clock() { return clock_; }
  // The folder holding all of this host's folders.
  const std::filesystem::path& Root() const { return root_; }
  const ApplicationPaths& Paths() const { return paths_; }

  // Ends the run as the application does (quit hooks, preferences saved, objects destroyed),
  // resets the engine and starts a new run on the same folders. Scene builders and load hooks
  // must be registered again.
  void Restart();

  // Writes a built-in resource file: `relativePath` below "<dataPath>/Resources", with its ending.
  void WriteResource(std::string_view relativePath, std::string_view bytes) const;

 private:
  void StartRun();

  FakeClock clock_;
  std::filesystem::path root_;
  ApplicationPaths paths_;
  float frameTime_ = kDefaultFrameTime;
};

}  // namespace engine::testing
