#pragma once
// The page changes of the game, a system of the shared container: the first page after the
// launch, a change to any page (its content checked first), and whether a change is running.
// The scene-change routine itself lives with the system that registers it; this base holds what
// every page change does, whoever runs it.

#include <functional>

#include "engine/arch/abstract_system.h"
#include "state/page_number.h"

class LoadSceneSystem : public engine::arch::AbstractSystem {
 public:
  using Action = std::function<void()>;

  // Opens the welcome page after the launch.
  virtual void GotoFirstScene() = 0;
  // Starts the change to `page`; `entryMode` is the number the page's analytics enter event
  // reports (-1 reports none). Either action may be empty.
  virtual void GotoScene(PageNumber page, int entryMode, bool showLoadingCurtain, Action onSuccess = {},
                         Action onFailure = {}) = 0;
  // True while a page change runs.
  virtual bool isLoading() const = 0;

 protected:
  // A page change stops every running tween without completing it, before the next page starts:
  // per-frame tween callbacks of the page left behind (its back-key watcher) end with the page.
  static void StopPageTweens();
};
