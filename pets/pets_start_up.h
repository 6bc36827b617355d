#pragma once
// Names the pet and animal components for the content files and fills the hooks through which
// the behaviours and the dressing ask about pets and animals.

class PetsStartUp {
 public:
  // Safe to call more than once.
  static void Run();
};
