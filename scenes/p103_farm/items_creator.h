#pragma once
// A fruit tree or a mushroom spot of the farm: each child anchor carries one item, named after the
// anchor, until it is picked by a tap (it drops below) or a drag; a new item grows there only once
// `growingTime` seconds of wall-clock time have passed since the pick, as seen on entering the page.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Transform;
}

namespace Sandbox {
class SandboxObject;
}

namespace Runtime::P103 {

class ItemsCreator : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kPickParticle = "Particles/Prefabs/P103/P103_FruitGet.prefab";
  static constexpr const char* kPickSound = "P103Planting_Pick";
  static constexpr const char* kMushroomFallSound = "P103Planting_MushroomFall";

  // Settings of the template.
  std::string assetPath;
  engine::Color color = engine::Color::White();
  engine::Ref<engine::Transform> fall;
  float growingTime = 7200.0f;

  // "ItemsCreator_<i>_PickingTime".
  static std::string SaveKey(size_t anchor);
  // The pick times are local dates and times "yyyy-MM-dd HH:mm:ss"; seconds since the epoch of the
  // local wall clock, none for text that does not read as one.
  static std::string FormatLocalTime(double localSeconds);
  static std::optional<double> ParseLocalTime(const std::string& text);
  // The local wall clock now, in seconds since the epoch.
  static double LocalNowSeconds();

  void Start() override;
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  const std::vector<std::string>& pickingTime() const { return _pickingTime; }
  // The item hanging on the anchor, none once picked.
  Sandbox::SandboxObject* ItemAt(size_t anchor) const;

  template <class V>
  void VisitFields(V& v) {
    v("assetPath", assetPath);
    v("color", color);
    v("fall", fall);
    v("growingTime", growingTime);
  }

 private:
  void FindOwner();
  bool Grows(const std::string& picked) const;
  void Grow(size_t anchor);
  void PickByDrag(size_t anchor, Sandbox::SandboxObject* item);
  void PickByTap(size_t anchor);
  void Picked(size_t anchor);
  void PlayPickParticle(const engine::Vector3& at);
  engine::Transform* Anchor(size_t anchor) const;

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  std::vector<std::string> _pickingTime;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _items;
};

}  // namespace Runtime::P103
