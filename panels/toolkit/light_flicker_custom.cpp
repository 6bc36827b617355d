/*
 * Rewrites the light's alpha on a timer, working from the alpha stored at Start so the wobble
 * never accumulates.
 */
#include "panels/toolkit/light_flicker_custom.h"

#include "engine/core/random.h"
#include "engine/render/light_2d.h"

void LightFlickerCustom::Start() {
  lightSource = GetComponent<engine::Light2D>();
  if (engine::Light2D* light = lightSource.Get()) lightAlpha = light->color().a;
  timer = TimerHelper::Create();
}

void LightFlickerCustom::Update() {
  if (!timer) timer = TimerHelper::Create();
  // At 15 flickers a second, more than 66.7 ms must pass; a rate of zero or less stops the
  // flicker.
  if (flickersPerSecond <= 0.0f || timer->GetMillisecs() <= 1000.0 / flickersPerSecond) return;
  if (engine::Light2D* light = lightSource.Get()) {
    engine::Color c = light->color();
    c.a = (lightAlpha + engine::Random::Range(flickerRangeMin, flickerRangeMax)) * intensity;
    light->SetColor(c);
  }
  timer->Reset();
}
