#pragma once
// Something the clipping manager switches off while it lies far outside the view.

#include "engine/math/rect.h"

namespace Sandbox {

class IRendererClipper {
 public:
  virtual ~IRendererClipper() = default;
  // The clipper's current world rectangle (x min, y min, width, height).
  virtual engine::Rect GetRendererRect() = 0;
  // Told when the clipper's state changes (and once at the first check); `valid` is true when the
  // rectangle overlaps the clip rectangle.
  virtual void Cull(const engine::Rect& clipRect, bool valid) = 0;
};

}  // namespace Sandbox
