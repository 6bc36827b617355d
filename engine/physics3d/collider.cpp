#include "engine/physics3d/collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

Collider::Collider() : body_(std::make_unique<btCollisionObject>()) {
  body_->setUserPointer(this);
  body_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
}

Collider::~Collider() {
  // Also when the engine drops its objects without their hooks.
  Physics::Remove(this);
}

void Collider::OnEnable() {
  Sync();
  if (!body_->getCollisionShape()) return;
  // A body's collider moves with the body: it is no static obstacle of its own.
  if (gameObject()->GetComponent<Rigidbody>() != nullptr) return;
  Physics::Add(this);
}

void Collider::OnDisable() { Physics::Remove(this); }

void Collider::Sync() {
  Transform* transform = gameObject()->transform();
  const Vector3 scale = transform->LossyScale();
  if (dirty_ || !(scale == shapeScale_)) {
    std::unique_ptr<btCollisionShape> shape = MakeShape(scale);
    // The old shape goes only after the body holds the new one.
    body_->setCollisionShape(shape.get());
    shape_ = std::move(shape);
    shapeScale_ = scale;
    dirty_ = false;
  }
  const Vector3 position = transform->TransformPoint(Center());
  const Quaternion rotation = transform->Rotation();
  body_->setWorldTransform(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                       btVector3(position.x, position.y, position.z)));
  const PhysicMaterial* material = sharedMaterial.Get();
  body_->setRestitution(material ? material->bounciness : 0.0f);
  body_->setFriction(material ? material->dynamicFriction : PhysicMaterial::kDefaultFriction);
}

Vector3 Collider::WorldCenter() const {
  const btVector3& at = body_->getWorldTransform().getOrigin();
  return {at.x(), at.y(), at.z()};
}

}  // namespace engine
