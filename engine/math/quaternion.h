#pragma once
// A rotation as a unit quaternion. Euler angles are in degrees and apply z first, then x, then y;
// the game's plane is x/y, so its turns are rotations about z.

#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Rotation about z only: the usual rotation of a 2D object.
  static Quaternion EulerZ(float degrees) { return Euler(0.0f, 0.0f, degrees); }
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Normalize(const Quaternion& q);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  // The shortest rotation taking direction `from` to direction `to` (half a turn about z for
  // opposite ones); identity when either is zero.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // The rotation that points the x axis along `direction` (identity for a zero one).
  static Quaternion XAxisAlong(const Vector3& direction) { return FromToRotation(Vector3::Right(), direction); }
  // `current` turned toward `target` by at most `maxRadians`, keeping the length of `current`;
  // along `target` once the angle left is smaller. Opposite vectors turn about z.
  static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians);

  // Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees) { *this = Euler(degrees); }
  Quaternion Normalized() const { return Normalize(*this); }

  Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Rotates the point.
  Vector3 operator*(const Vector3& v) const;
  // The same rotation (q and -q included) up to the engine's tolerance.
  bool operator==(const Quaternion& o) const {
    return Dot(*this, o) > 0.999999f || Dot(*this, o) < -0.999999f;
  }
  bool operator!=(const Quaternion& o) const { return !(*this == o); }

  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }
};

namespace math_detail {

inline float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

}  // namespace math_detail

inline Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
  float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
  float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
  Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
  return qy * qx * qz;
}

inline Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.Normalized();
  if (n == Vector3::Zero()) return Identity();
  float h = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

inline float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

inline Quaternion Quaternion::Normalize(const Quaternion& q) {
  float m = std::sqrt(Dot(q, q));
  if (m < Mathf::Epsilon) return Identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

inline Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Normalize({a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                    a.w + (b.w * sign - a.w) * t});
}

inline Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float cosTheta = Dot(a, b);
  Quaternion end = b;
  if (cosTheta < 0.0f) {
    cosTheta = -cosTheta;
    end = {-b.x, -b.y, -b.z, -b.w};
  }
  if (cosTheta > 0.9995f) return Lerp(a, end, t);
  float theta = std::acos(cosTheta);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return Normalize(
      {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

inline Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return Slerp(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

inline Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (lengths < 1e-15f) return Identity();
  const float cosine = Vector3::Dot(from, to) / lengths;
  if (cosine < -0.999999f) {
    Vector3 axis = Vector3::Cross(from, Vector3::Forward());
    if (axis.SqrMagnitude() < 1e-12f) axis = Vector3::Cross(from, Vector3::Up());
    return AngleAxis(180.0f, axis.Normalized());
  }
  const Vector3 axis = Vector3::Cross(from, to) / lengths;
  return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

inline Vector3 Quaternion::RotateTowards(const Vector3& current, const Vector3& target, float maxRadians) {
  const float length = current.Magnitude();
  if (length < 1e-15f || target.SqrMagnitude() < 1e-30f) return current;
  const float angle = Vector3::Angle(current, target) * Mathf::Deg2Rad;
  if (angle <= maxRadians) return target.Normalized() * length;
  Vector3 axis = Vector3::Cross(current, target);
  axis = axis.SqrMagnitude() < 1e-12f ? Vector3::Forward() : axis.Normalized();
  return AngleAxis(maxRadians * Mathf::Rad2Deg, axis) * current;
}

inline Vector3 Quaternion::EulerAngles() const {
  // Rows of the rotation matrix R = Ry * Rx * Rz that the angles come from.
  float m02 = 2.0f * (x * z + w * y);
  float m10 = 2.0f * (x * y + w * z);
  float m11 = 1.0f - 2.0f * (x * x + z * z);
  float m12 = 2.0f * (y * z - w * x);
  float m22 = 1.0f - 2.0f * (x * x + y * y);
  float m00 = 1.0f - 2.0f * (y * y + z * z);
  float m20 = 2.0f * (x * z - w * y);
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey;
  float ez;
  if (Mathf::Abs(sx) < 0.9999995f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: only the sum of y and z is defined; z takes none of it.
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  return {math_detail::NormalizeDegrees(ex * Mathf::Rad2Deg),
          math_detail::NormalizeDegrees(ey * Mathf::Rad2Deg),
          math_detail::NormalizeDegrees(ez * Mathf::Rad2Deg)};
}

inline Vector3 Quaternion::operator*(const Vector3& v) const {
  // v + 2w(q x v) + 2 q x (q x v)
  Vector3 q(x, y, z);
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

}  // namespace engine
