#pragma once
// Thins the outlines of a polygon collider traced from a picture. The tools install the optimizer
// at start-up; with none installed the outlines stay as traced.

#include <vector>

#include "engine/math/vector2.h"

namespace engine {
class PolygonCollider2D;
}  // namespace engine

class PolygonColliderOptimizer {
 public:
  virtual ~PolygonColliderOptimizer() = default;
  // Appends a copy of every path of `collider` to `paths`, then sets path i of the collider, for
  // every i below the length of `paths`, to the Douglas-Peucker reduction of `paths[i]` with
  // `tolerance` (to `paths[i]` itself when the tolerance is 0 or less).
  virtual void PolyColOptimizer(engine::PolygonCollider2D* collider, float tolerance,
                                std::vector<std::vector<engine::Vector2>>& paths) = 0;

  // The installed optimizer; none until the tools install one.
  static inline PolygonColliderOptimizer* instance = nullptr;
};
