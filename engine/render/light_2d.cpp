/*
 * Keeps the global light colour with its change listener, and gives light sprites one shared
 * material. Awake hands that material to a sprite renderer that has none, so a material already
 * set is kept.
 */
#include "engine/render/light_2d.h"

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// Built on first use, so it can be called even while other static objects are being set up.
Color& GlobalColor() {
  static Color color = Color::White();
  return color;
}
std::function<void(const Color&)>& ChangeListener() {
  static std::function<void(const Color&)> listener;
  return listener;
}
}  // namespace

Material* Light2D::SharedLightMaterial() {
  static Ref<Material> material;
  // Made once and then held by the static reference; a change to it shows on each sprite that uses
  // it.
  if (!material) {
    Shader* shader = Shader::Find(kLightShader);
    if (!shader) shader = Shader::Register(kLightShader, nullptr);
    material = AssetStore::Create<Material>(shader);
  }
  return material.Get();
}

void Light2D::Awake() {
  if (auto* sprite = GetComponent<SpriteRenderer>(); sprite && !sprite->sharedMaterial())
    sprite->SetSharedMaterial(SharedLightMaterial());
}

const Color& Light2DRenderFeature::globalLightColor() { return GlobalColor(); }
void Light2DRenderFeature::SetGlobalLightColor(const Color& color) {
  // Stored before the listener runs, so a listener that reads the global colour sees the new one.
  GlobalColor() = color;
  if (ChangeListener()) ChangeListener()(color);
}
void Light2DRenderFeature::Reset() { GlobalColor() = Color::White(); }
void Light2DRenderFeature::SetChangeListener(std::function<void(const Color&)> listener) {
  ChangeListener() = std::move(listener);
}

}  // namespace engine
