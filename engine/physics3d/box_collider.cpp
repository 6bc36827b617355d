#include "engine/physics3d/box_collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) {
  // Bullet's boxes keep a margin inside their extents; none is wanted for ray casts.
  auto shape = std::make_unique<btBoxShape>(btVector3(std::abs(size_.x * scale.x) * 0.5f,
                                                      std::abs(size_.y * scale.y) * 0.5f,
                                                      std::abs(size_.z * scale.z) * 0.5f));
  shape->setMargin(0);
  return shape;
}

}  // namespace engine
