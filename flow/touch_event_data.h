#pragma once
// One finger's touch as a TouchEventTrigger tracks it: made at pointer-down and updated in place
// until the touch ends.

#include <limits>
#include <memory>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/pointer_event_data.h"

class TouchEventData {
 public:
  engine::Vector2 screenPosition;
  engine::Vector2 lastScreenPosition;
  engine::Vector3 worldPosition;
  engine::Vector3 lastWorldPostion;
  engine::Vector2 deltaOnScreen;
  engine::Vector3 deltaInWorld;
  engine::Vector2 touchBeganPositionOnScreen;
  engine::Vector3 touchBeganPositionInWorld;
  int pointerId = std::numeric_limits<int>::min();
  // The engine's record of this finger's gesture: one object from press to release.
  std::shared_ptr<engine::PointerEventData> pointerEventData;
  // Set once the finger has left the drag-out circle; never cleared.
  bool isDragOut = false;
  // Degrees from the screen's right direction, negative downwards; set with isDragOut.
  float dragOutAngle = std::numeric_limits<float>::lowest();
};
