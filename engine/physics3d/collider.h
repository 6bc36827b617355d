#pragma once
// A static 3D collider of a scene object: its shape sits on the object's transform (position,
// rotation and scale) and is found by ray casts on the object's layer while the collider is enabled
// and its object active; bodies of the physics collide with it. On an object with a Rigidbody the
// collider only lends the body its shape. Box, sphere and mesh colliders derive from it.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/physic_material.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;

  void OnEnable() override;
  void OnDisable() override;

  // Brings the shape to the object's transform and scale as they are now (the queries call it).
  void Sync();
  btCollisionObject* Body() const { return body_.get(); }
  // The shape as of the last Sync; none before it.
  btCollisionShape* Shape() const { return shape_.get(); }
  // The shape's centre in world space as of the last Sync.
  Vector3 WorldCenter() const;

  // The bounciness and friction of the collider; none: 0 and the default friction.
  Ref<PhysicMaterial> sharedMaterial;

 protected:
  // The shape at scale 1 and its centre in the object's space; none when there is no shape.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) = 0;
  virtual Vector3 Center() const = 0;
  // The shape is made again at the next query (a size or mesh changed).
  void Invalidate() { dirty_ = true; }

 private:
  std::unique_ptr<btCollisionObject> body_;
  std::unique_ptr<btCollisionShape> shape_;
  Vector3 shapeScale_;
  bool dirty_ = true;
  bool inWorld_ = false;
};

}  // namespace engine
