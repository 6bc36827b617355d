#pragma once
// A 2D body: makes the colliders on its object (and below it) move together in the simulation.
// A dynamic body falls under gravity and is pushed by what it meets, a kinematic one moves only by
// its velocity, a static one stays. The simulation runs in the engine's fixed steps; after each
// step a moving body writes its place (x, y and the angle about z) into its transform. Moving the
// transform by hand moves the body there before the next step.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"

namespace engine {

namespace detail {
class PhysicsWorld2D;
struct BodyState2D;
}  // namespace detail

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Flags of what the simulation may not change.
enum class RigidbodyConstraints2D {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  // The mass of a dynamic body, whatever the size of its colliders; at least 0.0001.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // World units per second.
  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // A body that is not simulated neither moves nor collides, and the queries pass over its
  // colliders.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);

  // The body's place: its transform's world x and y, and its angle about z in degrees.
  Vector2 position() const;
  float rotation() const;

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void VisitFields(V& v) {
    v("bodyType", bodyType_);
    v("mass", mass_);
    v("gravityScale", gravityScale_);
    v("simulated", simulated_);
    v("constraints", constraints_);
  }

 private:
  friend class detail::PhysicsWorld2D;

  std::unique_ptr<detail::BodyState2D> state_;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  bool simulated_ = true;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  // The motion to start with, kept while the body is not in the simulation.
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;
};

}  // namespace engine
