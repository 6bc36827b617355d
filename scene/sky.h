#pragma once
// The scene's gradient sky: its colour stops (and, with `useNumber`, their positions) blend
// between the night and the day material by the day value of the sun and moon. The mesh draws
// its own copy of the day material, so the content's materials stay as they were loaded.

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "scene/i_light_intensity.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Sandbox {

class Sky : public engine::Behaviour, public ILightIntensity {
 public:
  static constexpr std::string_view kDefaultDayMaterial = "Materials/Skybox/Skybox_Day.mat";
  static constexpr std::string_view kDefaultNightMaterial = "Materials/Skybox/Skybox_Night.mat";
  // The gradient shader's full name; it draws the stops "_C" + i at the positions "_P" + i.
  static constexpr std::string_view kGradientShader = "Mossfold/Skybox2D_Direction_Gradient_Colors";

  std::string SpecialMatPath;
  std::string SpecialNightMatPath;
  int max = 4;
  bool useNumber = false;

  void InitializeLightIntensity(float) override { Recolor(); }
  void LightIntensityChanged(float) override { Recolor(); }

  // The material the sky draws, its own copy.
  engine::Material* drawnMaterial() const;

  void Awake() override;
  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("SpecialMatPath", SpecialMatPath);
    v("SpecialNightMatPath", SpecialNightMatPath);
    v("max", max);
    v("useNumber", useNumber);
  }

 private:
  void Recolor();

  engine::Ref<engine::Material> _daySkyboxMat;
  engine::Ref<engine::Material> _nightSkyboxMat;
  engine::Ref<engine::MeshRenderer> _skyMeshRenderer;
};

}  // namespace Sandbox
