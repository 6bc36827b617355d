#pragma once
// Names the ragdoll components for the content files.
class RagdollStartUp {
 public:
  // Safe to call more than once.
  static void Run();
};
