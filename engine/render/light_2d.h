#pragma once
// 2D lighting data: the one global light colour of the 2D light feature, the lights of objects
// with their colour and intensity, and a flicker that scales its light's alpha. A light's sprite
// is its shape: drawn with the light shader (pass tag "OstrelLightObject"), which only a renderer
// feature's light pass draws, in the light's colour.

#include <functional>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

class Material;

class Light2D final : public Behaviour {
 public:
  static constexpr std::string_view kLightShader = "OSTREL/Light2D/Sprite";
  // The shared material of light sprites.
  static Material* SharedLightMaterial();

  // A sprite renderer on the object without a material of its own draws as this light's shape.
  void Awake() override;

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

// The colour every lit sprite is multiplied by; white until a scene sets it. The light feature
// of the toolkit reads it and hears of every change.
class Light2DRenderFeature {
 public:
  static const Color& globalLightColor();
  static void SetGlobalLightColor(const Color& color);
  static void Reset();
  // Called with the new colour on every set; one listener (the light feature's).
  static void SetChangeListener(std::function<void(const Color&)> listener);
};

}  // namespace engine
