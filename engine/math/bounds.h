/*
 * Describes a box by its middle point and half its size, and answers containment, overlap and
 * nearest-point queries on it. Full sizes are halved on the way in and doubled on the way out. The
 * queries rebuild the two corners from the stored pair, and growing to take in a point goes back
 * through SetMinMax.
 */
#pragma once
// An axis-aligned box given by its centre and half-size (extents).

#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  Vector3 Size() const { return extents * 2.0f; }
  void SetSize(const Vector3& s) { extents = s * 0.5f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  void SetMinMax(const Vector3& lo, const Vector3& hi) {
    // The extents must be set first, since the centre is derived from them: on one axis, lo -1 and
    // hi 3 give extents 2 and centre 1.
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
  }

  // Faces belong to the box, so a point exactly on one is contained; Intersects likewise accepts
  // boxes that only touch.
  bool Contains(const Vector3& p) const {
    Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
  }
  // Grows the box to take in the point.
  void Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
  // Two opposite corners are enough, because they hold the extremes on all three axes.
  void Encapsulate(const Bounds& b) {
    Encapsulate(b.center - b.extents);
    Encapsulate(b.center + b.extents);
  }
  // Grows the size by `amount` on every axis.
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  // A point inside comes back unchanged, as only coordinates beyond a face are clamped.
  Vector3 ClosestPoint(const Vector3& p) const {
    Vector3 lo = Min(), hi = Max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
  }

  bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
  bool operator!=(const Bounds& o) const { return !(*this == o); }

  template <class V>
  void VisitFields(V& v) {
    v("center", center);
    v("extents", extents);
  }
};

}  // namespace engine
