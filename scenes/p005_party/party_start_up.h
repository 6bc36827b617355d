#pragma once
// Names the party's toys for the content files.

class PartyStartUp {
 public:
  static void Run();
};
