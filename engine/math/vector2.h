/*
 * Does the arithmetic of vectors in the plane, passing them by value and handing back new ones;
 * only Normalize and the compound operators change a vector in place. Lengths build up in layers:
 * Magnitude is the root of SqrMagnitude, and Normalized, Distance and MoveTowards rest on
 * Magnitude. The compound operators go through the plain ones, so a change to those reaches both.
 * Equality is approximate.
 */
#pragma once
// A 2D vector (positions, directions and sizes in the plane).

#include "engine/math/mathf.h"

namespace engine {

// Only declared here, because the header that defines it includes this one; a full include would
// be circular.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Drops z, so it has to be asked for by name. The body stands after Vector3's definition, and
  // code that uses this conversion must include that header.
  explicit Vector2(const Vector3& v);

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // The unit vector in this direction, or zero for a vector too short to have one.
  Vector2 Normalized() const {
    // (3, 4) has length 5 and gives (0.6, 0.8). The cutoff keeps a tiny length from being used as
    // a divisor.
    float m = Magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // A t outside 0 to 1 runs past the ends: from x 2 to x 6, a t of 1.5 gives 8.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d(target.x - current.x, target.y - current.y);
    float m = d.Magnitude();
    // Returning the target itself lets repeated steps land on it exactly. The zero test matters
    // when maxDelta is negative and both points coincide: the first test fails and the division
    // would be by zero.
    if (m <= maxDelta || m == 0.0f) return target;
    return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.SqrMagnitude();
    // Compares squares, so the root is taken only for a vector that must shrink. Past this test sq
    // is above zero and the division is defined: (6, 8) limited to 5 becomes (3, 4).
    if (sq <= maxLength * maxLength) return v;
    float m = std::sqrt(sq);
    return {v.x / m * maxLength, v.y / m * maxLength};
  }
  // The unsigned angle in degrees between two directions.
  static float Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN, hence the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // The angle in degrees from `from` to `to`, positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the z of the cross product: (1, 0) to (0, 1) gives 1, so the angle is
    // +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }

  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  Vector2& operator/=(float s) { return *this = *this / s; }
  // Equal when closer than the engine's vector tolerance.
  bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
  // The tolerance is a distance of about 0.00001. Such equality does not chain: a may equal b and
  // b equal c while a differs from c.
  bool operator!=(Vector2 o) const { return !(*this == o); }

  // Hands the visitor each field's name with the field itself, not a copy, so one visitor can read
  // values and another can fill them in.
  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
  }
};

inline Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
