/*
 * Turns collider outlines into Box2D shapes and answers geometric queries on them. Begin sets the
 * mapping from local space and drops the old pieces, the Add methods append mapped polygons,
 * circles and segments, and Place then sets the frame and computes the bounding box. The tests
 * rely on that order: they read frame_ and box_, which change only in Place. Most of them reject
 * by box first and then go through the pieces. TriangulatePath cuts a closed path into index
 * triples of the kind AddTriangles takes.
 */
#include "engine/physics2d/collider_geometry2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

// Positive when b points counter-clockwise from a, zero when the two are parallel.
float Cross(b2Vec2 a, b2Vec2 b) { return a.x * b.y - a.y * b.x; }

// A convex polygon made by hand rather than through b2PolygonShape::Set, which welds close points
// and replaces a polygon it finds degenerate by a unit box. Tiny but proper pieces stay exact.
bool BuildPolygon(const b2Vec2* points, int count, b2PolygonShape* out) {
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  float doubleArea = 0.0f;
  // Sums to twice the signed area, positive for counter-clockwise corners.
  for (int i = 0; i < count; ++i) doubleArea += Cross(points[i], points[(i + 1) % count]);
  // Written as a negated comparison so that a NaN area is refused as well.
  if (!(std::fabs(doubleArea) > 1e-12f)) return false;
  b2Vec2 v[b2_maxPolygonVertices];
  // Box2D expects counter-clockwise corners. A mirroring transform reverses the order, so
  // clockwise input is read backwards.
  for (int i = 0; i < count; ++i) v[i] = doubleArea > 0.0f ? points[i] : points[count - 1 - i];
  b2Vec2 normals[b2_maxPolygonVertices];
  for (int i = 0; i < count; ++i) {
    b2Vec2 edge = v[(i + 1) % count] - v[i];
    if (edge.LengthSquared() < 1e-14f) return false;
    // Gives (y, -x), the right-hand side of the edge, which is outside on a counter-clockwise
    // ring: the edge (1, 0) gets the normal (0, -1).
    normals[i] = b2Cross(edge, 1.0f);
    normals[i].Normalize();
  }
  for (int i = 0; i < count; ++i) {
    b2Vec2 e1 = v[(i + 1) % count] - v[i];
    b2Vec2 e2 = v[(i + 2) % count] - v[(i + 1) % count];
    // A right turn means a concave corner. A zero turn is accepted, so a corner on a straight side
    // does not refuse the polygon.
    if (Cross(e1, e2) < 0.0f) return false;
  }
  b2Vec2 centroid(0.0f, 0.0f);
  float area = 0.0f;
  // Splits the polygon into a fan of triangles around v[0] and weights the centre of each by its
  // area.
  for (int i = 1; i + 1 < count; ++i) {
    float a = 0.5f * Cross(v[i] - v[0], v[i + 1] - v[0]);
    centroid += a * (1.0f / 3.0f) * (v[0] + v[i] + v[i + 1]);
    area += a;
  }
  out->m_count = count;
  for (int i = 0; i < count; ++i) {
    out->m_vertices[i] = v[i];
    out->m_normals[i] = normals[i];
  }
  out->m_centroid = (1.0f / area) * centroid;
  out->m_radius = b2_polygonRadius;
  return true;
}

float ColumnLength(float x, float y) { return std::sqrt(x * x + y * y); }

// Polygons and segments carry a skin radius for the solver; the queries measure the bare shape.
b2DistanceProxy BareProxy(const b2Shape& shape) {
  b2DistanceProxy proxy;
  proxy.Set(&shape, 0);
  // A circle keeps its radius, because that radius is the shape itself.
  if (shape.GetType() != b2Shape::e_circle) proxy.m_radius = 0.0f;
  return proxy;
}

float Distance(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB,
               b2Vec2* pointOnB = nullptr) {
  b2DistanceInput input;
  input.proxyA = BareProxy(a);
  input.proxyB = BareProxy(b);
  input.transformA = xfA;
  input.transformB = xfB;
  // Subtracts the radii left in the proxies, so the distance to a circle is measured to its rim
  // and not to its centre.
  input.useRadii = true;
  b2SimplexCache cache;
  // A zero count marks the cache as empty; otherwise b2Distance would start from its uninitialised
  // contents.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  if (pointOnB) *pointOnB = output.pointB;
  return output.distance;
}

// About 1.2e-6: shapes that just touch count as overlapping in spite of rounding.
constexpr float kTouching = 10.0f * b2_epsilon;

// The first area replaces whatever the box held, so no neutral start value is needed.
void Grow(b2AABB* box, bool* first, b2Vec2 lo, b2Vec2 hi) {
  if (*first) {
    box->lowerBound = lo;
    box->upperBound = hi;
    *first = false;
  } else {
    box->lowerBound = b2Min(box->lowerBound, lo);
    box->upperBound = b2Max(box->upperBound, hi);
  }
}

bool SegmentsCross(b2Vec2 a, b2Vec2 b, b2Vec2 c, b2Vec2 d) {
  // Each segment must have the other's ends strictly on opposite sides. For (0,0)-(2,2) and
  // (0,2)-(2,0) the values are 4, -4, -4 and 4, a crossing. Ends that only touch, or segments on
  // one line, give a zero and do not count.
  float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
         ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

// Whether two edges of the closed ring that share no corner cross each other.
bool CrossesItself(const std::vector<b2Vec2>& ring) {
  size_t n = ring.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      // The first and the last edge meet at ring[0].
      if (i == 0 && j == n - 1) continue;
      if (SegmentsCross(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return true;
    }
  return false;
}

}  // namespace

// ---- Triangulation ----------------------------------------------------------------------------

std::vector<int> TriangulatePath(std::span<const Vector2> path, bool* clean) {
  *clean = true;
  // Holds indices into path, so the triangles refer to the points as they were passed in.
  // Neighbouring repeats are left out, and so is a last point that closes the path by repeating
  // the first: five points of a closed square leave four.
  std::vector<int> ring;
  for (int i = 0; i < static_cast<int>(path.size()); ++i) {
    if (!ring.empty() && path[ring.back()] == path[i]) continue;
    ring.push_back(i);
  }
  while (ring.size() > 1 && path[ring.back()] == path[ring.front()]) ring.pop_back();
  std::vector<int> triangles;
  if (ring.size() < 3) return triangles;

  auto at = [&path](int index) { return b2Vec2(path[index].x, path[index].y); };
  std::vector<b2Vec2> corners;
  for (int index : ring) corners.push_back(at(index));
  // Only reported; the triangulation goes on and yields a best effort.
  if (CrossesItself(corners)) *clean = false;
  float doubleArea = 0.0f;
  for (size_t i = 0; i < ring.size(); ++i) doubleArea += Cross(at(ring[i]), at(ring[(i + 1) % ring.size()]));
  // From here on the ring runs counter-clockwise, so a positive turn marks a convex corner.
  if (doubleArea < 0.0f) std::reverse(ring.begin(), ring.end());

  auto inside = [&](b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    // Points on an edge count as inside, so a corner that touches the candidate triangle keeps it
    // from being cut off.
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
  };
  // Ear clipping: each pass takes exactly one corner out, so the loop ends. The square 0 (0,0), 1
  // (1,0), 2 (1,1), 3 (0,1) loses corner 0 as triangle 3, 0, 1, since corner 2 lies outside it,
  // and leaves 1, 2, 3 for the end.
  while (ring.size() > 3) {
    size_t m = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < m && !clipped; ++i) {
      int ip = ring[(i + m - 1) % m], ic = ring[i], in = ring[(i + 1) % m];
      b2Vec2 a = at(ip), b = at(ic), c = at(in);
      float turn = Cross(b - a, c - b);
      if (turn == 0.0f) {
        // A point on a straight run (or a spike of no width) adds no area.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
        break;
      }
      // A reflex corner: its triangle would lie outside the path.
      if (turn < 0.0f) continue;
      bool ear = true;
      for (size_t j = 0; j < m && ear; ++j) {
        int other = ring[j];
        if (other == ip || other == ic || other == in) continue;
        b2Vec2 p = at(other);
        // A path may pass through the same place twice; a different index at the position of one
        // of the three corners does not block the ear.
        if (p == a || p == b || p == c) continue;
        if (inside(p, a, b, c)) ear = false;
      }
      if (!ear) continue;
      triangles.insert(triangles.end(), {ip, ic, in});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // A triangle cut off this way may run clockwise; BuildPolygon turns it round when it becomes a
    // piece.
    if (!clipped) {
      // No ear: the path crosses itself. Clip the first corner anyway so that the rest is covered.
      triangles.insert(triangles.end(), {ring[m - 1], ring[0], ring[1]});
      ring.erase(ring.begin());
    }
  }
  // The last three corners may lie on one line and then form no triangle.
  if (Cross(at(ring[1]) - at(ring[0]), at(ring[2]) - at(ring[1])) != 0.0f)
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  return triangles;
}

// ---- Building ---------------------------------------------------------------------------------

void ColliderGeometry2D::Begin(const Affine2D& toFrame) {
  // frame_ and box_ keep their old values here, so Place has to follow once the pieces are added
  // and before a query.
  toFrame_ = toFrame;
  pieces_.clear();
}

void ColliderGeometry2D::AddPiece(Piece piece) { pieces_.push_back(std::move(piece)); }

void ColliderGeometry2D::AddBox(Vector2 center, Vector2 size) {
  // A negative size gives the same box as its positive counterpart. The corners are mapped one by
  // one, so a skewing transform yields a parallelogram; with a zero side BuildPolygon refuses and
  // no piece is added.
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  b2Vec2 corners[4] = {
      toFrame_.Apply({center.x - hx, center.y - hy}), toFrame_.Apply({center.x + hx, center.y - hy}),
      toFrame_.Apply({center.x + hx, center.y + hy}), toFrame_.Apply({center.x - hx, center.y + hy})};
  b2PolygonShape polygon;
  if (BuildPolygon(corners, 4, &polygon)) AddPiece(polygon);
}

void ColliderGeometry2D::AddCircle(Vector2 center, float radius) {
  b2CircleShape circle;
  circle.m_p = toFrame_.Apply(center);
  // A circle cannot become an ellipse, so the larger axis scale applies: radius 0.5 under scales 2
  // and 3 becomes 1.5.
  float scale = std::max(ColumnLength(toFrame_.a, toFrame_.b), ColumnLength(toFrame_.c, toFrame_.d));
  circle.m_radius = std::fabs(radius) * scale;
  AddPiece(circle);
}

void ColliderGeometry2D::AddCapsule(Vector2 center, Vector2 size, bool vertical) {
  b2Vec2 c = toFrame_.Apply(center);
  b2Vec2 u(toFrame_.a, toFrame_.b), v(toFrame_.c, toFrame_.d);
  // Normalize returns the former length while it makes the axis a unit vector, so the size takes
  // on the scale and u and v keep only the direction.
  float width = std::fabs(size.x) * u.Normalize();
  float height = std::fabs(size.y) * v.Normalize();
  if (!vertical) {
    std::swap(u, v);
    std::swap(width, height);
  }
  // Now v runs along the capsule and `height` is its length; `width` is the diameter of its ends.
  float radius = width * 0.5f;
  // From the centre to the centre of each end circle. Size (0.5, 1), vertical and unscaled, gives
  // radius 0.25 and half 0.25.
  float half = height * 0.5f - radius;
  b2CircleShape end;
  end.m_radius = radius;
  if (half <= 0.0f) {
    end.m_p = c;
    AddPiece(end);
    return;
  }
  b2Vec2 corners[4] = {c - radius * u - half * v, c + radius * u - half * v, c + radius * u + half * v,
                       c - radius * u + half * v};
  b2PolygonShape body;
  // With zero width the body is refused and only the two end circles of radius 0 remain.
  if (BuildPolygon(corners, 4, &body)) AddPiece(body);
  end.m_p = c - half * v;
  AddPiece(end);
  end.m_p = c + half * v;
  AddPiece(end);
}

bool ColliderGeometry2D::AddConvex(std::span<const Vector2> points) {
  // The upper limit also protects the fixed array below. Every refusal returns before AddPiece, so
  // a false result leaves the pieces as they were.
  if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  b2Vec2 mapped[b2_maxPolygonVertices];
  for (size_t i = 0; i < points.size(); ++i) mapped[i] = toFrame_.Apply(points[i]);
  b2PolygonShape polygon;
  if (!BuildPolygon(mapped, static_cast<int>(points.size()), &polygon)) return false;
  AddPiece(polygon);
  return true;
}

void ColliderGeometry2D::AddTriangles(std::span<const Vector2> path, std::span<const int> triangles,
                                      Vector2 offset) {
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    b2Vec2 corners[3];
    // The offset belongs to local space, so it is added before the mapping. The indices must come
    // from this same path; they are not checked.
    for (int k = 0; k < 3; ++k) corners[k] = toFrame_.Apply(path[triangles[t + k]] + offset);
    b2PolygonShape polygon;
    if (BuildPolygon(corners, 3, &polygon)) AddPiece(polygon);
  }
}

void ColliderGeometry2D::AddSegments(std::span<const Vector2> points, Vector2 offset) {
  // An open chain: n points give n - 1 segments. Comparing i + 1 also copes with an empty span,
  // where size() - 1 would wrap.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    b2Vec2 a = toFrame_.Apply(points[i] + offset), b = toFrame_.Apply(points[i + 1] + offset);
    // Skips segments shorter than 1e-7, which have no usable direction.
    if ((b - a).LengthSquared() < 1e-14f) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(a, b);
    AddPiece(edge);
  }
}

const b2Shape& ColliderGeometry2D::ShapeOf(const Piece& piece) {
  // The reference points into the variant, so it holds only while pieces_ is unchanged.
  return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, piece);
}

// ---- Placement --------------------------------------------------------------------------------

void ColliderGeometry2D::Place(const b2Transform& frame) {
  frame_ = frame;
  bool first = true;
  for (const Piece& piece : pieces_) {
    if (const auto* polygon = std::get_if<b2PolygonShape>(&piece)) {
      // Takes the bare corners without the polygon's skin radius, so the box matches what the
      // queries measure.
      for (int i = 0; i < polygon->m_count; ++i) {
        b2Vec2 p = b2Mul(frame, polygon->m_vertices[i]);
        Grow(&box_, &first, p, p);
      }
    } else if (const auto* circle = std::get_if<b2CircleShape>(&piece)) {
      b2Vec2 p = b2Mul(frame, circle->m_p), r(circle->m_radius, circle->m_radius);
      Grow(&box_, &first, p - r, p + r);
    } else if (const auto* edge = std::get_if<b2EdgeShape>(&piece)) {
      b2Vec2 a = b2Mul(frame, edge->m_vertex1), b = b2Mul(frame, edge->m_vertex2);
      Grow(&box_, &first, b2Min(a, b), b2Max(a, b));
    }
  }
  // Without pieces a zero box replaces the one from an earlier shape.
  if (first) box_ = b2AABB{};
}

bool ColliderGeometry2D::WorldBox(b2AABB* box) const {
  if (pieces_.empty()) return false;
  *box = box_;
  return true;
}

// ---- Tests ------------------------------------------------------------------------------------

bool ColliderGeometry2D::ContainsPoint(b2Vec2 point) const {
  // The cheap box test comes first, its edges included.
  if (pieces_.empty() || point.x < box_.lowerBound.x || point.y < box_.lowerBound.y ||
      point.x > box_.upperBound.x || point.y > box_.upperBound.y)
    return false;
  // Box2D's TestPoint is false for an edge shape, so a collider made of segments contains no
  // point, not even one on the line.
  for (const Piece& piece : pieces_)
    if (ShapeOf(piece).TestPoint(frame_, point)) return true;
  return false;
}

bool ColliderGeometry2D::Overlaps(const ColliderGeometry2D& other) const {
  if (pieces_.empty() || other.pieces_.empty() || !b2TestOverlap(box_, other.box_)) return false;
  // Compares each piece with each of the other's; the first pair that touches decides.
  for (const Piece& mine : pieces_)
    for (const Piece& theirs : other.pieces_)
      if (Distance(ShapeOf(mine), frame_, ShapeOf(theirs), other.frame_) < kTouching) return true;
  return false;
}

bool ColliderGeometry2D::OverlapsShape(const b2Shape& shape, const b2Transform& xf) const {
  if (pieces_.empty()) return false;
  b2AABB box;
  // For a polygon this box includes the skin radius and is slightly too large. That only lets more
  // through to the distance test, which measures the bare shape.
  shape.ComputeAABB(&box, xf, 0);
  if (!b2TestOverlap(box_, box)) return false;
  for (const Piece& mine : pieces_)
    if (Distance(ShapeOf(mine), frame_, shape, xf) < kTouching) return true;
  return false;
}

bool ColliderGeometry2D::RayCast(b2Vec2 origin, b2Vec2 dir, float maxDistance, float* distance,
                                 b2Vec2* normal) const {
  if (pieces_.empty()) return false;
  // A ray's end point is kept just past the shape, so that an unlimited ray stays finite and precise.
  b2Vec2 center = 0.5f * (box_.lowerBound + box_.upperBound);
  // The way to the box centre, plus half the diagonal, plus 1. From 10 away, a 2 by 2 box gives
  // about 10 + 1.41 + 1 = 12.41, which then replaces an infinite maxDistance.
  float reach = (origin - center).Length() + (box_.upperBound - box_.lowerBound).Length() * 0.5f + 1.0f;
  float length = std::min(maxDistance, reach);
  // A zero, negative or NaN length hits nothing.
  if (!(length > 0.0f)) return false;
  b2RayCastInput input;
  input.p1 = origin;
  // dir must have unit length, or the distance returned below is not in world units.
  input.p2 = origin + length * dir;
  input.maxFraction = 1.0f;
  bool hit = false;
  float best = std::numeric_limits<float>::infinity();
  for (const Piece& piece : pieces_) {
    b2RayCastOutput output;
    // Keeps the nearest hit; on a tie the earlier piece wins. Box2D reports no hit on a polygon or
    // circle the ray starts inside.
    if (ShapeOf(piece).RayCast(&output, input, frame_, 0) && output.fraction < best) {
      best = output.fraction;
      *normal = output.normal;
      hit = true;
    }
  }
  // The fraction refers to the shortened ray, so it is scaled by length and not by maxDistance. On
  // a miss, distance and normal stay untouched.
  if (hit) *distance = best * length;
  return hit;
}

b2Vec2 ColliderGeometry2D::ClosestPoint(b2Vec2 point) const {
  if (pieces_.empty() || ContainsPoint(point)) return point;
  // A circle of radius 0 stands in for the point, so the shape distance can be reused.
  b2CircleShape probe;
  probe.m_p = point;
  probe.m_radius = 0.0f;
  b2Transform identity;
  identity.SetIdentity();
  float best = std::numeric_limits<float>::infinity();
  b2Vec2 closest = point;
  for (const Piece& piece : pieces_) {
    b2Vec2 onPiece;
    // The probe goes in as shape A, so the point handed back as the one on B lies on the piece.
    float d = Distance(probe, identity, ShapeOf(piece), frame_, &onPiece);
    if (d < best) {
      best = d;
      closest = onPiece;
    }
  }
  return closest;
}

}  // namespace engine::detail
