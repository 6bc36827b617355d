/*
 * Builds, combines, inverts and applies 4x4 transforms. Code that works by index goes through Get
 * and Set, which map a row and column onto the named members by way of kCells; the vector products
 * name the members directly. TRS is the common builder behind Translate, Rotate and Scale. Because
 * points are columns, the right-hand matrix of a product acts on a point first.
 */
#pragma once
// A 4x4 matrix of floats, stored by column; mRC is row R, column C. Points are column vectors.

#include "engine/math/quaternion.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
  // A default matrix is all zeros, not the identity, and both Zero and the builders below rely on
  // that.
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  // The cells in storage order. The members are not an array, so no cell is reached from another
  // by pointer arithmetic.
  static constexpr float Matrix4x4::*kCells[16] = {
      &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
      &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
      &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
      &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

  static Matrix4x4 Identity();
  static Matrix4x4 Zero() { return {}; }
  // Translation, then rotation, then scale applied to a point: T * R * S.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& v) { return TRS(v, Quaternion::Identity(), Vector3::One()); }
  static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::Zero(), q, Vector3::One()); }
  static Matrix4x4 Scale(const Vector3& v) { return TRS(Vector3::Zero(), Quaternion::Identity(), v); }

  // Row and column must each be in 0..3, as nothing checks them. Row 2, column 3 gives index 3 * 4
  // + 2 = 14, which is m23.
  float Get(int row, int column) const { return this->*kCells[column * 4 + row]; }
  void Set(int row, int column, float value) { this->*kCells[column * 4 + row] = value; }
  Vector4 GetColumn(int c) const { return {Get(0, c), Get(1, c), Get(2, c), Get(3, c)}; }
  Vector4 GetRow(int r) const { return {Get(r, 0), Get(r, 1), Get(r, 2), Get(r, 3)}; }

  float Determinant() const;
  // The inverse; zero when the matrix is singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  // The comparison is exact, so a product that is the identity only up to rounding does not pass.
  bool IsIdentity() const { return *this == Identity(); }

  // Full projective transform of a point (divides by w).
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Affine transform of a point (ignores the projective row).
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  // Transform of a direction (no translation).
  Vector3 MultiplyVector(const Vector3& v) const;

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(const Vector4& v) const;
  bool operator==(const Matrix4x4& o) const;
  bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

  // The visitor gets the cells row by row under names of the form eRC, whereas storage runs by
  // column. The names act as keys for whatever the visitor reads or writes, so renaming one
  // changes that format.
  template <class V>
  void VisitFields(V& v) {
    v("e00", m00);
    v("e01", m01);
    v("e02", m02);
    v("e03", m03);
    v("e10", m10);
    v("e11", m11);
    v("e12", m12);
    v("e13", m13);
    v("e20", m20);
    v("e21", m21);
    v("e22", m22);
    v("e23", m23);
    v("e30", m30);
    v("e31", m31);
    v("e32", m32);
    v("e33", m33);
  }
};

inline Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 m;
  m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
  return m;
}

// The rotation terms assume that q has unit length; other lengths distort the result. Scaling acts
// first on a point, so each scale component multiplies one whole column of the rotation. The
// bottom row stays 0, 0, 0, 1, which is what lets MultiplyPoint3x4 skip it.
inline Matrix4x4 Matrix4x4::TRS(const Vector3& p, const Quaternion& q, const Vector3& s) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 m;
  m.m00 = (1.0f - 2.0f * (yy + zz)) * s.x;
  m.m10 = (2.0f * (xy + wz)) * s.x;
  m.m20 = (2.0f * (xz - wy)) * s.x;
  m.m01 = (2.0f * (xy - wz)) * s.y;
  m.m11 = (1.0f - 2.0f * (xx + zz)) * s.y;
  m.m21 = (2.0f * (yz + wx)) * s.y;
  m.m02 = (2.0f * (xz + wy)) * s.z;
  m.m12 = (2.0f * (yz - wx)) * s.z;
  m.m22 = (1.0f - 2.0f * (xx + yy)) * s.z;
  m.m03 = p.x;
  m.m13 = p.y;
  m.m23 = p.z;
  m.m33 = 1.0f;
  return m;
}

inline Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      // Row of the left matrix times column of the right one, so (A * B) * v equals A * (B * v) up
      // to rounding.
      for (int k = 0; k < 4; ++k) sum += Get(row, k) * o.Get(k, col);
      r.Set(row, col, sum);
    }
  }
  return r;
}

inline Vector4 Matrix4x4::operator*(const Vector4& v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z + m03 * v.w, m10 * v.x + m11 * v.y + m12 * v.z + m13 * v.w,
          m20 * v.x + m21 * v.y + m22 * v.z + m23 * v.w, m30 * v.x + m31 * v.y + m32 * v.z + m33 * v.w};
}

// Exact, cell by cell, without the tolerance that the vectors use; a NaN in any cell makes the
// matrices unequal.
inline bool Matrix4x4::operator==(const Matrix4x4& o) const {
  for (int i = 0; i < 16; ++i)
    if (this->*kCells[i] != o.*kCells[i]) return false;
  return true;
}

inline Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  // Setting w to 1 makes the translation column count. When the resulting w is 0 the point has no
  // finite image, and the zero factor turns it into the origin instead of dividing by zero.
  Vector4 r = *this * Vector4(p, 1.0f);
  float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
  return {r.x * w, r.y * w, r.z * w};
}

inline Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the fourth column, so moving the transform has no effect here. Scale still applies,
// so the length may change.
inline Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

inline Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r.Set(col, row, Get(row, col));
  return r;
}

inline float Matrix4x4::Determinant() const {
  float a[16];
  // The local copy runs row by row (index row * 4 + column), the opposite of the storage order,
  // and the index arithmetic in minor3 depends on that.
  for (int i = 0; i < 16; ++i) a[i] = Get(i / 4, i % 4);
  auto minor3 = [&](int r0, int r1, int r2, int c0, int c1, int c2) {
    return a[r0 * 4 + c0] * (a[r1 * 4 + c1] * a[r2 * 4 + c2] - a[r1 * 4 + c2] * a[r2 * 4 + c1]) -
           a[r0 * 4 + c1] * (a[r1 * 4 + c0] * a[r2 * 4 + c2] - a[r1 * 4 + c2] * a[r2 * 4 + c0]) +
           a[r0 * 4 + c2] * (a[r1 * 4 + c0] * a[r2 * 4 + c1] - a[r1 * 4 + c1] * a[r2 * 4 + c0]);
  };
  // Expansion along the first row: each cell times the determinant of the 3x3 block left without
  // its row and column, with signs alternating from plus.
  return a[0] * minor3(1, 2, 3, 1, 2, 3) - a[1] * minor3(1, 2, 3, 0, 2, 3) + a[2] * minor3(1, 2, 3, 0, 1, 3) -
         a[3] * minor3(1, 2, 3, 0, 1, 2);
}

inline Matrix4x4 Matrix4x4::Inverse() const {
  // Gauss-Jordan elimination with partial pivoting on [M | I].
  double a[4][8];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = Get(r, c);
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  }
  // Each pass turns one column of the left half into that of the identity. The same row operations
  // act on the right half, which holds the inverse once all four passes are done.
  for (int col = 0; col < 4; ++col) {
    // Only rows from col down are candidates, since those above already hold finished pivots.
    // Taking the largest entry keeps the division from magnifying rounding errors.
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // No usable pivot means the columns are dependent. The limit is absolute, so a uniform scale
    // of 1e-13 also counts as singular.
    if (std::fabs(a[pivot][col]) < 1e-12) return Zero();
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    double inv = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= inv;
    for (int r = 0; r < 4; ++r) {
      // The pivot row must be skipped, or it would be subtracted from itself and become zero.
      if (r == col || a[r][col] == 0.0) continue;
      // The factor is copied first because the loop below overwrites a[r][col] while later columns
      // still need it.
      double f = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  Matrix4x4 result;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) result.Set(r, c, static_cast<float>(a[r][c + 4]));
  return result;
}

}  // namespace engine
