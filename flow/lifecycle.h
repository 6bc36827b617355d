#pragma once
// The frame hub: one persistent component on "[Lifecycle]" that passes the engine's frame,
// fixed-step, after-frame, focus, pause, quit and destroy callbacks on to subscribers that are not
// scene components, and tells time-sliced work whether the current frame has used its budget.
//
//   int id = Lifecycle::instance()->update.Add([] { Tick(); });
//   while (work) { Step(); if (Lifecycle::isBusy()) co_await engine::NextFrame{}; }

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class Lifecycle : public engine::Behaviour {
 public:
  // Real seconds a frame may use from the previous after-frame step before it counts as busy.
  static constexpr double kFrameBudget = 0.032;

  // The hub: the live one, else one found in the loaded scenes, else a new one on "[Lifecycle]".
  static Lifecycle* instance();

  // More real time than the budget has passed since the hub's previous after-frame step, whatever
  // the time scale.
  static bool isBusy();

  engine::Event<> start;
  engine::Event<> update;
  engine::Event<> fixedupdate;
  engine::Event<> lateUpdate;
  engine::Event<> onDestroy;
  engine::Event<bool> onApplicationFocus;
  engine::Event<bool> onApplicationPause;
  engine::Event<> onApplicationQuit;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<Lifecycle> _instance;
  double _realTimeAtFrameStartSinceStartup = 0.0;
};
