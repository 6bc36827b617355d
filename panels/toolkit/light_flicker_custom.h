#pragma once
// Makes its object's 2D light flicker: `flickersPerSecond` times a second of real time the
// light's alpha becomes its alpha at start plus a random wobble, times `intensity`.

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "panels/toolkit/timer_helper.h"

namespace engine {
class Light2D;
}

class LightFlickerCustom : public engine::Behaviour {
 public:
  float flickersPerSecond = 15.0f;
  float flickerRangeMin = -0.1f;
  float flickerRangeMax = 0.1f;
  float intensity = 1.0f;

  engine::Ref<engine::Light2D> lightSource;
  float lightAlpha = 0.0f;
  std::optional<TimerHelper> timer;

  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("flickersPerSecond", flickersPerSecond);
    v("flickerRangeMin", flickerRangeMin);
    v("flickerRangeMax", flickerRangeMax);
    v("intensity", intensity);
  }
};
