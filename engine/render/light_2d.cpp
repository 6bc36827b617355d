#include "engine/render/light_2d.h"

namespace engine {

namespace {
Color& GlobalColor() {
  static Color color = Color::White();
  return color;
}
}  // namespace

const Color& Light2DRenderFeature::globalLightColor() { return GlobalColor(); }
void Light2DRenderFeature::SetGlobalLightColor(const Color& color) { GlobalColor() = color; }
void Light2DRenderFeature::Reset() { GlobalColor() = Color::White(); }

}  // namespace engine
