#pragma once
// The angle test shared by the bone joints: the signed angle about z from a reference direction
// to a vector, and whether it lies within a range of degrees.

#include <utility>

#include "engine/math/vector3.h"
#include "engine/physics2d/hinge_joint2d.h"

// An angle range in degrees: the hinge's own record.
using JointAngleLimits = engine::JointAngleLimits2D;

// The signed angle in degrees from `reference` to `current` about z. Zero-length vectors and
// vectors (anti)parallel to the reference read 0: no turning side can be told.
float SignedJointAngle(const engine::Vector3& reference, const engine::Vector3& current);

// (true, current) when `current` lies within `limits` of `reference` (or limits are off); else
// (false, the limit direction passed: `maxDirection` above, `minDirection` below).
std::pair<bool, engine::Vector3> ValidJointAngle(bool useLimits, const JointAngleLimits& limits,
                                                 const engine::Vector3& reference, const engine::Vector3& maxDirection,
                                                 const engine::Vector3& minDirection, const engine::Vector3& current);
