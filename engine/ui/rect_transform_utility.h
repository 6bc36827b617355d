#pragma once
// Conversions between screen points and UI rectangles. The camera is the one the rectangle's
// canvas is seen through; nullptr for an overlay, where screen pixels are world units.

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class IScreenCamera;
class RectTransform;

class RectTransformUtility {
 public:
  // The ray from the camera (or, without one, from in front of the screen) through the point.
  static void ScreenPointToRay(IScreenCamera* camera, Vector2 screenPoint, Vector3& origin,
                               Vector3& direction);
  // Where the ray through the point meets the rectangle's plane; false when it does not.
  static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                 IScreenCamera* camera, Vector3& worldPoint);
  // The same point in the rectangle's local space (where its rect() lives).
  static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                 IScreenCamera* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint, IScreenCamera* camera);
  // A world point in screen pixels (its x and y as they are without a camera).
  static Vector2 WorldToScreenPoint(IScreenCamera* camera, const Vector3& worldPoint);
};

}  // namespace engine
