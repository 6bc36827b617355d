#pragma once
// The actions of debug buttons that belong to the layers above the pages (doll expressions); each
// layer sets its own when it starts. An unset action does nothing. The buttons that hide and show
// the sandbox page's interface call the page's own SandboxScene::HideSandboxUI and ShowSandboxUI.

#include <functional>

struct DebugButtonActions {
  // AnimatorManager.emojiAniOffAction and emojiAniOnAction.
  static inline std::function<void()> emojiAniOffAction;
  static inline std::function<void()> emojiAniOnAction;

  static void Reset() {
    emojiAniOffAction = nullptr;
    emojiAniOnAction = nullptr;
  }
};
