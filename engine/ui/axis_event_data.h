#pragma once
// The data of a navigation move: the raw movement and the direction it stands for.

#include "engine/math/vector2.h"
#include "engine/ui/base_event_data.h"

namespace engine {

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;

  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
