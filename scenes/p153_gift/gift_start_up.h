#pragma once
// Names the gift shop's toys for the content files.

class GiftStartUp {
 public:
  static void Run();
};
