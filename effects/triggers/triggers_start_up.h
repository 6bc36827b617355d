#pragma once
// Names the sound and animation triggers and the character state callbacks for the content files.

class TriggersStartUp {
 public:
  // Safe to call more than once.
  static void Run();
};
