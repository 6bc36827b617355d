// The frame hub and its frame budget, the scene loader with its temporary scene, the overlay's
// fades and the memory watchdog.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/memory_stats.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "flow/lifecycle.h"
#include "flow/loading.h"
#include "flow/memory_watch_dog.h"
#include "flow/overlay_screen_effect.h"
#include "flow/tests/flow_fixture.h"

namespace flow_test {
namespace {

using engine::Color;
using engine::SceneManager;
using Lines = std::vector<std::string>;

// ---- Lifecycle

using LifecycleTest = FlowTest;

// The hub is asked for before and after a load. The object count also catches a second hub made by
// the new scene, which an equal pointer alone would not show.
TEST_F(LifecycleTest, TheHubIsMadeOnceAndSurvivesSceneLoads) {
  SceneManager::RegisterScene("Next", [](engine::Scene) {});
  Lifecycle* hub = Lifecycle::instance();
  EXPECT_EQ(hub->Name(), "[Lifecycle]");
  EXPECT_EQ(Lifecycle::instance(), hub);
  SceneManager::LoadScene("Next");
  host.Step();
  EXPECT_EQ(Lifecycle::instance(), hub);
  EXPECT_EQ(engine::Object::FindObjectsOfType<Lifecycle>().size(), 1u);
}

// The lookup takes a hub that is already present instead of making another one beside it.
TEST_F(LifecycleTest, AHubAlreadyInTheSceneIsAdopted) {
  Lifecycle* placed = GameObject::Create("Placed")->AddComponent<Lifecycle>();
  EXPECT_EQ(Lifecycle::instance(), placed);
}

TEST_F(LifecycleTest, EngineCallbacksReachTheSubscribersUntilTheHubGoes) {
  Lines calls;
  Lifecycle* hub = Lifecycle::instance();
  // Pairs each parameterless event with the name it should journal, so one loop can subscribe to
  // all four.
  for (auto [event, name] : {std::pair{&hub->start, "start"},
                             {&hub->update, "update"},
                             {&hub->lateUpdate, "lateUpdate"},
                             {&hub->onDestroy, "onDestroy"}})
    event->Add([&calls, name = name] { calls.push_back(name); });
  hub->onApplicationPause.Add([&](bool paused) { calls.push_back(paused ? "paused" : "resumed"); });
  hub->onApplicationFocus.Add([&](bool focused) { calls.push_back(focused ? "focus" : "no focus"); });
  int fixedSteps = 0;
  hub->fixedupdate.Add([&] { ++fixedSteps; });

  // A long frame of 0.05 s, so that the fixed step runs more than once in it. Just a lower bound
  // is checked, and the fixed steps are kept out of the journal, whose exact order is compared.
  host.Step(1, 0.05f);
  EXPECT_EQ(calls, (Lines{"start", "update", "lateUpdate"}));
  EXPECT_GE(fixedSteps, 2);
  calls.clear();
  engine::Engine::SetApplicationPause(true);
  engine::Engine::SetApplicationFocus(false);
  // Pause and focus reach the subscribers inside the engine calls, without a frame in between.
  EXPECT_EQ(calls, (Lines{"paused", "no focus"}));

  calls.clear();
  engine::Object::DestroyImmediate(hub->gameObject());
  EXPECT_EQ(calls, Lines{"onDestroy"});
  // The subscribers went with the hub: a new hub starts without them.
  calls.clear();
  Lifecycle::instance();
  host.Step();
  EXPECT_EQ(calls, Lines{});
}

// The limit itself is not busy: 0.032 s gives false and 0.0321 s gives true. The rows with time
// scale 0 would fail if the budget were measured in game time, which stands still there.
TEST_F(LifecycleTest, BusyOnceMoreThan32MsOfRealTimeHavePassedWhateverTheTimeScale) {
  Lifecycle::instance();
  struct Case {
    float timeScale;
    double elapsed;
    bool busy;
  };
  const Case cases[] = {
      {1.0f, 0.0, false}, {1.0f, 0.032, false}, {1.0f, 0.0321, true},
      {0.0f, 0.0, false}, {0.0f, 0.032, false}, {0.0f, 0.0321, true},
  };
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(c.timeScale);
    // The frame restarts the budget. Advancing the clock afterwards lets real time pass without
    // another frame, as slow work inside a frame would.
    host.Step();
    host.Clock().Advance(c.elapsed);
    EXPECT_EQ(Lifecycle::isBusy(), c.busy) << "scale " << c.timeScale << ", " << c.elapsed << " s";
  }
}

// The hub is made 0.02 s after start-up and asked again at 0.04 s. Counted from the hub's creation
// that would be 0.02 s and not busy; counted from start-up it is over 0.032 s.
TEST_F(LifecycleTest, BeforeTheFirstAfterFrameStepTheBudgetCountsFromStartUp) {
  host.Clock().Advance(0.02);
  Lifecycle::instance();
  EXPECT_FALSE(Lifecycle::isBusy());
  host.Clock().Advance(0.02);
  EXPECT_TRUE(Lifecycle::isBusy());
}

// ---- Loading

class LoadingTest : public FlowTest {
 protected:
  // Each scene's builder leaves one object named after the scene and notes what is loaded at that
  // moment. "Old" is loaded here and its own note is cleared, so the tests find the notes of their
  // own loads alone.
  LoadingTest() {
    for (const char* name : {"Old", "New"}) {
      SceneManager::RegisterScene(name, [this, name](engine::Scene) {
        GameObject::Create(std::string("In") + name);
        // What is loaded while the scene is built: the old scene must be gone by then.
        built.push_back(std::string(name) + " built; loaded: " + Loaded());
      });
    }
    SceneManager::LoadScene("Old");
    host.Step();
    built.clear();
  }

  // Joins the scene names in the manager's order, for example "Old,[LoadingTemporary1]" when the
  // temporary scene was made at frame 1.
  static std::string Loaded() {
    std::string names;
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
      names += (names.empty() ? "" : ",") + SceneManager::GetSceneAt(i).Name();
    return names;
  }

  // Steps until the wait object completes (at most `frames` frames).
  void StepUntil(const std::shared_ptr<WaitForLoading>& wait, int frames = 20) {
    // Running out of frames is not reported here, so callers check the result themselves.
    for (int i = 0; i < frames && !wait->isCompleted(); ++i) host.Step();
  }

  Lines built;
};

TEST_F(LoadingTest, ASceneIsReplacedThroughATemporarySceneAndTheWaitCompletesOnce) {
  // The name contains the frame number at the time of the load, so it is worked out right before
  // the call, with no frame in between.
  std::string temporary = "[LoadingTemporary" + std::to_string(engine::Time::FrameCount()) + "]";
  int completions = 0;
  std::shared_ptr<WaitForLoading> wait = Loading::instance()->LoadScene("New");
  ASSERT_TRUE(wait);
  wait->onComplete([&] { ++completions; });
  // The temporary scene is made and activated inside the call, while the old scene is still
  // loaded. This way there is a scene left when the old one is unloaded.
  EXPECT_EQ(Loaded(), "Old," + temporary);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), temporary);
  EXPECT_FALSE(wait->isCompleted());

  StepUntil(wait);
  ASSERT_TRUE(wait->isCompleted());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(built, Lines{"New built; loaded: New"});
  EXPECT_EQ(Loaded(), "New");
  EXPECT_EQ(GameObject::Find("InOld"), nullptr);
  // The loader's own object is not part of the replaced scene and is still there after the load.
  EXPECT_NE(GameObject::Find("[Loading]"), nullptr);
  // Further frames show that the completion callback is not run again.
  host.Step(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(LoadingTest, TheWaitStepRunsAfterTheUnloadAndACustomLoadReplacesTheEnginesLoad) {
  Lines steps;
  auto waitFunc = [&](const std::string& scene) -> engine::Routine {
    // At this step the old scene is gone and the temporary one is the only scene loaded, so code
    // that must run between the two scenes belongs here.
    steps.push_back("wait " + scene + "; loaded: " + Loaded());
    co_await engine::NextFrame{};
  };
  auto customLoad = [&](const std::string& scene) -> engine::Routine {
    steps.push_back("custom " + scene);
    co_await SceneManager::LoadSceneAsync("New");
  };
  std::string temporary = "[LoadingTemporary" + std::to_string(engine::Time::FrameCount()) + "]";
  // "Asked" is not a registered scene. Both steps get that name, but the custom one loads "New",
  // so ending with "New" shows that the loader did not try a load of its own.
  auto wait = Loading::instance()->LoadScene("Asked", waitFunc, customLoad);
  StepUntil(wait);
  ASSERT_TRUE(wait->isCompleted());
  EXPECT_EQ(steps, (Lines{"wait Asked; loaded: " + temporary, "custom Asked"}));
  EXPECT_EQ(Loaded(), "New");
}

TEST_F(LoadingTest, ASecondLoadWhileOneRunsIsRefusedAndLeavesNoTemporarySceneBehind) {
  engine::LogCapture log;
  auto first = Loading::instance()->LoadScene("New");
  host.Step();
  auto second = Loading::instance()->LoadScene("Old");
  // A refused load gives a null wait object instead of one that would never complete, so callers
  // have to check the result before using it.
  EXPECT_EQ(second, nullptr);
  EXPECT_TRUE(log.Contains("[Loading] a load is already running; the load of 'Old' is refused"));
  StepUntil(first);
  // A temporary scene made for the refused load would show up in this list.
  EXPECT_EQ(Loaded(), "New");
  // Once the first is over, loads are taken again.
  auto third = Loading::instance()->LoadScene("Old");
  ASSERT_TRUE(third);
  StepUntil(third);
  EXPECT_EQ(Loaded(), "Old");
}

// ---- OverlayScreenEffect

class OverlayTest : public FlowTest {
 protected:
  OverlayTest() {
    // A fade takes its first step inside the call, using the current frame time, so one frame has
    // to be run before any test starts one.
    host.Step();
    overlay = OverlayScreenEffect::instance();
    panel = overlay->panelImage();
  }
  float Alpha() const { return panel->color.a; }
  bool PanelOn() const { return panel->gameObject()->ActiveSelf(); }

  OverlayScreenEffect* overlay;
  engine::Image* panel;
};

TEST_F(OverlayTest, TheOverlayIsAClearFullScreenPanelAboveEverythingThatTakesNoTouches) {
  EXPECT_EQ(overlay->Name(), "[OverlayScreenEffect]");
  EXPECT_EQ(overlay->sortingOrder(), 32767);
  auto* canvas = overlay->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(panel->Name(), "Panel");
  EXPECT_EQ(panel->color, Color(0, 0, 0, 0));
  // The panel covers the whole screen, so as a raycast target it would catch the touches meant for
  // everything below it.
  EXPECT_FALSE(panel->raycastTarget);
  auto* rect = panel->rectTransform();
  EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
  EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
  // With the anchors in opposite corners the size is relative to the canvas, so zero means exactly
  // as large as the canvas, whatever the screen size.
  EXPECT_EQ(rect->SizeDelta(), Vector2(0, 0));
  overlay->sortingOrder(5);
  EXPECT_EQ(canvas->sortingOrder, 5);
}

// With the time scale at 0 the fade would stand still if it used scaled time.
TEST_F(OverlayTest, AFadeMovesByTheUnscaledFrameTimeAndSwitchesThePanelOffAtClear) {
  // Frames of 1/64 s: a fade of 4/64 s takes four frame times, the first taken at the call.
  engine::Time::SetTimeScale(0.0f);
  engine::RoutineHandle fade = overlay->Fade(Color(0, 0, 0, 0), Color(0, 0, 0, 1), 4.0f / 64.0f);
  std::vector<float> alphas{Alpha()};
  for (int i = 0; i < 4; ++i) {
    host.Step();
    alphas.push_back(Alpha());
  }
  // Each frame adds (1/64) / (4/64) = 0.25, starting with the call itself, so the fourth step
  // reaches 1 on the third frame and the last entry stays there. The values are exact in binary,
  // which allows a plain comparison.
  EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
  EXPECT_FALSE(fade.IsRunning());
  EXPECT_TRUE(PanelOn());

  // Without a start colour the fade begins at the panel's present one: alpha goes from 1 to 0.5 at
  // the call and to 0 one frame later.
  overlay->Fade(Color(0, 0, 0, 0), 2.0f / 64.0f);
  EXPECT_EQ(Alpha(), 0.5f);
  host.Step();
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(PanelOn());
  // The next fade switches it on again.
  overlay->Fade(Color(1, 1, 1, 1), 1.0f);
  EXPECT_TRUE(PanelOn());
}

// With no duration there is no step that would write a colour, so the panel keeps the one it had,
// even for an opaque end. The end alpha just decides about the panel: 0 or less switches it off.
TEST_F(OverlayTest, AFadeOfNoDurationOnlySwitchesThePanelOffForAClearEnd) {
  struct Case {
    Color end;
    bool panelOn;
  };
  const Case cases[] = {{Color(1, 0, 0, 1), true}, {Color(1, 0, 0, 0), false}, {Color(1, 0, 0, -1), false}};
  for (const Case& c : cases) {
    // Put back for each case, since an earlier one may have switched the panel off.
    panel->gameObject()->SetActive(true);
    panel->color = Color(0, 0, 1, 0.5f);
    overlay->Fade(c.end, 0.0f);
    EXPECT_EQ(panel->color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(PanelOn(), c.panelOn) << c.end.a;
  }
}

// The first fade gains 1/8 at the call and 1/8 in the next frame, which gives 0.25. The new one
// lasts a single frame time and is clear at once. If the old routine still ran, it would raise the
// alpha again in the three frames that follow.
TEST_F(OverlayTest, ANewFadeStopsTheRunningOneWhereItStands) {
  engine::RoutineHandle first = overlay->Fade(Color(0, 0, 0, 0), Color(0, 0, 0, 1), 8.0f / 64.0f);
  host.Step();
  ASSERT_EQ(Alpha(), 0.25f);
  overlay->Fade(Color(0, 0, 0, 0), 1.0f / 64.0f);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_EQ(Alpha(), 0.0f);
  host.Step(3);
  EXPECT_EQ(Alpha(), 0.0f);
}

// ---- MemoryWatchDog

class FakeMemory : public engine::MemorySource {
 public:
  // The tests set megabytes and the interface wants bytes. With a system memory of 1000 MB, every
  // 10 MB in use is one percent.
  int64_t TotalReservedMemory() const override { return usedMb * 1048576; }
  int64_t TextureMemory() const override { return textureMb * 1048576; }
  int64_t SystemMemorySizeMb() const override { return 1000; }
  int64_t usedMb = 0;
  int64_t textureMb = 0;
};

class WatchDogTest : public FlowTest {
 protected:
  // The watchdog's settings are static. The last reported overuse is set to 0, because an equal
  // value left by another test would suppress the first notice here.
  WatchDogTest() {
    engine::MemoryStats::SetSource(&memory);
    MemoryWatchDog::onLowMemory = [this] { notices.push_back(engine::Time::FrameCount()); };
    MemoryWatchDog::preOveredMemory = 0.0f;
  }
  // Both the memory source and the callback point into this fixture, so they are detached before
  // it is destroyed.
  ~WatchDogTest() override {
    engine::MemoryStats::SetSource(nullptr);
    MemoryWatchDog::onLowMemory = nullptr;
  }
  FakeMemory memory;
  // The frame number of each notice, so a test sees when it came and not just how often.
  std::vector<int64_t> notices;
};

// Reserved and texture memory are added up: 700 + 100 = 800 of 1000 MB, and exactly 80 % already
// counts as too much. Nine frames pass without a sample; the tenth takes one.
TEST_F(WatchDogTest, EveryTenthFrameIsSampledAndEachNewOveruseNoticedOnce) {
  GameObject::Create("[MemoryWatchDog]")->AddComponent<MemoryWatchDog>();
  memory.usedMb = 700;
  memory.textureMb = 100;  // exactly 80 %
  host.Step(9);
  EXPECT_EQ(notices, std::vector<int64_t>{});
  host.Step(1);
  EXPECT_EQ(notices, std::vector<int64_t>{10});
  EXPECT_FLOAT_EQ(MemoryWatchDog::curUsedMemory, 800.0f);
  EXPECT_FLOAT_EQ(MemoryWatchDog::systemMemory, 1000.0f);
  // The same use again raises nothing; a changed one does; below the limit nothing.
  host.Step(10);
  memory.usedMb = 750;
  host.Step(10);
  memory.usedMb = 600;
  host.Step(10);
  // Frame 20 finds 800 again and stays quiet, frame 30 finds 750 + 100 = 850 and notices, and
  // frame 40 finds 700, which is below the limit.
  EXPECT_EQ(notices, (std::vector<int64_t>{10, 30}));
  // The sample below the limit does not reset the remembered value. It stays at the last overuse
  // that was reported.
  EXPECT_FLOAT_EQ(MemoryWatchDog::preOveredMemory, 850.0f);
}

// The only test that asks for the watchdog: it is made once per process.
TEST_F(WatchDogTest, TheWatchDogIsMadeOnceAndSurvivesSceneLoads) {
  SceneManager::RegisterScene("Next", [](engine::Scene) {});
  MemoryWatchDog::CreateIfNotExist();
  MemoryWatchDog::CreateIfNotExist();
  EXPECT_EQ(engine::Object::FindObjectsOfType<MemoryWatchDog>().size(), 1u);
  host.Step();
  SceneManager::LoadScene("Next");
  host.Step();
  // Found by name after the load, which shows that the object was not destroyed together with the
  // scene it was made in.
  EXPECT_NE(GameObject::Find("[MemoryWatchDog]"), nullptr);
}

}  // namespace
}  // namespace flow_test
