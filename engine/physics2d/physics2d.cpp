/*
 * Answers point, area, circle, collider and ray queries by walking the physics world's colliders
 * one by one. Each public overload turns its mask and depths, or its filter, into a Selection.
 * Overlap queries pair that with a shape test and run it through Collect, and the wrappers around
 * Collect differ only in when they stop and where results go. Ray and line queries all go through
 * CastAll, which gathers one hit per collider and sorts by distance. Both paths sync the world's
 * shapes before reading any geometry, so the tests see current poses.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics_world2d.h"

namespace engine {

using detail::ColliderGeometry2D;
using detail::PhysicsWorld2D;

// A hit without a collider, as a miss returns, gives null here instead of being dereferenced.
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

namespace {

// Which colliders a query looks at.
struct Selection {
  bool useMask = true;
  int mask = Physics2D::DefaultRaycastLayers;
  bool useDepth = true;
  float lo = -Mathf::Infinity;
  float hi = Mathf::Infinity;

  // Both switches are on, and the depths may come in either order: 5 and -5 select from -5 to 5.
  static Selection Of(int mask, float minDepth, float maxDepth) {
    return {true, mask, true, std::min(minDepth, maxDepth), std::max(minDepth, maxDepth)};
  }
  // The filter's switches are carried over, so a mask or range that is switched off is stored but
  // not consulted by Accepts.
  static Selection Of(const ContactFilter2D& f) {
    return {f.useLayerMask, f.layerMask, f.useDepth, std::min(f.minDepth, f.maxDepth),
            std::max(f.minDepth, f.maxDepth)};
  }

  bool Accepts(const Collider2D* c) const {
    if (!PhysicsWorld2D::Queryable(c)) return false;
    if (useMask) {
      int layer = c->gameObject()->Layer();
      // The range check comes first because shifting a 32-bit value by a negative amount or by 32
      // and more is undefined. The cast to unsigned keeps the shift of a negative mask such as ~0
      // free of sign bits. With mask 8, layer 3 passes (8 >> 3 is 1) and layer 2 does not (8 >> 2
      // is 2, whose low bit is 0).
      if (layer < 0 || layer > 31 || ((static_cast<uint32_t>(mask) >> layer) & 1u) == 0) return false;
    }
    if (useDepth) {
      float z = PhysicsWorld2D::DepthOf(c);
      // Both ends are inclusive, so a range whose ends are equal still selects colliders at
      // exactly that depth.
      if (z < lo || z > hi) return false;
    }
    return true;
  }
};

// Calls `found` with every selected collider that passes `test`, in creation order, until it
// returns false.
template <class Test, class Found>
void Collect(const Selection& selection, Test&& test, Found&& found) {
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  // Must run before the loop, since the tests read geometry that would otherwise lag behind moved
  // objects.
  world.SyncShapes();
  // The order of the conditions matters: the geometry is read only for an accepted collider, and
  // found runs only on a match.
  for (Collider2D* c : world.Colliders())
    if (selection.Accepts(c) && test(PhysicsWorld2D::GeometryOf(c)) && !found(c)) return;
}

template <class Test>
Collider2D* First(const Selection& selection, Test&& test) {
  Collider2D* first = nullptr;
  // Returning false ends the walk at once, so the result is the earliest created match, not the
  // nearest one.
  Collect(selection, test, [&first](Collider2D* c) {
    first = c;
    return false;
  });
  return first;
}

template <class Test>
std::vector<Collider2D*> All(const Selection& selection, Test&& test) {
  std::vector<Collider2D*> all;
  Collect(selection, test, [&all](Collider2D* c) {
    all.push_back(c);
    return true;
  });
  return all;
}

template <class Test>
int Into(const Selection& selection, Test&& test, std::span<Collider2D*> results) {
  size_t count = 0;
  // The callback stores before it compares the count with the size, so an empty buffer has to be
  // turned away here or the first match would be written past its end.
  if (results.empty()) return 0;
  Collect(selection, test, [&](Collider2D* c) {
    results[count++] = c;
    // Stops as soon as the buffer is full; further matches are neither tested nor counted.
    return count < results.size();
  });
  return static_cast<int>(count);
}

template <class Test>
int IntoList(const Selection& selection, Test&& test, std::vector<Collider2D*>& results) {
  // Whatever the caller's list held before is replaced, also when nothing matches.
  results = All(selection, test);
  return static_cast<int>(results.size());
}

auto PointTest(Vector2 point) {
  return [p = b2Vec2(point.x, point.y)](const ColliderGeometry2D& g) { return g.ContainsPoint(p); };
}

// The box between two corners; a box of no width or height is a segment, or a point.
struct AreaShape {
  b2PolygonShape box;
  b2EdgeShape segment;
  b2CircleShape point;
  // Points at one of the three members above, so a copy of this struct would still refer to the
  // original's shape.
  const b2Shape* shape = nullptr;

  AreaShape(Vector2 a, Vector2 b) {
    b2Vec2 lo(std::min(a.x, b.x), std::min(a.y, b.y)), hi(std::max(a.x, b.x), std::max(a.y, b.y));
    b2Vec2 half = 0.5f * (hi - lo);
    if (half.x > 0.0f && half.y > 0.0f) {
      // Corners (4, 0) and (0, 2) give lo (0, 0) and half (2, 1), so the box is centred on (2, 1).
      box.SetAsBox(half.x, half.y, lo + half, 0.0f);
      shape = &box;
    } else if (half.x > 0.0f || half.y > 0.0f) {
      // One half extent is zero here, so lo to hi runs along a single axis: corners (1, 3) and (5,
      // 3) make a flat segment of length 4.
      segment.SetTwoSided(lo, hi);
      shape = &segment;
    } else {
      point.m_p = lo;
      point.m_radius = 0.0f;
      shape = &point;
    }
  }
};

b2Transform Identity() {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}

// The query shape is already in world coordinates, hence the identity transform. Only its pointer
// is captured, so the shape must outlive the test; callers keep it in a local until the query
// returns.
auto ShapeTest(const b2Shape* shape) {
  return [shape, xf = Identity()](const ColliderGeometry2D& g) { return g.OverlapsShape(*shape, xf); };
}

b2CircleShape Circle(Vector2 center, float radius) {
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  // A negative radius becomes 0, which makes the query a point test at the centre.
  circle.m_radius = std::max(0.0f, radius);
  return circle;
}

// Every selected collider along the ray, nearest first (equal distances in creation order).
std::vector<RaycastHit2D> CastAll(Vector2 origin, Vector2 direction, float distance,
                                  const Selection& selection) {
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  world.SyncShapes();
  b2Vec2 o(origin.x, origin.y);
  float length = direction.Magnitude();
  // Written as a negated comparison so that a NaN length counts as still too. A still ray has no
  // direction to travel in and can only hit colliders that contain its origin.
  bool still = !(length > 0.0f) || !std::isfinite(length);
  // Box2D-side casting expects a unit direction, and it also makes d below a distance in world
  // units whatever the length of the caller's vector.
  b2Vec2 dir = still ? b2Vec2_zero : b2Vec2(direction.x / length, direction.y / length);
  float reach = distance > 0.0f ? distance : 0.0f;  // also turns a NaN into 0
  std::vector<RaycastHit2D> hits;
  for (Collider2D* c : world.Colliders()) {
    if (!selection.Accepts(c)) continue;
    const ColliderGeometry2D& g = PhysicsWorld2D::GeometryOf(c);
    RaycastHit2D hit;
    // RayCast does not report a ray that starts inside a piece, so this case is settled first. The
    // hit lies at the origin with distance and fraction left at their defaults, and its normal
    // faces back along the ray, or is zero for a still one.
    if (g.ContainsPoint(o)) {
      hit.collider = c;
      hit.point = origin;
      hit.normal = Vector2(-dir.x, -dir.y);
    } else if (!still) {
      float d = 0.0f;
      b2Vec2 n;
      if (!g.RayCast(o, dir, reach, &d, &n)) continue;
      hit.collider = c;
      hit.point = Vector2(o.x + dir.x * d, o.y + dir.y * d);
      hit.normal = Vector2(n.x, n.y);
      hit.distance = d;
      // The fraction is the share of the reach that was travelled: d 3 with reach 12 gives 0.25.
      // An infinite reach has no meaningful share and a zero reach would divide by zero, so both
      // give 0.
      hit.fraction = std::isfinite(reach) && reach > 0.0f ? d / reach : 0.0f;
    } else {
      continue;
    }
    hits.push_back(hit);
  }
  // The sort has to be stable: hits were gathered in creation order, and that order must survive
  // among equal distances.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

int CopyHits(const std::vector<RaycastHit2D>& hits, std::span<RaycastHit2D> results) {
  // Copies no more than the shorter side holds: 5 hits into a buffer of 3 copy 3 and return 3, the
  // nearest ones since the hits arrive sorted.
  size_t count = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), count, results.begin());
  return static_cast<int>(count);
}

}  // namespace

// ---- Settings ---------------------------------------------------------------------------------

Vector2 Physics2D::gravity() {
  b2Vec2 g = PhysicsWorld2D::Get().World().GetGravity();
  return Vector2(g.x, g.y);
}

void Physics2D::SetGravity(Vector2 gravity) {
  PhysicsWorld2D::Get().World().SetGravity(b2Vec2(gravity.x, gravity.y));
}

void Physics2D::SyncTransforms() { PhysicsWorld2D::Get().SyncShapes(); }

// ---- Point ------------------------------------------------------------------------------------

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, float minDepth, float maxDepth) {
  // When several colliders cover the point, creation order decides, not depth.
  return First(Selection::Of(layerMask, minDepth, maxDepth), PointTest(point));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, float minDepth,
                                                    float maxDepth) {
  return All(Selection::Of(layerMask, minDepth, maxDepth), PointTest(point));
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask,
                                    float minDepth, float maxDepth) {
  return Into(Selection::Of(layerMask, minDepth, maxDepth), PointTest(point), results);
}

int Physics2D::OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
  return IntoList(Selection::Of(filter), PointTest(point), results);
}

// ---- Area -------------------------------------------------------------------------------------

Collider2D* Physics2D::OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask, float minDepth,
                                   float maxDepth) {
  AreaShape area(pointA, pointB);
  // The area is a named local because the test keeps only a pointer into it.
  return First(Selection::Of(layerMask, minDepth, maxDepth), ShapeTest(area.shape));
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 pointA, Vector2 pointB, int layerMask,
                                                   float minDepth, float maxDepth) {
  AreaShape area(pointA, pointB);
  return All(Selection::Of(layerMask, minDepth, maxDepth), ShapeTest(area.shape));
}

int Physics2D::OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, std::span<Collider2D*> results,
                                   int layerMask, float minDepth, float maxDepth) {
  AreaShape area(pointA, pointB);
  return Into(Selection::Of(layerMask, minDepth, maxDepth), ShapeTest(area.shape), results);
}

int Physics2D::OverlapArea(Vector2 pointA, Vector2 pointB, const ContactFilter2D& filter,
                           std::vector<Collider2D*>& results) {
  AreaShape area(pointA, pointB);
  return IntoList(Selection::Of(filter), ShapeTest(area.shape), results);
}

// ---- Circle -----------------------------------------------------------------------------------

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask, float minDepth,
                                     float maxDepth) {
  b2CircleShape circle = Circle(point, radius);
  return First(Selection::Of(layerMask, minDepth, maxDepth), ShapeTest(&circle));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask,
                                                     float minDepth, float maxDepth) {
  b2CircleShape circle = Circle(point, radius);
  return All(Selection::Of(layerMask, minDepth, maxDepth), ShapeTest(&circle));
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask, float minDepth, float maxDepth) {
  b2CircleShape circle = Circle(point, radius);
  return Into(Selection::Of(layerMask, minDepth, maxDepth), ShapeTest(&circle), results);
}

int Physics2D::OverlapCircle(Vector2 point, float radius, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results) {
  b2CircleShape circle = Circle(point, radius);
  return IntoList(Selection::Of(filter), ShapeTest(&circle), results);
}

// ---- Collider ---------------------------------------------------------------------------------

int Physics2D::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results) {
  // Cleared before the early return, so a null or unqueryable collider leaves an empty list rather
  // than old results.
  results.clear();
  if (!collider || !PhysicsWorld2D::Queryable(collider)) return 0;
  const ColliderGeometry2D& mine = PhysicsWorld2D::GeometryOf(collider);
  // Comparing addresses keeps the collider from matching itself. The filter applies only to the
  // others; the collider's own layer and depth play no part.
  results = All(Selection::Of(filter),
                [&](const ColliderGeometry2D& g) { return &g != &mine && mine.Overlaps(g); });
  return static_cast<int>(results.size());
}

// ---- Rays and lines ---------------------------------------------------------------------------

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                float minDepth, float maxDepth) {
  std::vector<RaycastHit2D> hits =
      CastAll(origin, direction, distance, Selection::Of(layerMask, minDepth, maxDepth));
  // The hits are sorted, so the front one is the nearest; a miss gives a default hit.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::vector<RaycastHit2D>& results, float distance) {
  results = CastAll(origin, direction, distance, Selection::Of(filter));
  return static_cast<int>(results.size());
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask, float minDepth, float maxDepth) {
  return CastAll(origin, direction, distance, Selection::Of(layerMask, minDepth, maxDepth));
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance, int layerMask, float minDepth, float maxDepth) {
  // The full sorted list is made before copying, so a small buffer receives the nearest hits
  // rather than the earliest created colliders.
  return CopyHits(CastAll(origin, direction, distance, Selection::Of(layerMask, minDepth, maxDepth)),
                  results);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask, float minDepth, float maxDepth) {
  // The direction need not be unit length, as CastAll normalises it, and the separate distance
  // ends the ray at the end point. From (0, 0) to (6, 8) the reach is 10, so a hit at distance 5
  // has fraction 0.5. Equal ends make a still ray, which finds only colliders containing that
  // point.
  return Raycast(start, end - start, Vector2::Distance(start, end), layerMask, minDepth, maxDepth);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask, float minDepth,
                                                 float maxDepth) {
  return RaycastAll(start, end - start, Vector2::Distance(start, end), layerMask, minDepth, maxDepth);
}

int Physics2D::LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results, int layerMask,
                                float minDepth, float maxDepth) {
  // As with the single line cast, the distance between the ends is the reach, so fractions measure
  // along the line from start to end.
  return RaycastNonAlloc(start, end - start, results, Vector2::Distance(start, end), layerMask, minDepth,
                         maxDepth);
}

}  // namespace engine
