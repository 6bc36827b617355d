/*
 * Waits a frame, then registers the lamp with the scene light, keeps its starting colour and
 * subscribes to the intensity event. Later notices reset the glow from the sun's value, while
 * enabling and disabling make the light recompute. Leave undoes both the registration and the
 * subscription.
 */
#include "scene/global_light_part_lamp.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/light_2d.h"
#include "scene/global_light.h"
#include "scene/sun_and_moon.h"

namespace Sandbox {

bool GlobalLightPartLamp::isOn() const { return gameObject()->ActiveInHierarchy(); }

void GlobalLightPartLamp::Awake() { StartCoroutine(InitNextFrame()); }

engine::Routine GlobalLightPartLamp::InitNextFrame() {
  co_await engine::NextFrame{};
  Init();
}

void GlobalLightPartLamp::Init() {
  _lightFlicker = GetComponent<engine::LightFlicker>();
  GlobalLight* light = GlobalLight::instance();
  if (light) {
    light->AddLight(this);
    _joined = light;
  }
  _light = GetComponent<engine::Light2D>();
  if (_light) _initedColor = _light->color();
  // AddLight raised its notice before this lamp subscribed, so the first glow is set directly.
  LightIntensityChanged(light ? light->lightIntensity() : 1.0f);
  if (light) _subscription = light->onLightIntensityChanged.Add([this](float i) { LightIntensityChanged(i); });
}

void GlobalLightPartLamp::LightIntensityChanged(float) {
  SunAndMoon* sun = SunAndMoon::instance();
  float b = engine::Mathf::Clamp01(sun ? sun->lightIntensity() : 1.0f);
  if (_lightFlicker) {
    _lightFlicker->SetIntensity(1.0f - 0.9f * b);
  } else if (_light) {
    engine::Color c = _initedColor;
    float a = _initedColor.a;
    // Goes from the starting alpha at 0 to a tenth of it at full day: 0.8 at half day gives 0.44.
    c.a = a + (0.1f * a - a) * b;
    _light->SetColor(c);
  }
}

void GlobalLightPartLamp::OnEnable() {
  if (GlobalLight* light = GlobalLight::instance()) light->UpdateLightIntensity();
}

void GlobalLightPartLamp::OnDisable() {
  if (GlobalLight* light = GlobalLight::instance()) light->UpdateLightIntensity();
}

void GlobalLightPartLamp::OnDestroy() { Leave(); }

void GlobalLightPartLamp::Leave() {
  // Uses the light joined in Init, since the current instance may be another by now; empty when
  // Init never ran.
  if (GlobalLight* light = _joined.Get()) {
    light->RemoveLight(this);
    light->onLightIntensityChanged.Remove(_subscription);
  }
  _joined = nullptr;
  _subscription = -1;
}

}  // namespace Sandbox
