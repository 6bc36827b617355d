/*
 * Converts between screen points and positions on a UI rectangle by casting a ray onto the
 * rectangle's plane. The containment test builds on the local-point conversion, which builds on
 * the world-point one. A null camera means a screen overlay, where world x and y are screen
 * pixels.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/screen_camera.h"

namespace engine {
namespace {

// How far in front of the screen an overlay's rays start.
constexpr float kOverlayRayStart = 100.0f;
constexpr float kParallelLimit = 1e-6f;

}  // namespace

void RectTransformUtility::ScreenPointToRay(IScreenCamera* camera, Vector2 screenPoint, Vector3& origin,
                                            Vector3& direction) {
  if (!camera) {
    origin = Vector3(screenPoint.x, screenPoint.y, -kOverlayRayStart);
    direction = Vector3::Forward();
    return;
  }
  origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
  // Two points under the same pixel, at depths 0 and 1, give the ray its direction.
  direction = (camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f}) - origin).Normalized();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              IScreenCamera* camera, Vector3& worldPoint) {
  worldPoint = Vector3::Zero();
  if (!rect) return false;
  // Brings the placement up to date before the plane is read from the transform.
  rect->ForceUpdateRectTransforms();
  Vector3 origin, direction;
  ScreenPointToRay(camera, screenPoint, origin, direction);
  Transform* t = rect->transform();
  Vector3 normal = t->Rotation() * Vector3::Back();
  float facing = Vector3::Dot(direction, normal);
  // A ray almost parallel to the plane would make the division below blow up.
  if (Mathf::Abs(facing) < kParallelLimit) return false;
  // Distance along the ray to the plane. An overlay ray starting at z -100 towards an unrotated
  // rectangle at z 0 gives -100 / -1 = 100; a negative result means the plane lies behind the
  // start.
  float distance = Vector3::Dot(t->Position() - origin, normal) / facing;
  if (distance < 0.0f) return false;
  worldPoint = origin + direction * distance;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              IScreenCamera* camera, Vector2& localPoint) {
  localPoint = Vector2::Zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect->transform()->InverseTransformPoint(world);
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint,
                                                        IScreenCamera* camera) {
  // A rectangle scaled to nothing on an axis (a button shrunk away) covers no point, whatever the
  // inverse of its transform answers.
  const Vector3 scale = rect->transform()->LossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  Vector2 local;
  // The conversion must succeed before local is tested: on a miss it is zero, the pivot itself,
  // which often lies inside the rectangle.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(IScreenCamera* camera, const Vector3& worldPoint) {
  // Drops depth, so a point behind the camera cannot be told apart from the result.
  if (!camera) return {worldPoint.x, worldPoint.y};
  Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

}  // namespace engine
