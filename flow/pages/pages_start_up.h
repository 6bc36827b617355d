#pragma once
// The pages' share of the game code's start-up: makes the page scripts nameable in content files,
// lets a page change show the loading curtain and lets a sandbox page fill its doll and pet picker.

class PagesStartUp {
 public:
  // Safe to run more than once.
  static void Run();
};
