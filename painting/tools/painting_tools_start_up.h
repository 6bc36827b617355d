#pragma once
// Names the stroke painter and the camera snapshot for the content files.

class PaintingToolsStartUp {
 public:
  static void Run();
};
