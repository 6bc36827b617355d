#pragma once
// The small rectangle moves both pen bars make: a child placed under a parent at an anchored
// position (scale 1, no rotation), sizes changed along one axis, an image at its sprite's size.

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class BarLayout {
 public:
  static void PlaceUnder(engine::GameObject* child, engine::Transform* parent, engine::Vector2 anchored);
  static void SetAnchoredX(engine::RectTransform* rect, float x);
  static void SetWidth(engine::RectTransform* rect, float width);
  static void SetHeight(engine::RectTransform* rect, float height);
  static void SetNativeSize(engine::Image* image);
  // The lower-left and upper-right offsets of the rectangle from its anchors.
  static void SetOffsets(engine::RectTransform* rect, engine::Vector2 offsetMin, engine::Vector2 offsetMax);
};
