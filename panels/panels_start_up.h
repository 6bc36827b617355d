#pragma once
// Installs the common panels into the game at start-up: the settings panel behind the welcome
// page's settings hook, and the 2D light feature that draws the scenes' lights.

class PanelsStartUp {
 public:
  static void Run();
};
