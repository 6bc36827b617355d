/*
 * Takes the drawn size from a newly set sprite, and computes the world box from the draw mode,
 * size and flips.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"

namespace engine {

void SpriteRenderer::SetSprite(Sprite* sprite) {
  sprite_ = sprite;
  if (sprite) {
    Vector3 s = sprite->bounds().Size();
    size_ = {s.x, s.y};
  }
}

Bounds SpriteRenderer::bounds() const {
  Sprite* s = sprite_.Get();
  if (!s) return Bounds(transform()->Position(), Vector3::Zero());
  Bounds local = s->bounds();
  if (drawMode_ != SpriteDrawMode::Simple) {
    Vector2 pivot = s->NormalizedPivot();
    // The pivot is the local origin, so pivot (0, 0) with size (4, 2) puts the centre at (2, 1).
    local = Bounds(Vector3((0.5f - pivot.x) * size_.x, (0.5f - pivot.y) * size_.y, 0.0f),
                   Vector3(size_.x, size_.y, 0.0f));
  }
  // Flipping mirrors the picture about the pivot.
  if (flipX_) local.center.x = -local.center.x;
  if (flipY_) local.center.y = -local.center.y;
  return WorldBounds(local);
}

}  // namespace engine
