#pragma once
// The pages' share of the game code's start-up: makes the page scripts nameable in content files
// and lets a page change show the loading curtain.

class PagesStartUp {
 public:
  // Safe to run more than once.
  static void Run();
};
