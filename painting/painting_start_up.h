#pragma once
// Names the painting components for the content files.

namespace SkeletonPainter {

class PaintingStartUp {
 public:
  static void Run();
};

}  // namespace SkeletonPainter
