#pragma once
// Installs the common panels into the game at start-up: the settings panel behind the welcome
// page's settings hook.

class PanelsStartUp {
 public:
  static void Run();
};
