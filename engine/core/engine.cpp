/*
 * Drives a run from Start through repeated Step calls to Shutdown, handing each frame's work in a
 * set order to World, the routine scheduler, the phase hooks and the scene manager. One
 * EngineState behind the static methods holds the run flag, the in-frame flag, the last clock
 * reading and the fixed time still owed. Step needs an earlier Start and must not nest; a quit
 * asked for during a frame is carried out once that frame has ended.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

using detail::RoutineScheduler;
using detail::World;

namespace {

constexpr const char* kPrefsFileName = "prefs.json";

struct EngineState {
  bool running = false;
  bool stepping = false;
  double lastRealSeconds = 0.0;
  double fixedAccumulator = 0.0;
};

EngineState& State() {
  static EngineState state;
  return state;
}

// One list per phase, indexed by the enum's value, so the array size must grow with Engine::Phase.
// Being a local static, it is built on first use and may be filled before Start.
std::vector<void (*)()>& PhaseHooks(Engine::Phase phase) {
  static std::vector<void (*)()> hooks[2];
  return hooks[static_cast<size_t>(phase)];
}

void RunPhaseHooks(Engine::Phase phase) {
  // By index: a hook may make a subsystem that adds its own.
  std::vector<void (*)()>& hooks = PhaseHooks(phase);
  for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

}  // namespace

void Engine::Start() {
  EngineState& s = State();
  ENGINE_FAIL_COND_MSG(s.running, Tagged("Engine", "the engine is already running"));
  Time::Reset();
  // The baseline for the first Step, whose delta then counts from here and not from the clock's
  // zero.
  s.lastRealSeconds = Time::Clock().RealSeconds();
  s.fixedAccumulator = 0.0;
  const std::string& persistent = Application::PersistentDataPath();
  if (persistent.empty()) {
    Prefs::Open({});
  } else {
    std::error_code ec;
    // A failure is left in `ec` and does not stop the start.
    std::filesystem::create_directories(persistent, ec);
    SweepTempFiles(persistent);
    Prefs::Open(std::filesystem::path(persistent) / kPrefsFileName);
  }
  Application::SetFocused(true);
  s.running = true;
}

void Engine::Step() {
  EngineState& s = State();
  ENGINE_FAIL_COND_MSG(!s.running, Tagged("Engine", "a frame was stepped before Start"));
  ENGINE_FAIL_COND_MSG(s.stepping, Tagged("Engine", "a frame was stepped from inside a frame"));
  double now = Time::Clock().RealSeconds();
  Time::BeginFrame(static_cast<float>(now - s.lastRealSeconds));
  s.lastRealSeconds = now;
  s.stepping = true;
  World::inFrame = true;

  World::RunPendingStarts();
  // Fixed steps catch up with scaled time; a long frame runs several, a short one none.
  double fixedStep = Time::FixedDeltaTime();
  s.fixedAccumulator += Time::DeltaTime();
  // With a fixed step of 0.02 and a scaled delta of 0.05, two steps run and 0.01 stays owed to the
  // next frame.
  while (s.fixedAccumulator >= fixedStep) {
    s.fixedAccumulator -= fixedStep;
    Time::SetInFixedTimeStep(true);
    World::RunFrameHook(BehaviourHook::FixedUpdate);
    RunPhaseHooks(Phase::FixedStep);
    Time::SetInFixedTimeStep(false);
    // Behaviours that became due in this step get their Start before the next step's FixedUpdate.
    World::RunPendingStarts();
  }
  World::RunPendingStarts();
  World::RunFrameHook(BehaviourHook::Update);
  RoutineScheduler::RunFramePass();
  RunPhaseHooks(Phase::AfterUpdate);
  World::RunFrameHook(BehaviourHook::LateUpdate);
  RoutineScheduler::RunEndOfFramePass();
  World::ProcessDeferredDestroys();
  SceneManager::ProcessPendingLoads();

  World::inFrame = false;
  s.stepping = false;
  World::FreeBuried();
  // Must follow the clearing of `stepping`: while it is set, Shutdown only repeats the quit
  // request and returns.
  if (Application::QuitRequested()) Shutdown();
}

void Engine::Shutdown() {
  EngineState& s = State();
  if (!s.running) return;
  if (s.stepping) {
    // The frame's code is still on the stack; the frame ends first.
    Application::Quit();
    return;
  }
  // Quit hooks come first, while the scenes, objects and resources they may use still exist.
  World::RunApplicationQuit();
  SceneManager::UnloadEverything();
  RoutineScheduler::Clear();
  Resources::UnloadAll();
  AssetStore::Clear();
  World::FreeBuried();
  // Quit and destroy hooks may still write preferences.
  Prefs::Save();
  s.running = false;
}

void Engine::Reset() {
  RoutineScheduler::Clear();
  SceneManager::Reset();
  Resources::UnloadAll();
  AssetStore::Clear();
  World::Clear();
  ObjectAccess::ResetInstanceIds();
  Time::Reset();
  Application::Reset();
  Random::InitState(0);
  LayerMask::ResetNames();
  Prefs::Open({});
  // Clears the run and frame flags too, so Start can be called again. The phase hooks are kept in
  // a static of their own and survive.
  State() = EngineState{};
}

void Engine::AddPhaseHook(Phase phase, void (*hook)()) {
  ENGINE_FAIL_COND_MSG(hook == nullptr, Tagged("Engine", "a phase hook needs a function"));
  std::vector<void (*)()>& hooks = PhaseHooks(phase);
  // Duplicates are looked for within one phase only; the same function may be in both lists.
  if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

bool Engine::IsRunning() { return State().running; }
bool Engine::InFrame() { return State().stepping; }

void Engine::SetApplicationPause(bool paused) {
  World::RunApplicationPause(paused);
  World::FreeIfIdle();
}

void Engine::SetApplicationFocus(bool focused) {
  Application::SetFocused(focused);
  World::RunApplicationFocus(focused);
  World::FreeIfIdle();
}

}  // namespace engine
