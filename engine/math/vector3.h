/*
 * Does the arithmetic of vectors in space, with the same layering as the 2D type: Magnitude on
 * SqrMagnitude, then Normalized, Distance and MoveTowards on Magnitude. Operations return new
 * vectors, apart from Normalize and the compound operators. Cross, Project and Forward and Back
 * belong to space alone. It also completes the link between the two types, holding the conversion
 * from a plane vector and the body of the one back.
 */
#pragma once
// A 3D vector (positions, directions and scales).

#include "engine/math/vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Left implicit, so a plane vector can be passed wherever a Vector3 is expected; it lands on z
  // 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  // With these axes, Cross(Right(), Up()) gives (0, 0, 1), which is Forward; swapping the two
  // gives Back.
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // The unit vector in this direction, or zero for a vector too short to have one.
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The result is perpendicular to both inputs, and zero when they are parallel. The order
  // matters: exchanging a and b flips the sign.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    // Clamping t keeps the result between a and b, where LerpUnclamped alone would go beyond them.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.Magnitude();
    // Covers arrival and overshoot, so a step never passes the target. The zero test guards the
    // division below when maxDelta is negative and the points are the same.
    if (m <= maxDelta || m == 0.0f) return target;
    // From the origin to (0, 0, 10) with maxDelta 3, m is 10 and the result is (0, 0, 3).
    return current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = v.SqrMagnitude();
    // A zero vector leaves here too, so the root below is never zero.
    if (sq <= maxLength * maxLength) return v;
    return v / std::sqrt(sq) * maxLength;
  }
  static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sq = onNormal.SqrMagnitude();
    // An onNormal with next to no length has no direction to project on, and sq is the divisor
    // below.
    if (sq < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
    // 0) has dot 6 and sq 4, so the factor is 1.5 and the result (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
  }
  // The unsigned angle in degrees between two directions.
  static float Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // A zero vector on either side makes the product zero; the angle is then given as 0 instead of
    // dividing by it.
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }

  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
  Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  // Equal when closer than the engine's vector tolerance (squared distance below 9.9999994e-11).
  bool operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
  bool operator!=(const Vector3& o) const { return !(*this == o); }

  // Passes the fields themselves, in the order x, y, z, so a visitor that takes references can
  // also write them.
  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
  }
};

inline Vector3 operator*(float s, const Vector3& v) { return v * s; }
// Placed here because it reads Vector3's fields, which needs the complete type; inline allows the
// header to be included in several source files.
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

}  // namespace engine
