/*
 * Attaches the relay that reports changes of the scene light, and answers each report by reading
 * the sun's day value itself instead of the intensity passed in.
 */
#include "scene/cloud.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "scene/light_intensity_object.h"
#include "scene/sun_and_moon.h"

namespace Sandbox {

void Cloud::Start() { gameObject()->AddComponent<LightIntensityObject>(); }

void Cloud::Recolor() {
  SunAndMoon* sun = SunAndMoon::instance();
  if (!sun) return;
  float t = engine::Mathf::Clamp01(sun->lightIntensity());
  engine::Color color = _darkColor + (_brightColor - _darkColor) * t;
  for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Color c = color;
    // Takes only red, green and blue from the blend.
    c.a = r->color().a;
    r->SetColor(c);
  }
}

}  // namespace Sandbox
