#pragma once
// Names the pet room's play toys (teaser, slide, podium, seesaw, trampoline) for the content files.

class PetRoomPlayStartUp {
 public:
  static void Run();
};
