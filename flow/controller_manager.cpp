/*
 * Keeps two independent things in one static state: a host object, made on first demand, that runs
 * the routines, and a list of weak pointers to controllers. Registering a controller does not
 * create the host; starting a routine does.
 */
#include "flow/controller_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace Framework {

ControllerManager::State& ControllerManager::state() {
  static State s;
  return s;
}

ControllerManager* ControllerManager::instance() {
  Initialize();
  return state()._instance.Get();
}

void ControllerManager::Initialize() {
  State& s = state();
  // A destroyed host makes this reference empty, so the next call builds a new one.
  if (s._instance) return;
  engine::GameObject* go = engine::GameObject::Create("ControllerManager");
  s._instance = go->AddComponent<ControllerManager>();
  engine::Object::DontDestroyOnLoad(go);
}

void ControllerManager::AddController(const std::shared_ptr<IViewController>& viewController) {
  State& s = state();
  s._controllers.push_back(viewController);
  if (++s._tick % 100 == 0) ClearInvalidControllers();
}

// Returns owning pointers, so the listed controllers stay alive while the caller walks them, even
// if dismissing one releases another.
std::vector<std::shared_ptr<IViewController>> ControllerManager::controllers() {
  std::vector<std::shared_ptr<IViewController>> live;
  for (const std::weak_ptr<IViewController>& weak : state()._controllers)
    if (std::shared_ptr<IViewController> c = weak.lock()) live.push_back(std::move(c));
  return live;
}

void ControllerManager::ClearInvalidControllers() {
  std::erase_if(state()._controllers, [](const std::weak_ptr<IViewController>& w) { return w.expired(); });
}

engine::RoutineHandle ControllerManager::StartControllerCoroutine(engine::Routine routine) {
  return instance()->StartCoroutine(std::move(routine));
}

void ControllerManager::StopControllerCoroutine(const engine::RoutineHandle& handle) {
  // Looks the host up without creating it; with no host the call does nothing.
  if (ControllerManager* host = state()._instance.Get()) host->StopCoroutine(handle);
}

size_t ControllerManager::registeredCount() { return state()._controllers.size(); }

void ControllerManager::Reset() { state() = State{}; }

}  // namespace Framework
