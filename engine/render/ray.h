#pragma once
// A half-line from an origin along a unit direction, as cameras cast through screen points.

#include "engine/math/vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;

  Ray() = default;
  // The direction is normalised.
  Ray(const Vector3& origin_, const Vector3& direction_)
      : origin(origin_), direction(direction_.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
