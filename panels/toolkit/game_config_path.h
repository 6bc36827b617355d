#pragma once
// Constants of the UI toolkit.

struct GameConfigPath {
  // The depth of the user-interface camera.
  static constexpr int UICAMERADEPTH = 1;
};
