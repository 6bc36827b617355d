#pragma once
// Names the bedroom's toys for the content files.

class BedroomStartUp {
 public:
  static void Run();
};
