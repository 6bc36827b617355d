#pragma once
// Simplification of 2D outlines: the Ramer-Douglas-Peucker reduction, and the optimizer that
// thins a polygon collider's outlines with it (the dolls' colliders traced from their pictures).

#include <vector>

#include "dolls/polygon_collider_optimizer.h"
#include "engine/math/vector2.h"

namespace Collider2DOptimization {

class ShapeOptimizationHelper {
 public:
  // Fewer than 3 points come back as they are. The first and the last point are always kept (the
  // last steps back while it equals the first); a point farther than `tolerance` from the current
  // chord splits it. The kept points keep their input order.
  static std::vector<engine::Vector2> DouglasPeuckerReduction(const std::vector<engine::Vector2>& points,
                                                              double tolerance);
};

class PolygonColliderOptimizerTool final : public PolygonColliderOptimizer {
 public:
  // Installs the one optimizer of the run as PolygonColliderOptimizer::instance.
  static void Install();
  void PolyColOptimizer(engine::PolygonCollider2D* collider, float tolerance,
                        std::vector<std::vector<engine::Vector2>>& paths) override;
};

}  // namespace Collider2DOptimization
