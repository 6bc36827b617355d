#pragma once
// Names the snow shovel for the content files.

class SnowShovelStartUp {
 public:
  static void Run();
};
