#pragma once
// The 3D physics: ray casts through the enabled static colliders (the nearest hit, or every hit
// sorted by distance, equal distances in the colliders' order of enabling; only colliders whose
// object's layer is in `layerMask` are met, up to `maxDistance` along the ray), and the bodies
// (Rigidbody) stepped on the engine's fixed step under gravity against the static colliders.
//
//   std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(camera->ScreenPointToRay(p));

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/render/ray.h"

namespace engine {

class Collider;
class Rigidbody;

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);

  // The colliders' registry (the colliders call these).
  static void Add(Collider* collider);
  static void Remove(Collider* collider);
  static int ColliderCount();

  // Metres per second squared; (0, -9.81, 0) unless set.
  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);
  // One step of the bodies: moved objects and changed shapes taken, the world stepped by `deltaTime`,
  // the dynamic bodies written back to their objects. The engine runs it on every fixed step.
  static void Simulate(float deltaTime);
  // The bodies' registry (the bodies call these), in the order of enabling.
  static void AddBody(Rigidbody* body);
  static void RemoveBody(Rigidbody* body);
  static int BodyCount();
};

}  // namespace engine
