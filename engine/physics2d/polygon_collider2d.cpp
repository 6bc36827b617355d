/*
 * Holds the outlines of a polygon collider and turns them into collision geometry. The setters
 * replace stored paths and then report the change through ShapeChanged; BuildShape later reads the
 * paths and hands each one on as a single convex polygon or as triangles. What was worked out for
 * a path stays in pieces_ beside a copy of that path, so a rebuild for another reason, such as a
 * new offset, does not triangulate again.
 */
#include "engine/physics2d/polygon_collider2d.h"

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/physics2d/collider_geometry2d.h"

namespace engine {

namespace {

// A path that is one convex piece becomes a single polygon instead of triangles.
bool IsSmallConvex(const std::vector<Vector2>& path) {
  size_t n = path.size();
  // Box2D limits how many vertices one polygon may have; a longer path goes to the triangles even
  // when it is convex.
  if (n < 3 || n > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  float sign = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    Vector2 e1 = path[(i + 1) % n] - path[i], e2 = path[(i + 2) % n] - path[(i + 1) % n];
    float turn = e1.x * e2.y - e1.y * e2.x;
    // A zero turn means a repeated point or three in a line, such as (0,0), (1,0), (2,0); such a
    // path is triangulated.
    if (turn == 0.0f) return false;
    if (sign == 0.0f) sign = turn;
    // The first turn sets the sign, so either winding passes. The L (0,0), (2,0), (2,1), (1,1),
    // (1,2), (0,2) turns by 2, 1, then -1, and fails there.
    if ((turn > 0.0f) != (sign > 0.0f)) return false;
  }
  return true;
}

}  // namespace

void PolygonCollider2D::SetPathCount(int count) {
  ENGINE_FAIL_COND_MSG(count < 0,
                       Tagged("Physics2D", "a polygon collider cannot have a negative path count"));
  // The count must be known not to be negative here: -1 cast to size_t would ask for a huge
  // vector.
  paths_.resize(static_cast<size_t>(count));
  ShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) {
    Log::Error(Tagged("Physics2D", "path " + std::to_string(index) + " of '" + Name() + "' does not exist"));
    return {};
  }
  return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
  ENGINE_FAIL_COND_MSG(
      index < 0 || index >= pathCount(),
      Tagged("Physics2D", "path " + std::to_string(index) + " of '" + Name() + "' does not exist"));
  paths_[static_cast<size_t>(index)] = points;
  ShapeChanged();
}

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
  // A new collider has no path 0 to assign to, so one is made; paths after the first stay as they
  // are.
  if (paths_.empty()) paths_.resize(1);
  paths_[0] = points;
  ShapeChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
  size_t total = 0;
  for (const std::vector<Vector2>& path : paths_) total += path.size();
  return static_cast<int>(total);
}

void PolygonCollider2D::BuildShape(detail::ColliderGeometry2D& geometry) const {
  pieces_.resize(paths_.size());
  for (size_t i = 0; i < paths_.size(); ++i) {
    const std::vector<Vector2>& path = paths_[i];
    PathPieces& pieces = pieces_[i];
    // `made` tells a fresh entry from one built for an empty path, since both hold an empty
    // `path`.
    if (!pieces.made || pieces.path != path) {
      pieces.made = true;
      pieces.path = path;
      pieces.convex = IsSmallConvex(path);
      pieces.triangles.clear();
      if (!pieces.convex) {
        bool clean = true;
        pieces.triangles = detail::TriangulatePath(path, &clean);
        // Logged only when the pieces are made, so an unchanged path does not repeat the warning
        // at each rebuild.
        if (!clean)
          Log::Warning(Tagged("Physics2D", "path " + std::to_string(i) + " of '" + Name() +
                                               "' crosses itself; its area is approximate"));
      }
    }
    if (pieces.convex) {
      std::vector<Vector2> shifted(path);
      // The offset goes onto a copy; the cached pieces belong to the path without it and stay
      // valid when it changes.
      for (Vector2& p : shifted) p += offset();
      geometry.AddConvex(shifted);
    } else {
      geometry.AddTriangles(path, pieces.triangles, offset());
    }
  }
}

}  // namespace engine
