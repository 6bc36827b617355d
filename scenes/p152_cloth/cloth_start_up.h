#pragma once
// Names the cloth workshop's toys for the content files.

class ClothStartUp {
 public:
  static void Run();
};
