#pragma once
// Per-list settings of an in-scene list.

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"

namespace Sandbox {

class SandboxScrollListArgs : public engine::Behaviour {
 public:
  // How the list looks on screen; a vertical list is a horizontal one rotated by 90 degrees.
  enum class Direction { Horizontal = 0, Vertical = 1 };

  // Copied into w and h of every inserted item.
  engine::Vector2 itemSize{2.0f, 2.0f};
  // Offset of the object from its cell's "ObjectNode".
  engine::Vector2 itemOffset{0.0f, 0.0f};
  Direction direction = Direction::Horizontal;

  template <class V>
  void VisitFields(V& v) {
    v("itemSize", itemSize);
    v("itemOffset", itemOffset);
    v("direction", direction);
  }
};

}  // namespace Sandbox
