/*
 * Builds the Bullet sphere from absolute values, so mirrored objects work: radius 0.5 under scale
 * (1, -3, 2) gives 1.5.
 */
#include "engine/physics3d/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) {
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return std::make_unique<btSphereShape>(std::abs(radius_) * largest);
}

}  // namespace engine
