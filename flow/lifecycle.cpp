/*
 * Relays engine callbacks to the events of a single hub, which instance() finds or creates on
 * demand. The callbacks go through instance() rather than `this`, so subscribers are looked up in
 * one place. LateUpdate also stamps the time from which isBusy measures.
 */
#include "flow/lifecycle.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace {
constexpr const char* kHubObjectName = "[Lifecycle]";
}

Lifecycle* Lifecycle::instance() {
  if (Lifecycle* live = _instance.Get()) return live;
  Lifecycle* hub = engine::Object::FindObjectOfType<Lifecycle>();
  if (!hub) {
    // An object that already has the name is reused, so no second holder is made.
    engine::GameObject* holder = engine::GameObject::Find(kHubObjectName);
    if (!holder) holder = engine::GameObject::Create(kHubObjectName);
    hub = holder->AddComponent<Lifecycle>();
  }
  _instance = hub;
  return hub;
}

// At 0.020 s after the stamp this is false, at 0.040 s true.
bool Lifecycle::isBusy() {
  return engine::Time::RealtimeSinceStartup() - instance()->_realTimeAtFrameStartSinceStartup > kFrameBudget;
}

void Lifecycle::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void Lifecycle::Start() { instance()->start.Invoke(); }
void Lifecycle::Update() { instance()->update.Invoke(); }
void Lifecycle::FixedUpdate() { instance()->fixedupdate.Invoke(); }

void Lifecycle::LateUpdate() {
  Lifecycle* hub = instance();
  hub->lateUpdate.Invoke();
  // Stamped after the subscribers have run, so their late work is not charged to the next frame.
  hub->_realTimeAtFrameStartSinceStartup = engine::Time::RealtimeSinceStartup();
}

void Lifecycle::OnApplicationFocus(bool focused) { instance()->onApplicationFocus.Invoke(focused); }
void Lifecycle::OnApplicationPause(bool paused) { instance()->onApplicationPause.Invoke(paused); }
void Lifecycle::OnApplicationQuit() { instance()->onApplicationQuit.Invoke(); }

void Lifecycle::OnDestroy() {
  // Reads _instance directly, because instance() could create a new hub during teardown. onDestroy
  // is raised before the lists are cleared, or nobody would hear it.
  Lifecycle* hub = _instance.Get();
  if (!hub) hub = this;
  hub->onDestroy.Invoke();
  for (engine::Event<>* e : {&hub->start, &hub->update, &hub->fixedupdate, &hub->lateUpdate, &hub->onDestroy,
                             &hub->onApplicationQuit})
    e->Clear();
  hub->onApplicationFocus.Clear();
  hub->onApplicationPause.Clear();
}
