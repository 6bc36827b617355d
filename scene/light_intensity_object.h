#pragma once
// Relays the scene light's notices to the components of its object that follow the light
// (ILightIntensity), in component order: once with the current intensity when it starts, then at
// every change.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "scene/i_light_intensity.h"

namespace Sandbox {

class GlobalLight;

class LightIntensityObject : public engine::Behaviour {
 public:
  void InitializeLightIntensity(float intensity);
  void LightIntensityChanged(float intensity);

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<GlobalLight> _light;
  int _subscription = -1;
};

// A light follower that does nothing: it marks a sprite that the light colour tints by itself.
class ChangeSpriteRendererLightIntensity : public engine::Behaviour, public ILightIntensity {
 public:
  void InitializeLightIntensity(float) override {}
  void LightIntensityChanged(float) override {}
};

}  // namespace Sandbox
