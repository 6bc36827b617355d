#pragma once
// Names the sweets factory's toys for the content files.

class P104SweetsStartUp {
 public:
  static void Run();
};
