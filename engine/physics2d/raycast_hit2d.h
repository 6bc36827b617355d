#pragma once
// One collider met by a 2D ray or line: where and how far along. Read it at once; keep the
// collider across frames only as an engine::Ref.

#include "engine/math/vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  // Where the ray met the collider; a ray that starts inside a collider meets it at its origin,
  // at distance 0.
  Vector2 point;
  // The surface normal there; the reverse of the ray's direction for a ray starting inside.
  Vector2 normal;
  float distance = 0.0f;
  // The distance as a part of the ray's length (0 for an unlimited ray).
  float fraction = 0.0f;

  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
