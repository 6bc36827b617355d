/*
 * Adds up the registered parts that are on into one intensity, then maps it to a colour and raises
 * the event. Parts are held as raw pointers, so each must remove itself before it is destroyed.
 */
#include "scene/global_light.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/render/light_2d.h"
#include "scene/i_global_light_part.h"

namespace Sandbox {

void GlobalLight::AddLight(IGlobalLightPart* part) {
  _parts.push_back(part);
  UpdateLightIntensity();
}

void GlobalLight::RemoveLight(IGlobalLightPart* part) { std::erase(_parts, part); }

float GlobalLight::lightIntensity() const {
  float range = maxIntensity - minIntensity;
  int lamps = 0, suns = 0;
  for (const IGlobalLightPart* part : _parts) (part->isSunAndMoon() ? suns : lamps) += 1;
  float lampWeight = lamps > 0 ? 1.0f / static_cast<float>(std::min(lamps, kMaxWeightedLamps)) : 0.0f;
  float sunWeight = suns > 0 ? 1.0f / static_cast<float>(suns) : 0.0f;
  // With the default 0.5 to 1 range and ratio 0.5, two full lamps add 0.125 each and a full sun
  // 0.25, which gives 1.
  float lampRange = lamps > 0 ? range * lampIntensityRatio : 0.0f;
  float sunRange = lamps > 0 ? range * (1.0f - lampIntensityRatio) : range;

  float lampSum = 0.0f, sunSum = 0.0f;
  for (const IGlobalLightPart* part : _parts) {
    if (!part->isOn()) continue;
    if (part->isSunAndMoon())
      sunSum += sunRange * part->lightIntensity() * sunWeight;
    else
      lampSum += lampRange * part->lightIntensity() * lampWeight;
  }
  // Twelve full lamps weigh a tenth each and would add 1.2 shares; this cuts them back to one.
  lampSum = std::min(lampSum, lampRange);
  return std::min(minIntensity + lampSum + sunSum, maxIntensity);
}

void GlobalLight::UpdateLightIntensity() {
  float intensity = lightIntensity();
  float span = maxIntensity - minIntensity;
  // Equal limits would divide by zero, so they give the dark colour.
  float t = span == 0.0f ? 0.0f : engine::Mathf::Clamp01((intensity - minIntensity) / span);
  engine::Color color = darkColor + (brightColor - darkColor) * t;
  color.a = engine::Light2DRenderFeature::globalLightColor().a;
  engine::Light2DRenderFeature::SetGlobalLightColor(color);
  onLightIntensityChanged.Invoke(intensity);
}

}  // namespace Sandbox
