/*
 * Draws the sky as a blend of a night and a day material. Awake loads both and gives the mesh its
 * own copy of the day one, Start adds the relay that reports light changes and sizes the picture,
 * and from then on each report ends in Recolor, which writes the blended stops into the copy.
 * Recolor reads both loaded materials afresh, so they must keep their own values.
 */
#include "scene/sky.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/ui/rect_transform.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_world.h"
#include "scene/light_intensity_object.h"
#include "scene/sun_and_moon.h"

namespace Sandbox {

void Sky::Awake() {
  std::string dayPath = SpecialMatPath.empty() ? std::string(kDefaultDayMaterial) : SpecialMatPath;
  std::string nightPath = SpecialNightMatPath.empty() ? std::string(kDefaultNightMaterial) : SpecialNightMatPath;
  _daySkyboxMat = Utilities::LoadByRelativePath<engine::Material>(dayPath, "");
  _nightSkyboxMat = Utilities::LoadByRelativePath<engine::Material>(nightPath, "");
  engine::Shader* gradient = engine::Shader::Find(kGradientShader);
  // Both ends get the gradient shader; if it is not found, the materials keep the shaders they
  // came with.
  for (engine::Material* m : {_daySkyboxMat.Get(), _nightSkyboxMat.Get()})
    if (m && gradient) m->SetShader(gradient);
  _skyMeshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
  if (_skyMeshRenderer && _daySkyboxMat) {
    // The order matters: the day material is shared first, and material() then replaces it on the
    // renderer with a copy, which drawnMaterial() returns from there on.
    _skyMeshRenderer->SetSharedMaterial(_daySkyboxMat.Get());
    engine::Material* own = _skyMeshRenderer->material();
    if (own && gradient) own->SetShader(gradient);
  }
}

void Sky::Start() {
  // The relay is added here and not in Awake, so the materials are in place before its first
  // report leads to Recolor.
  gameObject()->AddComponent<LightIntensityObject>();
  // The sky's picture covers the whole scroll world.
  SandboxWorld* world = SandboxWorld::instance();
  auto* worldRect = world ? world->GetComponent<engine::RectTransform>() : nullptr;
  engine::Transform* sprite = TransformUtility::GetChildByNameRecursively(transform(), "Sprite");
  if (worldRect && sprite) {
    engine::Rect rect = worldRect->rect();
    // The size is used directly as the scale: a world of 40 by 10.8 gives (40, 10.8, 1).
    sprite->SetLocalScale(engine::Vector3(rect.width, rect.height, 1.0f));
  }
}

engine::Material* Sky::drawnMaterial() const {
  return _skyMeshRenderer ? _skyMeshRenderer->sharedMaterial() : nullptr;
}

// Blends by the sun's own day value and not by the intensity the callbacks receive, since lamps
// also count in that one. Without a sun, a mesh or either material the sky stays as it is.
void Sky::Recolor() {
  engine::Material* drawn = drawnMaterial();
  engine::Material* day = _daySkyboxMat.Get();
  engine::Material* night = _nightSkyboxMat.Get();
  SunAndMoon* sun = SunAndMoon::instance();
  if (!drawn || !day || !night || !sun) return;
  float t = engine::Mathf::Clamp01(sun->lightIntensity());
  for (int i = 1; i <= max; ++i) {
    std::string color = "_C" + std::to_string(i);
    engine::Color n = night->GetColor(color), d = day->GetColor(color);
    // At t = 0.25, a night red of 0.2 and a day red of 1.0 give 0.2 + 0.8 * 0.25 = 0.4. The alpha
    // is then set to 1, whatever the materials hold.
    engine::Color blended = n + (d - n) * t;
    blended.a = 1.0f;
    drawn->SetColor(color, blended);
    if (useNumber) {
      std::string position = "_P" + std::to_string(i);
      float np = night->GetFloat(position), dp = day->GetFloat(position);
      drawn->SetFloat(position, np + (dp - np) * t);
    }
  }
}

}  // namespace Sandbox
