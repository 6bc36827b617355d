#pragma once
// Names the magic room's toys for the content files.

class MagicStartUp {
 public:
  static void Run();
};
