/*
 * Holds the settings of a hinge and carries them to the Box2D revolute joint kept in state_, which
 * may be absent at any time. A change of body, anchor or collision drops the joint so that it is
 * made again, while limits and motor are written straight into the live one. Enabling registers
 * the hinge with the physics world; disabling and destruction both take it out. Angles are degrees
 * here and radians in Box2D, converted at each crossing.
 */
#include "engine/physics2d/hinge_joint2d.h"

#include <algorithm>

#include "engine/physics2d/physics_world2d.h"

namespace engine {

using detail::PhysicsWorld2D;

HingeJoint2D::HingeJoint2D() : state_(std::make_unique<detail::JointState2D>()) {}

HingeJoint2D::~HingeJoint2D() { PhysicsWorld2D::Get().Remove(this); }

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = body;
  Remake();
}

void HingeJoint2D::SetAnchor(Vector2 anchor) {
  anchor_ = anchor;
  Remake();
}

void HingeJoint2D::SetConnectedAnchor(Vector2 anchor) {
  connectedAnchor_ = anchor;
  Remake();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool on) {
  autoConfigureConnectedAnchor_ = on;
  Remake();
}

void HingeJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  ApplyLimitsAndMotor();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  limits_ = limits;
  ApplyLimitsAndMotor();
}

void HingeJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  ApplyLimitsAndMotor();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  ApplyLimitsAndMotor();
}

void HingeJoint2D::SetEnableCollision(bool on) {
  enableCollision_ = on;
  Remake();
}

Rigidbody2D* HingeJoint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

float HingeJoint2D::jointAngle() const {
  return state_->joint ? state_->joint->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  return state_->joint ? state_->joint->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::referenceAngle() const {
  return state_->joint ? state_->joint->GetReferenceAngle() * Mathf::Rad2Deg : 0.0f;
}

void HingeJoint2D::Awake() {
  if (!GetComponent<Rigidbody2D>()) gameObject()->AddComponent<Rigidbody2D>();
}

void HingeJoint2D::OnEnable() { PhysicsWorld2D::Get().Add(this); }

void HingeJoint2D::OnDisable() { PhysicsWorld2D::Get().Remove(this); }

void HingeJoint2D::Remake() { PhysicsWorld2D::Get().DestroyJoint(this); }

void HingeJoint2D::ApplyLimitsAndMotor() {
  b2RevoluteJoint* joint = state_->joint;
  // Without a joint the new values just stay in the fields.
  if (!joint) return;
  // Limits given the wrong way round still mean the range between them.
  float lower = std::min(limits_.min, limits_.max), upper = std::max(limits_.min, limits_.max);
  // Box2D asserts that lower does not exceed upper, hence the sorting: limits of 90 and -30 arrive
  // as -30 to 90.
  joint->SetLimits(lower * Mathf::Deg2Rad, upper * Mathf::Deg2Rad);
  joint->EnableLimit(useLimits_);
  joint->SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
  // A negative torque counts as 0, which leaves an enabled motor without any force.
  joint->SetMaxMotorTorque(std::max(0.0f, motor_.maxMotorTorque));
  joint->EnableMotor(useMotor_);
}

}  // namespace engine
