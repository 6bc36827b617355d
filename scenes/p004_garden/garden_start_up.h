#pragma once
// Names the garden's toys for the content files.

class GardenStartUp {
 public:
  static void Run();
};
