/*
 * Does the arithmetic of four-component vectors, treating w as a plain fourth number throughout.
 * Length, dot product, interpolation and equality all count w, and nothing divides by it.
 * Magnitude rests on SqrMagnitude, and Normalized on Magnitude and the division operator.
 */
#pragma once
// A 4D vector (homogeneous points, packed parameters).

#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
  // Converts implicitly with w 0, which in homogeneous coordinates is a direction; a point needs w
  // 1 passed explicitly.
  constexpr Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Cuts w off without dividing by it, so a projected point must be divided by w beforehand.
  Vector3 XYZ() const { return {x, y, z}; }
  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector4 Normalized() const {
    float m = Magnitude();
    // Too short a vector gives zero, which avoids dividing by a length near 0.
    return m > 1e-5f ? *this / m : Zero();
  }

  static float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    // Holds the result between a and b; this type has no unclamped form.
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }

  Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  Vector4 operator-() const { return {-x, -y, -z, -w}; }
  Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  // Two vectors that differ only in w are unequal once w differs by more than about 0.00001.
  bool operator==(const Vector4& o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
  bool operator!=(const Vector4& o) const { return !(*this == o); }

  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }
};

inline Vector4 operator*(float s, const Vector4& v) { return v * s; }

}  // namespace engine
