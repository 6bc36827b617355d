#pragma once
// The farm's scarecrow: a tap shakes it with a sound and a burst of straw, one burst at a time.

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace Runtime::P103 {

class ClickScarecrow : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets, public engine::IMessageReceiver {
 public:
  static constexpr const char* kParticle = "Particles/Prefabs/P103/P103_Scarecrow.prefab";
  static constexpr const char* kShakeSound = "P103Planting_StrawmanShake";

  // Settings of the template.
  engine::Ref<engine::SkeletonAnimation> scarecrowAni;
  engine::Vector2 offset;

  void OnClicked();
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  engine::GameObject* particle() const { return par.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("scarecrowAni", scarecrowAni);
    v("offset", offset);
  }

 private:
  engine::Ref<engine::GameObject> par;
};

}  // namespace Runtime::P103
