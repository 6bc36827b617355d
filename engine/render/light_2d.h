#pragma once
// 2D lighting data: the one global light colour of the 2D light feature, the lights of objects
// with their colour and intensity, and a flicker that scales its light's alpha. The renderer
// does not light sprites by them yet; scene code reads and writes them.

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

class Light2D final : public Behaviour {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }

  template <class V>
  void VisitFields(V& v) {
    v("color", color_);
    v("intensity", intensity_);
  }

 private:
  Color color_ = Color::White();
  float intensity_ = 1.0f;
};

// Multiplies the alpha of its object's light by `intensity` (a flicker's wobble is the content's).
class LightFlicker final : public Behaviour {
 public:
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }

  template <class V>
  void VisitFields(V& v) {
    v("intensity", intensity_);
  }

 private:
  float intensity_ = 1.0f;
};

// The colour every lit sprite is multiplied by; white until a scene sets it.
class Light2DRenderFeature {
 public:
  static const Color& globalLightColor();
  static void SetGlobalLightColor(const Color& color);
  static void Reset();
};

}  // namespace engine
