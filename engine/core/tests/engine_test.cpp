/*
 * Runs the engine as a whole through TestHost, which supplies the clock and the folders, and steps
 * it by a chosen number of frames of a chosen length. The tests follow preferences through
 * shutdown, a crash and a damaged file, then check fixed steps, phase hooks, application state,
 * the random source and refused steps. Behaviours added to objects record what the engine calls.
 * Where a test resets the engine itself, it must set the paths again before Start, because
 * start-up opens the preference file beneath them.
 */
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/testing/test_host.h"

using engine::Application;
using engine::Engine;
using engine::GameObject;
using engine::Prefs;
using engine::Time;
using engine::testing::TestHost;
namespace fs = std::filesystem;

namespace {

// Writes preferences from the last two hooks of a run, so the values survive only if the save
// comes after both. The destroy hook adds one to the stored number, so a second call would show as
// 2.
class SavesOnQuit : public engine::Behaviour {
 public:
  void OnApplicationQuit() override { Prefs::SetString("quit", "clean"); }
  void OnDestroy() override { Prefs::SetInt("destroyed", Prefs::GetInt("destroyed") + 1); }
};

class FixedCounter : public engine::Behaviour {
 public:
  int fixed = 0;
  float lastDelta = 0.0f;
  void FixedUpdate() override {
    ++fixed;
    lastDelta = Time::DeltaTime();
  }
};

}  // namespace

TEST(Engine, PrefsLiveUnderThePersistentFolderAndSurviveARestart) {
  TestHost host;
  fs::path file = fs::path(Application::PersistentDataPath()) / "prefs.json";
  EXPECT_EQ(Prefs::File(), file);
  Prefs::SetInt("enterCount", 3);
  GameObject::Create("Saver")->AddComponent<SavesOnQuit>();
  // Shuts the engine down and starts it again, so the values checked next have been through the
  // file.
  host.Restart();
  EXPECT_EQ(Prefs::GetInt("enterCount"), 3) << "the shutdown saved what was set during the run";
  EXPECT_EQ(Prefs::GetString("quit"), "clean") << "quit hooks may still write preferences";
  EXPECT_EQ(Prefs::GetInt("destroyed"), 1);

  Prefs::SetInt("unsaved", 1);
  Engine::Reset();  // a crash: no shutdown
  // The clock and paths are set again after the reset and before Start, which needs the persistent
  // folder to find prefs.json.
  Time::SetClockSource(&host.Clock());
  Application::SetPaths(host.Paths());
  // A leftover temporary file beside an intact preference file: start-up must remove the first and
  // still read enterCount as 3 from the second.
  std::ofstream(file.string() + std::string(engine::kTempFileSuffix)) << "half a write";
  Engine::Start();
  EXPECT_FALSE(Prefs::HasKey("unsaved"));
  EXPECT_EQ(Prefs::GetInt("enterCount"), 3);
  EXPECT_FALSE(fs::exists(file.string() + std::string(engine::kTempFileSuffix))) << "swept at start-up";

  // Shutdown saves the preferences, so it has to come before the file is damaged, or it would
  // write good text over the bad.
  Engine::Shutdown();
  std::ofstream(file, std::ios::trunc) << "{damaged";
  // Opened before Start because the damage is reported while the engine starts.
  engine::LogCapture capture;
  Engine::Reset();
  Application::SetPaths(host.Paths());
  Engine::Start();
  EXPECT_FALSE(Prefs::HasKey("enterCount"));
  EXPECT_TRUE(capture.Contains("damaged preference file"));
}

TEST(Engine, FixedStepsCatchUpWithScaledTime) {
  TestHost host;
  auto* counter = GameObject::Create("C")->AddComponent<FixedCounter>();
  host.Step(1, 0.1f);
  EXPECT_EQ(counter->fixed, 5) << "0.1 s holds five steps of 0.02 s";
  EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f) << "inside FixedUpdate the frame time is the fixed step";
  // Once the fixed steps are done, the frame time reads as the whole frame again.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
  Time::SetTimeScale(0.0f);
  host.Step(10, 0.1f);
  EXPECT_EQ(counter->fixed, 5) << "a stopped time scale stops fixed steps";
  Time::SetTimeScale(1.0f);
  host.Step(1, 1.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime()) << "a long frame is capped";
  // 1 + 10 + 1 frames: those with a stopped time scale still count.
  EXPECT_EQ(Time::FrameCount(), 12);
}

namespace {
// The phase hooks are plain functions that cannot capture anything, so they reach the running
// test's log through this pointer. While it is null they write nothing.
std::vector<std::string>* phaseLog = nullptr;
void FixedStepPhase() {
  if (phaseLog) phaseLog->push_back("fixed step");
}
void AfterUpdatePhase() {
  if (phaseLog) phaseLog->push_back("after update");
}
}  // namespace

TEST(Engine, SubsystemPhasesRunAfterTheirHooks) {
  TestHost host;
  std::vector<std::string> log;
  phaseLog = &log;
  struct Logger : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
  };
  // The pointer is set after AddComponent returns. That is early enough, since the hooks that use
  // it first run in a frame.
  GameObject::Create("L")->AddComponent<Logger>()->log = &log;
  Engine::AddPhaseHook(Engine::Phase::FixedStep, &FixedStepPhase);
  Engine::AddPhaseHook(Engine::Phase::AfterUpdate, &AfterUpdatePhase);
  Engine::AddPhaseHook(Engine::Phase::AfterUpdate, &AfterUpdatePhase);
  // 0.04 s holds two fixed steps of 0.02 s, so the fixed pair appears twice before the single
  // Update.
  host.Step(1, 0.04f);
  // Cleared because it points at a local vector that ends with this test.
  phaseLog = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "fixed step", "FixedUpdate", "fixed step", "Update",
                                           "after update", "LateUpdate"}))
      << "once per fixed step and once per frame; a hook added twice runs once";
}

TEST(Engine, ApplicationStateAndTheRandomSource) {
  TestHost host;
  EXPECT_TRUE(Application::IsPlaying());
  EXPECT_EQ(Application::SystemLanguage(), engine::SystemLanguage::English);
  // Pins the numeric values, so reordering the enum would show up here.
  EXPECT_EQ(static_cast<int>(engine::SystemLanguage::Chinese), 6);
  EXPECT_EQ(static_cast<int>(engine::SystemLanguage::ChineseTraditional), 41);
  EXPECT_EQ(engine::SystemLanguageName(engine::SystemLanguage::ChineseSimplified), "ChineseSimplified");
  // A number without an enumerator still gets a name.
  EXPECT_EQ(engine::SystemLanguageName(static_cast<engine::SystemLanguage>(99)), "Unknown");
  EXPECT_EQ(Application::PersistentDataPath(), host.Paths().persistentDataPath);

  engine::Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(0, 10));
  engine::Random::InitState(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 10), first[static_cast<size_t>(i)]);
  // The upper bound of a whole-number range is left out, so Range(0, 10) gives 0 to 9. An empty
  // range, as in Range(5, 5), gives its lower bound, and the float form may return either end.
  for (int v : first) EXPECT_TRUE(v >= 0 && v < 10);
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  float f = engine::Random::Range(1.0f, 2.0f);
  EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
}

TEST(Engine, StepBeforeStartOrInsideAFrameIsRefused) {
  TestHost host;
  struct Nested : engine::Behaviour {
    void Update() override { Engine::Step(); }
  };
  GameObject::Create("N")->AddComponent<Nested>();
  engine::LogCapture capture;
  host.Step(1);
  EXPECT_TRUE(capture.Contains("from inside a frame"));
  // The frame count of 1 shows that the nested call was turned away and did not run a frame of its
  // own.
  EXPECT_EQ(Time::FrameCount(), 1);
  // After a shutdown the engine counts as not started, so the next Step is refused for the other
  // reason.
  Engine::Shutdown();
  Engine::Step();
  EXPECT_TRUE(capture.Contains("before Start"));
}
