#pragma once
// The 2D physics queries and settings.
//
// Every query sees the colliders where their transforms place them at the moment of the call,
// trigger colliders included. Overlap queries report colliders in creation order; ray and line
// queries report one hit per collider, nearest first, equal distances in creation order. A layer
// mask selects colliders by their object's layer; the depth range by their transform's world z.
// A layer mask left at its default takes every layer but "Ignore Raycast"; a ContactFilter2D
// selects only by the switches it has on.
//
//   std::vector<engine::Collider2D*> found;
//   engine::ContactFilter2D filter;
//   engine::Physics2D::OverlapArea(min, max, filter, found);
//   engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, engine::Vector2::Down());

#include <span>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/contact_filter2d.h"
#include "engine/physics2d/raycast_hit2d.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float kInf = Mathf::Infinity;

  // (0, -9.81) by default.
  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);
  // Brings the colliders to their transforms now. The queries and the simulation do it by
  // themselves; calling it is never needed for correct results.
  static void SyncTransforms();

  // ---- Point: the colliders containing the point.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers, float minDepth = -kInf,
                                  float maxDepth = kInf);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers,
                                                  float minDepth = -kInf, float maxDepth = kInf);
  static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                                  int layerMask = DefaultRaycastLayers, float minDepth = -kInf,
                                  float maxDepth = kInf);
  static int OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results);

  // ---- Area: the colliders overlapping the axis-aligned box between two corners.
  static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask = DefaultRaycastLayers,
                                 float minDepth = -kInf, float maxDepth = kInf);
  static std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB,
                                                 int layerMask = DefaultRaycastLayers, float minDepth = -kInf,
                                                 float maxDepth = kInf);
  static int OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, std::span<Collider2D*> results,
                                 int layerMask = DefaultRaycastLayers, float minDepth = -kInf,
                                 float maxDepth = kInf);
  static int OverlapArea(Vector2 pointA, Vector2 pointB, const ContactFilter2D& filter,
                         std::vector<Collider2D*>& results);

  // ---- Circle: the colliders overlapping the circle.
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers,
                                   float minDepth = -kInf, float maxDepth = kInf);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   int layerMask = DefaultRaycastLayers,
                                                   float minDepth = -kInf, float maxDepth = kInf);
  static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                   int layerMask = DefaultRaycastLayers, float minDepth = -kInf,
                                   float maxDepth = kInf);
  static int OverlapCircle(Vector2 point, float radius, const ContactFilter2D& filter,
                           std::vector<Collider2D*>& results);

  // ---- Collider: the other colliders overlapping it (none when it does not take part).
  static int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results);

  // ---- Rays from `origin` along `direction` (any length; a zero direction finds the colliders
  // containing the origin), up to `distance`.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInf,
                              int layerMask = DefaultRaycastLayers, float minDepth = -kInf,
                              float maxDepth = kInf);
  static int Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                     std::vector<RaycastHit2D>& results, float distance = kInf);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInf,
                                              int layerMask = DefaultRaycastLayers, float minDepth = -kInf,
                                              float maxDepth = kInf);
  // Fills `results` with the nearest hits; the count stored.
  static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                             float distance = kInf, int layerMask = DefaultRaycastLayers,
                             float minDepth = -kInf, float maxDepth = kInf);

  // ---- Lines from `start` to `end`.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers,
                               float minDepth = -kInf, float maxDepth = kInf);
  static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end,
                                               int layerMask = DefaultRaycastLayers, float minDepth = -kInf,
                                               float maxDepth = kInf);
  static int LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                              int layerMask = DefaultRaycastLayers, float minDepth = -kInf,
                              float maxDepth = kInf);
};

}  // namespace engine
