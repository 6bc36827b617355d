#pragma once
// A hinge between the Rigidbody2D on its object and a connected body (or a fixed point of the
// world when none is set): the two turn freely about a shared anchor, within angle limits when
// asked, and a motor may drive the turn. Angles are in degrees: the joint angle is how far the
// object's body has turned counter-clockwise from the connected body since the joint was made.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

namespace detail {
class PhysicsWorld2D;
struct JointState2D;
}  // namespace detail

struct JointAngleLimits2D {
  float min = 0.0f;
  float max = 359.0f;

  template <class V>
  void VisitFields(V& v) {
    v("min", min);
    v("max", max);
  }
};

struct JointMotor2D {
  float motorSpeed = 0.0f;  // degrees per second
  float maxMotorTorque = 10000.0f;

  template <class V>
  void VisitFields(V& v) {
    v("motorSpeed", motorSpeed);
    v("maxMotorTorque", maxMotorTorque);
  }
};

class HingeJoint2D : public Behaviour {
 public:
  HingeJoint2D();
  ~HingeJoint2D() override;

  // None: the hinge holds the object at a fixed point of the world. A connected body that was
  // set and has since been destroyed holds nothing.
  Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // The hinge point in the object's local space.
  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 anchor);
  // The hinge point in the connected body's local space (a world point without one). With
  // autoConfigureConnectedAnchor it is worked out when the hinge is made, from the anchor.
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D limits);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  // Whether the two bodies' colliders still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);

  Rigidbody2D* attachedRigidbody() const;
  // 0 until the hinge is made, at the first fixed step with both bodies in the simulation.
  float jointAngle() const;
  float jointSpeed() const;
  // The object's body angle less the connected body's when the hinge was made.
  float referenceAngle() const;

  // A hinge needs a Rigidbody2D on its object; one is added when there is none.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void VisitFields(V& v) {
    v("connectedBody", connectedBody_);
    v("anchor", anchor_);
    v("connectedAnchor", connectedAnchor_);
    v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
    v("useLimits", useLimits_);
    v("limits", limits_);
    v("useMotor", useMotor_);
    v("motor", motor_);
    v("enableCollision", enableCollision_);
  }

 private:
  friend class detail::PhysicsWorld2D;
  // Makes the hinge again with the current settings at the next step.
  void Remake();
  void ApplyLimitsAndMotor();

  std::unique_ptr<detail::JointState2D> state_;
  Ref<Rigidbody2D> connectedBody_;
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConfigureConnectedAnchor_ = true;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool enableCollision_ = false;
};

}  // namespace engine
