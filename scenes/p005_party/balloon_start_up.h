#pragma once
// Names the party's balloon toys for the content files.

class BalloonStartUp {
 public:
  static void Run();
};
