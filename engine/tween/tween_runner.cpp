/*
 * Feeds each frame's time to the tweens from a component on an object of its own, made on demand.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

Ref<TweenRunner>& Current() {
  static Ref<TweenRunner> runner;
  return runner;
}

}  // namespace

void TweenRunner::Update() { Tweens::Step(Time::DeltaTime()); }

void TweenRunner::EnsureRunning() {
  // Outside a run no object is created, and a runner already there is kept.
  if (!Engine::IsRunning() || Current()) return;
  GameObject* host = GameObject::Create("[Tweens]");
  Object::DontDestroyOnLoad(host);
  Current() = host->AddComponent<TweenRunner>();
}

}  // namespace engine
