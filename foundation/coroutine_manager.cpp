/*
 * Creates the runner on a host object that outlives scene changes, and starts routines on it for
 * as long as it exists.
 */
#include "foundation/coroutine_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void CoroutineManager::Init() {
  engine::GameObject* host = engine::GameObject::Create("CoroutineRunner");
  m_Hoster = host->AddComponent<CoroutineRunner>();
  engine::Object::DontDestroyOnLoad(host);
}

void CoroutineManager::Dispose() {
  // Only the runner component is destroyed here, not its host object; afterwards DoAction logs and
  // returns a default handle.
  if (CoroutineRunner* runner = m_Hoster.Get()) engine::Object::Destroy(runner);
}

engine::RoutineHandle CoroutineManager::DoAction(engine::Routine routine) {
  CoroutineRunner* runner = m_Hoster.Get();
  ENGINE_FAIL_COND_V_MSG(
      !runner, engine::RoutineHandle(),
      engine::Tagged("CoroutineManager", "the runner is gone; the routine was not started"));
  return runner->StartCoroutine(std::move(routine));
}
