#pragma once
// Names the animator helpers' state callbacks and components for the content files.

class AnimatorStartUp {
 public:
  // Safe to call more than once.
  static void Run();
};
