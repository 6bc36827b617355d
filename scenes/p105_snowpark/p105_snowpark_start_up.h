#pragma once
// Names the snow park's toy types for the content files.

class P105SnowParkStartUp {
 public:
  static void Run();
};
