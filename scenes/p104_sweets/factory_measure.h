#pragma once
// The size check of the sweets line: how tall and wide an object stands with everything it
// carries, as the belt and the cake box measure it. The box starts from the first collider
// measured (not from a fixed corner), so an object away from the origin measures its own size, and
// the size is divided by the absolute world scale, so a mirrored object measures as it looks.

#include <optional>

#include "engine/math/bounds.h"

namespace Sandbox {
class SandboxObject;
}

class FactoryMeasure {
 public:
  // The world box of the main slot's event collider grown over every object active in the
  // hierarchy in the object's slots, recursively; none when nothing had a collider.
  static std::optional<engine::Bounds> Fuse(const Sandbox::SandboxObject* obj);
  // The fused box's size divided by |world scale x| of the object (zero when nothing measured).
  static engine::Vector3 Size(const Sandbox::SandboxObject* obj);
};
