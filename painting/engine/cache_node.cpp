/*
 * Destroys a snapshot's two textures and resets both references, so a repeated call finds nothing
 * left to destroy.
 */
#include "painting/engine/cache_node.h"

namespace SkeletonPainter {

void CacheNode::Destroy() {
  if (engine::Texture2D* main = Main.Get()) engine::Object::DestroyImmediate(main);
  Main.Reset();
  if (engine::Texture2D* mask = Mask.Get()) engine::Object::DestroyImmediate(mask);
  Mask.Reset();
}

}  // namespace SkeletonPainter
