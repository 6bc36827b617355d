/*
 * Hands the current intensity to the followers beside it, then subscribes to the scene light and
 * passes on its notices until destroyed.
 */
#include "scene/light_intensity_object.h"

#include "engine/core/game_object.h"
#include "scene/global_light.h"

namespace Sandbox {

namespace {
// Collected anew for each relay, so followers added to the object later are told too and no
// pointer to a removed one is kept.
std::vector<ILightIntensity*> Followers(const engine::GameObject& go) {
  std::vector<ILightIntensity*> out;
  for (engine::Component* c : go.GetComponents<engine::Component>())
    if (auto* f = dynamic_cast<ILightIntensity*>(c)) out.push_back(f);
  return out;
}
}  // namespace

void LightIntensityObject::InitializeLightIntensity(float intensity) {
  for (ILightIntensity* f : Followers(*gameObject())) f->InitializeLightIntensity(intensity);
}

void LightIntensityObject::LightIntensityChanged(float intensity) {
  for (ILightIntensity* f : Followers(*gameObject())) f->LightIntensityChanged(intensity);
}

void LightIntensityObject::Start() {
  GlobalLight* light = GlobalLight::instance();
  // Without a light there is no subscription, and the followers get no first call either.
  if (!light) return;
  InitializeLightIntensity(light->lightIntensity());
  _light = light;
  _subscription = light->onLightIntensityChanged.Add([this](float i) { LightIntensityChanged(i); });
}

void LightIntensityObject::OnDestroy() {
  if (GlobalLight* light = _light.Get()) light->onLightIntensityChanged.Remove(_subscription);
  _light = nullptr;
}

}  // namespace Sandbox
