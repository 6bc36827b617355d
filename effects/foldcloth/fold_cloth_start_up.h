#pragma once
// Names the fold player for the content files.

namespace OSTREL::PointCache {

class FoldClothStartUp {
 public:
  static void Run();
};

}  // namespace OSTREL::PointCache
