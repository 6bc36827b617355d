#pragma once
// The scene loader: replaces the current scene by another through an empty temporary scene, so
// that the old scene is gone before the new one loads and the two never take memory together.
// It lives on "[Loading]", kept across scene loads, and runs its load routines there.
//
//   auto wait = Loading::instance()->LoadScene("P101Main");
//   co_await wait;

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "flow/wait_for_loading.h"

class Loading : public engine::Behaviour {
 public:
  // A step of a load, given the scene name.
  using SceneStep = std::function<engine::Routine(const std::string& sceneName)>;

  static Loading* instance();

  // Starts loading `sceneName` and returns at once with the load's wait object. `waitFunc` runs
  // after the old scene is unloaded; `customLoadSceneFunc`, when given, loads the scene in place
  // of the engine's load by name. A load asked for while another runs is logged and refused
  // (nullptr): two at once would each leave a temporary scene behind.
  std::shared_ptr<WaitForLoading> LoadScene(const std::string& sceneName, SceneStep waitFunc = {},
                                            SceneStep customLoadSceneFunc = {});

  // True from LoadScene until its wait object completes.
  bool isLoading() const { return loading_; }

 private:
  engine::Routine LoadRoutine(std::string sceneName, SceneStep waitFunc, SceneStep customLoadSceneFunc,
                              std::shared_ptr<WaitForLoading> wait);

  static inline engine::Ref<Loading> s_instance;
  bool loading_ = false;
};
