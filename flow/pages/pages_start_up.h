#pragma once
// The pages' share of the game code's start-up: fills the analytics route (PlatformServices::
// InstallAnalytics), makes the page scripts nameable in content files,
// lets a page change show the loading curtain, lets a sandbox page fill its doll and pet picker and
// gives the picker the touch input and click gate of the views and the doll limit of the debug tools.

class PagesStartUp {
 public:
  // Safe to run more than once.
  static void Run();
};
