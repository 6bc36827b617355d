#pragma once
// A 3D body moved by the physics: it takes the shape of the collider on its object and, when
// dynamic, falls under gravity, collides with static colliders and other bodies, and is written
// back to its object after each fixed step; when kinematic it follows its object each step and
// pushes dynamic bodies aside. A collider under a body is no static collider of its own. Moving the
// object by hand moves the body there and keeps its velocity. A shape that changes (a sphere's
// radius) is taken at the next step.
//
//   ball->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
//   ball->AddComponent<engine::Rigidbody>();

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/physic_material.h"

class btRigidBody;
class btCollisionShape;
struct btDefaultMotionState;

namespace engine {

class Collider;

class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  // The object keeps its rotation: the body turns, the picture does not.
  bool freezeRotation = false;

  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Whether the body is in the physics world now.
  bool simulated() const { return inWorld_; }

  void OnEnable() override;
  void OnDisable() override;

  // The physics step's two halves (Physics::Simulate calls them).
  void BeforeStep();
  void AfterStep();

  template <class V>
  void VisitFields(V& v) {
    v("mass", mass);
    v("isKinematic", isKinematic);
    v("useGravity", useGravity);
    v("freezeRotation", freezeRotation);
  }

 private:
  Collider* ShapeSource() const;
  void TakeShape(Collider* collider);

  std::unique_ptr<btRigidBody> body_;
  btCollisionShape* shape_ = nullptr;
  bool inWorld_ = false;
  bool kinematicInWorld_ = false;
  Vector3 written_;
  bool hasWritten_ = false;
};

}  // namespace engine
