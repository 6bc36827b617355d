#pragma once
// Engine internals, not for game code: the shape of one collider as Box2D pieces (convex
// polygons, circles and segments) in the frame of the body it belongs to, and the exact tests the
// queries run on them. The same pieces become the fixtures of the simulation.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <span>
#include <variant>
#include <vector>

#include "engine/math/vector2.h"

namespace engine::detail {

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  b2Vec2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool operator==(const Affine2D&) const = default;
};

// Ear clipping of a simple polygon (either winding) into counter-clockwise triangles, three
// indices each. A path that crosses itself still yields triangles; `clean` is false then.
std::vector<int> TriangulatePath(std::span<const Vector2> path, bool* clean);

class ColliderGeometry2D {
 public:
  using Piece = std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>;

  // Starts a new shape: later points are in the collider's own space and `toFrame` maps them
  // into the frame of its body.
  void Begin(const Affine2D& toFrame);
  void AddBox(Vector2 center, Vector2 size);
  void AddCircle(Vector2 center, float radius);
  // A capsule of the given size whose round ends lie along y (vertical) or x.
  void AddCapsule(Vector2 center, Vector2 size, bool vertical);
  // A convex polygon of at most eight points; false (nothing added) when it is not one.
  bool AddConvex(std::span<const Vector2> points);
  // The triangles of a path (indices from TriangulatePath), offset by `offset`.
  void AddTriangles(std::span<const Vector2> path, std::span<const int> triangles, Vector2 offset);
  void AddSegments(std::span<const Vector2> points, Vector2 offset);

  const std::vector<Piece>& Pieces() const { return pieces_; }
  static const b2Shape& ShapeOf(const Piece& piece);

  // Where the frame stands in the world; the world bounding box follows it.
  void Place(const b2Transform& frame);
  const b2Transform& Frame() const { return frame_; }
  // The world bounding box; false when there are no pieces.
  bool WorldBox(b2AABB* box) const;

  bool ContainsPoint(b2Vec2 point) const;
  // True when the shapes touch or overlap.
  bool Overlaps(const ColliderGeometry2D& other) const;
  bool OverlapsShape(const b2Shape& shape, const b2Transform& xf) const;
  // The nearest hit of a ray of unit direction `dir` within `maxDistance` (finite or infinite);
  // a ray starting inside a piece is not a hit here (callers test that with ContainsPoint).
  bool RayCast(b2Vec2 origin, b2Vec2 dir, float maxDistance, float* distance, b2Vec2* normal) const;
  // The point of the shape nearest to `point` (the point itself when inside).
  b2Vec2 ClosestPoint(b2Vec2 point) const;

 private:
  void AddPiece(Piece piece);

  Affine2D toFrame_;
  std::vector<Piece> pieces_;
  b2Transform frame_ = b2Transform(b2Vec2_zero, b2Rot(0.0f));
  b2AABB box_{};
};

}  // namespace engine::detail
