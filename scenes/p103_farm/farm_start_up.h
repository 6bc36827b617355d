#pragma once
// Names the farm's toys for the content files and registers the cooked look's program.

class FarmStartUp {
 public:
  static void Run();
};
