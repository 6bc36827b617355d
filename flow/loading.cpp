/*
 * Runs one scene change at a time as a coroutine on a persistent object. LoadScene refuses or
 * accepts the request and hands back a wait object; LoadRoutine then unloads, runs the optional
 * step, loads, and completes that object. The loading_ flag links the two.
 */
#include "flow/loading.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

Loading* Loading::instance() {
  if (Loading* live = s_instance.Get()) return live;
  engine::GameObject* holder = engine::GameObject::Create("[Loading]");
  Loading* loader = holder->AddComponent<Loading>();
  s_instance = loader;
  engine::Object::DontDestroyOnLoad(holder);
  return loader;
}

std::shared_ptr<WaitForLoading> Loading::LoadScene(const std::string& sceneName, SceneStep waitFunc,
                                                   SceneStep customLoadSceneFunc) {
  ENGINE_FAIL_COND_V_MSG(loading_, nullptr, "Loading",
                         "a load is already running; the load of '" + sceneName + "' is refused");
  auto wait = std::make_shared<WaitForLoading>();
  // Set before the routine starts, so a request made from within its first steps is already
  // refused.
  loading_ = true;
  StartCoroutine(LoadRoutine(sceneName, std::move(waitFunc), std::move(customLoadSceneFunc), wait));
  return wait;
}

// The name and steps are taken by value because the routine outlives the LoadScene call, whose
// references may be gone after the first co_await.
engine::Routine Loading::LoadRoutine(std::string sceneName, SceneStep waitFunc, SceneStep customLoadSceneFunc,
                                     std::shared_ptr<WaitForLoading> wait) {
  // The old scene goes first, with an empty scene active meanwhile so that nothing made in
  // between lands in either of them.
  engine::Scene old = engine::SceneManager::GetActiveScene();
  // At frame 120 the name is "[LoadingTemporary120]".
  std::string temporaryName = fmt::format("[{0}{1:d}]", "LoadingTemporary", engine::Time::FrameCount());
  engine::Scene temporary = engine::SceneManager::CreateScene(temporaryName);
  engine::SceneManager::SetActiveScene(temporary);
  if (old.IsValid()) co_await engine::SceneManager::UnloadSceneAsync(old);

  if (waitFunc) co_await waitFunc(sceneName);

  if (customLoadSceneFunc) {
    co_await customLoadSceneFunc(sceneName);
  } else {
    // Replaces every loaded scene, the temporary one with them.
    co_await engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
  }
  // Cleared before Complete, so code that continues from the wait can start the next load.
  loading_ = false;
  wait->Complete();
}
