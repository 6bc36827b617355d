#pragma once
// The actions of debug buttons that belong to the layers above the pages (doll expressions, the
// sandbox page's interface); each layer sets its own when it starts. An unset action does nothing.

#include <functional>

struct DebugButtonActions {
  // AnimatorManager.emojiAniOffAction and emojiAniOnAction.
  static inline std::function<void()> emojiAniOffAction;
  static inline std::function<void()> emojiAniOnAction;
  // SandboxScene.HideSandboxUI and ShowSandboxUI.
  static inline std::function<void()> hideSandboxUI;
  static inline std::function<void()> showSandboxUI;

  static void Reset() {
    emojiAniOffAction = nullptr;
    emojiAniOnAction = nullptr;
    hideSandboxUI = nullptr;
    showSandboxUI = nullptr;
  }
};
