#pragma once
// A lamp of the scene: part of the global light while its object is active, and glowing the
// more strongly the darker the day (through its flicker when it has one, else through its light's
// alpha). It joins the light one frame after its creation, when the scene's light and sun exist.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "scene/i_global_light_part.h"

namespace engine {
class Light2D;
class LightFlicker;
}  // namespace engine

namespace Sandbox {

class GlobalLightPartLamp : public engine::Behaviour, public IGlobalLightPart {
 public:
  float lightIntensity() const override { return _lightIntensity; }
  bool isSunAndMoon() const override { return false; }
  bool isOn() const override;

  // Follows the day value of the sun and moon; the intensity passed in is not used.
  void LightIntensityChanged(float intensity);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("_lightIntensity", _lightIntensity);
  }

 private:
  engine::Routine InitNextFrame();
  void Init();
  void Leave();

  float _lightIntensity = 1.0f;
  engine::Ref<engine::Light2D> _light;
  engine::Color _initedColor = engine::Color::White();
  engine::Ref<engine::LightFlicker> _lightFlicker;
  // The light this lamp joined and its subscription there.
  engine::Ref<class GlobalLight> _joined;
  int _subscription = -1;
};

}  // namespace Sandbox
