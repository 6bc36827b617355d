#pragma once
// A cloud tinted between its dark and its bright colour by the day value of the sun and moon;
// each of its sprites keeps its own alpha.

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "scene/i_light_intensity.h"

namespace Sandbox {

class Cloud : public engine::Behaviour, public ILightIntensity {
 public:
  engine::Color _darkColor = engine::Color::Black();
  engine::Color _brightColor = engine::Color::White();

  void InitializeLightIntensity(float) override { Recolor(); }
  void LightIntensityChanged(float) override { Recolor(); }

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("_darkColor", _darkColor);
    v("_brightColor", _brightColor);
  }

 private:
  void Recolor();
};

}  // namespace Sandbox
