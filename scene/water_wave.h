#pragma once
// The ring of water around an object that swims in a pool: it follows its target while
// `followTarget` is set, draws just in front of it, and takes its size and colour from the
// caller. Each wave recolours a material of its own, so the waves of one scene keep their own
// colours.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/behaviours/characters/i_swimming_wave.h"

namespace engine {
class Material;
class SortingGroup;
}  // namespace engine

namespace Sandbox {

class SandboxObject;

class WaterWave : public engine::Behaviour, public ISwimmingWave {
 public:
  static constexpr std::string_view kChangeColorMaterial = "Contents/P104Sweets/Material/WaterWaveChangeColor.mat";

  engine::Ref<engine::SpriteRenderer> watersp;

  SandboxObject* targetObj() const { return _targetObj.Get(); }
  // Keeps the offset between the target and the wave as it is now and draws in front of it.
  void SetTargetObj(SandboxObject* target) override;
  engine::Vector2 TargetOffset() const { return _targetOffset; }
  bool followTarget() const { return _followTarget; }
  void SetFollowTarget(bool follow) override { _followTarget = follow; }

  // x of the wave's scale, y of its descendant "Water".
  void SetSize(engine::Vector2 size) override;
  // `hsv` is hue, saturation and brightness; `lightingRatio` the boost.
  void ChangeColor(float lightingRatio, engine::Vector3 hsv) override;
  void UpdateOrder();
  void UpdatePosition();
  // The content a template with a wave needs.
  void GetRequiredAssets(std::vector<std::string>& paths) const;

  void Awake() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("watersp", watersp);
  }

 private:
  engine::Ref<SandboxObject> _targetObj;
  engine::Ref<engine::SortingGroup> _sortingGroup;
  engine::Vector2 _targetOffset;
  bool _followTarget = false;
  // This wave's copy of the colour-changing material.
  engine::Ref<engine::Material> _colorMaterial;
};

}  // namespace Sandbox
