#pragma once
// One undo snapshot of a canvas: readable copies of its paint texture and its particle mask.

#include "engine/core/ref.h"
#include "engine/render/texture_2d.h"

namespace SkeletonPainter {

class CacheNode {
 public:
  CacheNode(engine::Texture2D* main, engine::Texture2D* mask) : Main(main), Mask(mask) {}

  // Releases each picture that still exists, at once.
  void Destroy();

  engine::Ref<engine::Texture2D> Main;
  engine::Ref<engine::Texture2D> Mask;
};

}  // namespace SkeletonPainter
