#pragma once
// Names the fold player and the folding garment toy for the content files.

namespace OSTREL::PointCache {

class FoldClothStartUp {
 public:
  static void Run();
};

}  // namespace OSTREL::PointCache
