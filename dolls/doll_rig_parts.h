#pragma once
// What the doll manager drives of parts that other folders build: the scaled bone followers that
// keep a doll's hands, face items, hat, wings and chest items on its bones, and the doll's ragdoll
// components. The manager finds them as components of these interfaces.

#include "engine/math/vector2.h"

// Keeps its object on a skeleton bone: its local position in the skeleton's space is
// (bone x + offset.x) × scale.x, (bone y + offset.y) × scale.y.
class IScaledBoneFollower {
 public:
  virtual ~IScaledBoneFollower() = default;
  virtual engine::Vector2 unityLocalScale() const = 0;
  virtual void SetUnityLocalScale(engine::Vector2 scale) = 0;
  virtual engine::Vector2 unityOffset() const = 0;
  virtual void SetUnityOffset(engine::Vector2 offset) = 0;
};

// One ragdoll component of a doll.
class IFreeSkeletonsRagdollNpc2D {
 public:
  virtual ~IFreeSkeletonsRagdollNpc2D() = default;
};
