#pragma once
// A component on a graphic or one of its ancestors that can veto a hit on that graphic.

#include "engine/math/vector2.h"

namespace engine {

class IScreenCamera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, IScreenCamera* eventCamera) const = 0;
};

}  // namespace engine
