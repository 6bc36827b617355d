#include "assets/coroutine_executor.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace AssetBundleBrowser {

CoroutineExecutor* CoroutineExecutor::Create(std::shared_ptr<engine::AsyncOperation> ao,
                                             std::function<void()> callback) {
  auto* executor = engine::GameObject::Create("CoroutineExecutor")->AddComponent<CoroutineExecutor>();
  executor->Do(std::move(ao), std::move(callback));
  return executor;
}

CoroutineExecutor* CoroutineExecutor::Create(engine::Routine routine, std::function<void()> callback) {
  auto* executor = engine::GameObject::Create("CoroutineExecutor")->AddComponent<CoroutineExecutor>();
  executor->Do(std::move(routine), std::move(callback));
  return executor;
}

void CoroutineExecutor::Do(std::shared_ptr<engine::AsyncOperation> ao, std::function<void()> callback) {
  DoneCallback = std::move(callback);
  StartCoroutine(WaitForOperation(std::move(ao)));
}

void CoroutineExecutor::Do(engine::Routine routine, std::function<void()> callback) {
  DoneCallback = std::move(callback);
  StartCoroutine(RunToEnd(std::move(routine)));
}

void CoroutineExecutor::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }

engine::Routine CoroutineExecutor::WaitForOperation(std::shared_ptr<engine::AsyncOperation> ao) {
  while (ao && !ao->IsDone()) co_await engine::NextFrame{};
  Finish();
}

engine::Routine CoroutineExecutor::RunToEnd(engine::Routine routine) {
  if (routine.Valid()) co_await std::move(routine);
  Finish();
}

void CoroutineExecutor::Finish() {
  if (DoneCallback) DoneCallback();
  engine::Object::Destroy(gameObject());
}

}  // namespace AssetBundleBrowser
