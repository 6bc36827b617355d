/*
 * Keeps the settings of a 2D body and passes them to the physics world, which holds the simulated
 * Box2D body in the shared state_. Setters store the value first and then notify the world, which
 * is handed only the component and so must find the new value in it. Velocities go straight to the
 * Box2D body when there is one and are read back from it; otherwise the stored fields answer.
 * Enabling adds the component to the world, disabling or destroying it removes it.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>

#include "engine/physics2d/physics_world2d.h"

namespace engine {

using detail::PhysicsWorld2D;

namespace {
// SetMass raises zero and negative masses to this value.
constexpr float kMinimumMass = 0.0001f;
}  // namespace

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<detail::BodyState2D>()) {
  state_->serial = PhysicsWorld2D::NextSerial();
}

// The destructor's body runs before the members are destroyed, so state_ still exists while the
// world removes the body.
Rigidbody2D::~Rigidbody2D() { PhysicsWorld2D::Get().Remove(this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  PhysicsWorld2D::Get().ApplySettings(this);
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = std::max(mass, kMinimumMass);
  PhysicsWorld2D::Get().MarkMassDirty(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  PhysicsWorld2D::Get().ApplySettings(this);
}

Vector2 Rigidbody2D::velocity() const {
  if (!state_->body) return velocity_;
  b2Vec2 v = state_->body->GetLinearVelocity();
  return Vector2(v.x, v.y);
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  velocity_ = velocity;
  if (state_->body) state_->body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const {
  return state_->body ? state_->body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // Box2D would still turn a body of fixed rotation that was given a spin.
  if (HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation)) degreesPerSecond = 0.0f;
  // Stored after the constraint check, so a spin refused by FreezeRotation is not kept for a later
  // start either. FreezeAll (7) contains that flag (4) and counts too.
  angularVelocity_ = degreesPerSecond;
  // Box2D works in radians: 180 degrees per second is passed on as pi.
  if (state_->body) state_->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  PhysicsWorld2D::Get().ApplySettings(this);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints;
  PhysicsWorld2D::Get().ApplySettings(this);
}

// Taken from the transform even while a Box2D body exists; z is dropped.
Vector2 Rigidbody2D::position() const { return Vector2(transform()->Position()); }

float Rigidbody2D::rotation() const {
  // The body's angle keeps counting past a full turn; the transform's is the same angle folded.
  if (state_->body) return state_->body->GetAngle() * Mathf::Rad2Deg;
  return PhysicsWorld2D::FrameOf(transform()).angle * Mathf::Rad2Deg;
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Get().Add(this); }

void Rigidbody2D::OnDisable() { PhysicsWorld2D::Get().Remove(this); }

}  // namespace engine
