#pragma once
// Names the snow village's own toys for its content files: the page-turning shelf, the snow
// cannon and its balloons, the yeti, the far background layer.

class SnowToysStartUp {
 public:
  static void Run();
};
