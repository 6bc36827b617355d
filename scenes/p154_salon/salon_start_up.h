#pragma once
// Names the hair salon's toys for the content files.

class SalonStartUp {
 public:
  static void Run();
};
