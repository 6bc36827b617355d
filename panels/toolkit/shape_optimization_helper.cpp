/*
 * Thins out collider outlines by dropping points that lie close to the line between their kept
 * neighbours (Douglas-Peucker). The tool registers itself through Install, and PolyColOptimizer
 * then runs each path through the reduction and writes it back to the collider.
 */
#include "panels/toolkit/shape_optimization_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics2d/polygon_collider2d.h"

namespace Collider2DOptimization {

namespace {

// The distance of `p` from the line through `a` and `b` (from `a` when they coincide).
double PerpendicularDistance(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p) {
  const double dx = double{b.x} - a.x, dy = double{b.y} - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // Coinciding ends give no line to measure from and would divide by zero below.
  if (length == 0.0) return std::hypot(double{p.x} - a.x, double{p.y} - a.y);
  // Cross product over base length: a = (0, 0), b = (4, 0), p = (1, 3) gives 12 / 4 = 3.
  return std::abs(dx * (double{a.y} - p.y) - (double{a.x} - p.x) * dy) / length;
}

void Reduce(const std::vector<engine::Vector2>& points, size_t first, size_t last, double tolerance,
            std::vector<size_t>& kept) {
  double farthest = 0.0;
  size_t index = first;
  for (size_t i = first + 1; i < last; ++i) {
    const double d = PerpendicularDistance(points[first], points[last], points[i]);
    if (d > farthest) {
      farthest = d;
      index = i;
    }
  }
  // A point exactly at the tolerance is dropped. The two ends are never added here, so the caller
  // must have put them in `kept` already.
  if (farthest > tolerance && index != first) {
    kept.push_back(index);
    Reduce(points, first, index, tolerance, kept);
    Reduce(points, index, last, tolerance, kept);
  }
}

}  // namespace

std::vector<engine::Vector2> ShapeOptimizationHelper::DouglasPeuckerReduction(const std::vector<engine::Vector2>& points,
                                                                              double tolerance) {
  if (points.size() < 3) return points;
  size_t first = 0, last = points.size() - 1;
  // A closed outline repeats its first point at its end: the chord runs to the last other point.
  while (last > 0 && points[first] == points[last]) --last;
  // For a closed square A B C D A, last is 3 and the repeated A is left out of the result. If all
  // points are equal, both entries are 0 and one point remains after the duplicates are removed.
  std::vector<size_t> kept{first, last};
  Reduce(points, first, last, tolerance, kept);
  // The recursion adds the farthest point before those on either side, so the indices must be
  // sorted to restore the outline's order.
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  std::vector<engine::Vector2> result;
  result.reserve(kept.size());
  for (size_t i : kept) result.push_back(points[i]);
  return result;
}

void PolygonColliderOptimizerTool::Install() {
  // Static, so the registered pointer stays valid after this returns.
  static PolygonColliderOptimizerTool tool;
  PolygonColliderOptimizer::instance = &tool;
}

void PolygonColliderOptimizerTool::PolyColOptimizer(engine::PolygonCollider2D* collider, float tolerance,
                                                    std::vector<std::vector<engine::Vector2>>& paths) {
  ENGINE_FAIL_COND_MSG(!collider, "PolygonColliderOptimizer", "PolyColOptimizer: no collider");
  // The outlines are copied before any is overwritten, so the caller still holds the unreduced
  // points afterwards.
  for (int i = 0; i < collider->pathCount(); ++i) paths.push_back(collider->GetPath(i));
  const int count = std::min(collider->pathCount(), static_cast<int>(paths.size()));
  for (int i = 0; i < count; ++i) {
    const std::vector<engine::Vector2>& path = paths[static_cast<size_t>(i)];
    // A tolerance of zero or less writes the path back unreduced.
    collider->SetPath(i, tolerance <= 0 ? path : ShapeOptimizationHelper::DouglasPeuckerReduction(path, tolerance));
  }
}

}  // namespace Collider2DOptimization
