/*
 * Measures a signed angle about z between two vectors and tests it against a range of degrees.
 * ValidJointAngle replaces a vector outside the range with the limit direction its caller
 * supplies.
 */
#include "effects/ragdoll/bone_joint_math.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

float SignedJointAngle(const Vector3& reference, const Vector3& current) {
  const double s = std::sqrt(static_cast<double>(current.SqrMagnitude()) * reference.SqrMagnitude());
  float unsignedAngle = 0.0f;
  if (s >= 1e-15) {
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const double cosine = std::clamp(static_cast<double>(Vector3::Dot(current, reference)) / s, -1.0, 1.0);
    unsignedAngle = static_cast<float>(std::acos(cosine)) * 57.29578f;
  }
  const Vector3 c = Vector3::Cross(reference, current);
  const float length = c.Magnitude();
  // For vectors in the xy plane this is 1 or -1: from (1, 0) to (0, 1) the angle is +90, and the
  // other way -90.
  const float sign = length > 1e-5f ? c.z / length : 0.0f;
  return unsignedAngle * sign;
}

std::pair<bool, Vector3> ValidJointAngle(bool useLimits, const JointAngleLimits& limits, const Vector3& reference,
                                         const Vector3& maxDirection, const Vector3& minDirection,
                                         const Vector3& current) {
  if (!useLimits) return {true, current};
  const float angle = SignedJointAngle(reference, current);
  // Both limits are inclusive: with a max of 45, an angle of exactly 45 passes.
  if (limits.max < angle) return {false, maxDirection};
  if (angle < limits.min) return {false, minDirection};
  return {true, current};
}
