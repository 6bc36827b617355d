#pragma once
// Names the horse stable's toys for the content files and feeds the horses' toilet counter.

class HorseStableStartUp {
 public:
  static void Run();
};
