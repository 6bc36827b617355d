// The cost of the engine's frame: behaviour dispatch against a plain loop of virtual calls over
// the same objects, routines waiting one frame, and objects created and destroyed.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {

// This is also the number of idle objects in the mixed benchmark, whose item count still covers
// the updates alone, so the per-item times of the three update benchmarks compare directly.
constexpr int kBehaviours = 10'000;
constexpr int kRoutines = 10'000;
constexpr int kChurn = 1'000;
constexpr double kFrame = 1.0 / 60.0;

class Ticker : public engine::Behaviour {
 public:
  float value = 0.0f;
  // From 0 the value goes to 1, 1.5, 1.75 and on towards 2, so it stays bounded over any number of
  // frames while each call depends on the one before.
  void Update() override { value = value * 0.5f + 1.0f; }
};

// A behaviour with no per-frame hook: it should cost the frame nothing.
class Idle : public engine::Behaviour {
 public:
  float value = 0.0f;
  void Awake() override { value = 1.0f; }
};

class Host : public engine::Behaviour {};

// Never finishes: each resume loops straight back to another wait, so the number of waiting
// routines stays the same from frame to frame.
engine::Routine EveryFrame() {
  while (true) co_await engine::NextFrame{};
}

// A clean engine on a fake clock for one benchmark run.
class EngineRun {
 public:
  EngineRun() {
    engine::Engine::Reset();
    engine::Time::SetClockSource(&clock_);
    engine::Engine::Start();
  }
  // The engine is reset while the clock still exists, and the pointer to clock_ is withdrawn
  // before that member dies.
  ~EngineRun() {
    engine::Engine::Reset();
    engine::Time::SetClockSource(nullptr);
  }
  void Frame() {
    clock_.Advance(kFrame);
    engine::Engine::Step();
  }

 private:
  engine::FakeClock clock_;
};

// The objects are created through the engine and the vector holds plain pointers to them, so a
// caller may drop the result, as the frame benchmarks do.
std::vector<engine::Behaviour*> MakeTickers(int count) {
  std::vector<engine::Behaviour*> tickers;
  tickers.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) tickers.push_back(engine::GameObject::Create("T")->AddComponent<Ticker>());
  return tickers;
}

void BM_EngineFrame_10kUpdates(benchmark::State& state) {
  EngineRun run;
  MakeTickers(kBehaviours);
  run.Frame();  // the Start pass
  for (auto _ : state) run.Frame();
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_EngineFrame_10kUpdates);

void BM_PlainVirtualLoop_10kUpdates(benchmark::State& state) {
  EngineRun run;
  std::vector<engine::Behaviour*> tickers = MakeTickers(kBehaviours);
  for (auto _ : state) {
    for (engine::Behaviour* b : tickers) b->Update();
    // Makes the compiler treat the values written by Update as read, so the stores cannot be
    // optimised away.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop_10kUpdates);

void BM_EngineFrame_10kUpdatesAnd10kIdle(benchmark::State& state) {
  EngineRun run;
  MakeTickers(kBehaviours);
  for (int i = 0; i < kBehaviours; ++i) engine::GameObject::Create("I")->AddComponent<Idle>();
  run.Frame();
  for (auto _ : state) run.Frame();
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_EngineFrame_10kUpdatesAnd10kIdle);

void BM_EngineFrame_10kRoutinesWaitingOneFrame(benchmark::State& state) {
  EngineRun run;
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  for (int i = 0; i < kRoutines; ++i) host->StartCoroutine(EveryFrame());
  run.Frame();
  for (auto _ : state) run.Frame();
  state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_EngineFrame_10kRoutinesWaitingOneFrame);

void BM_EngineFrame_1kObjectsCreatedAndDestroyed(benchmark::State& state) {
  EngineRun run;
  std::vector<engine::GameObject*> objects(kChurn);
  for (auto _ : state) {
    for (engine::GameObject*& go : objects) {
      go = engine::GameObject::Create("Churn");
      go->AddComponent<Ticker>();
    }
    for (engine::GameObject* go : objects) engine::Object::Destroy(go);
    // The frame is inside the timing, so whatever work Destroy leaves for it is counted. The old
    // pointers are overwritten before the next iteration reads them.
    run.Frame();
  }
  state.SetItemsProcessed(state.iterations() * kChurn);
}
BENCHMARK(BM_EngineFrame_1kObjectsCreatedAndDestroyed);

}  // namespace

BENCHMARK_MAIN();
