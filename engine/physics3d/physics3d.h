#pragma once
// Ray casts through the enabled 3D colliders: the nearest hit, or every hit sorted by distance
// (equal distances keep the colliders' order of enabling). Only colliders whose object's layer is
// in `layerMask` are met, up to `maxDistance` along the ray.
//
//   std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(camera->ScreenPointToRay(p));

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics3d/raycast_hit.h"
#include "engine/render/ray.h"

namespace engine {

class Collider;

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
};

}  // namespace engine
