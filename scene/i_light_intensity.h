#pragma once
// A component that follows the scene's light, told by the LightIntensityObject on its object.

namespace Sandbox {

class ILightIntensity {
 public:
  virtual ~ILightIntensity() = default;
  virtual void InitializeLightIntensity(float intensity) = 0;
  virtual void LightIntensityChanged(float intensity) = 0;
};

}  // namespace Sandbox
