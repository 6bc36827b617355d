#pragma once
// What a 3D ray cast met: the point, the surface normal there, the distance along the ray and the
// collider.

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Ref<Collider> collider;
  // The texture coordinate at the point, for a hit on a mesh collider with texture coordinates
  // (interpolated over the hit triangle); (0, 0) otherwise.
  Vector2 textureCoord;

  GameObject* gameObject() const;
};

}  // namespace engine
