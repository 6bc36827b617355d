#pragma once
// What the swimming behaviour asks of the water ring around a swimmer; the scene's wave component
// implements it.

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Sandbox {

class SandboxObject;

class ISwimmingWave {
 public:
  virtual ~ISwimmingWave() = default;
  virtual void SetTargetObj(SandboxObject* target) = 0;
  virtual void SetFollowTarget(bool follow) = 0;
  virtual void SetSize(engine::Vector2 size) = 0;
  // `hsv` is hue, saturation and brightness; `lightingRatio` the boost.
  virtual void ChangeColor(float lightingRatio, engine::Vector3 hsv) = 0;
};

}  // namespace Sandbox
