/*
 * Measures a label by laying out its line afresh on each call and taking the box around the quads.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/text_layout.h"

namespace engine {

Bounds TextMesh::bounds() const {
  std::vector<SpriteQuad> quads;
  LayoutLine(text_, fontSize_, quads);
  if (quads.empty()) return Bounds(transform()->Position(), Vector3::Zero());
  // Starting from a real quad, not from zero, keeps the origin from stretching the box.
  float x0 = quads[0].x0, y0 = quads[0].y0, x1 = quads[0].x1, y1 = quads[0].y1;
  for (const SpriteQuad& q : quads) {
    x0 = std::min(x0, q.x0);
    y0 = std::min(y0, q.y0);
    x1 = std::max(x1, q.x1);
    y1 = std::max(y1, q.y1);
  }
  return WorldBounds(Bounds(Vector3((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0), Vector3(x1 - x0, y1 - y0, 0)));
}

}  // namespace engine
