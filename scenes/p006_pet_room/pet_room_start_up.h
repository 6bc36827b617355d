#pragma once
// Names the pet room's toys for the content files and fills what pets and dolls ask of them: where
// a dropping lands on a toilet.

class PetRoomStartUp {
 public:
  static void Run();
};
