#pragma once
// A collider of one or more outlines (paths) of points in the object's local space, before the
// offset. Each path is a simple polygon, either winding, convex or not; paths do not cut holes
// into each other, their areas add up.

#include <vector>

#include "engine/physics2d/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  // A new collider has no path, hence no shape, until one is set.
  int pathCount() const { return static_cast<int>(paths_.size()); }
  // Keeps the first `count` paths, adding empty ones as needed.
  void SetPathCount(int count);
  // A copy of path `index`; empty (logged) for an index out of range.
  std::vector<Vector2> GetPath(int index) const;
  // Replaces path `index` (it must exist; logged otherwise).
  void SetPath(int index, const std::vector<Vector2>& points);
  // Path 0.
  std::vector<Vector2> points() const { return GetPath(0); }
  void SetPoints(const std::vector<Vector2>& points);
  // The points of all paths.
  int GetTotalPointCount() const;

  template <class V>
  void VisitFields(V& v) {
    Collider2D::VisitFields(v);
    v("paths", paths_);
  }

 protected:
  void BuildShape(detail::ColliderGeometry2D& geometry) const override;

 private:
  // The pieces of one path, made again only when the path changes.
  struct PathPieces {
    bool made = false;
    std::vector<Vector2> path;
    bool convex = false;
    std::vector<int> triangles;
  };

  std::vector<std::vector<Vector2>> paths_;
  mutable std::vector<PathPieces> pieces_;
};

}  // namespace engine
