#pragma once
// The skin revert wand: held against a doll's head it tilts and gives the doll back the skin
// colour of its outfit, unless the doll has it already.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Transform;
}  // namespace engine

class CustomActionAfterContactMagicRevertSkin : public Sandbox::SandboxMonoBehaviour,
                                                public Sandbox::ICustomActionContact,
                                                public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "CustomActionAfterContactMagicRevertSkin";
  // The tilt of a wand at work, in degrees.
  static constexpr float kWandAngle = 25.0f;

  engine::Tween wandTween;
  // Setting of the template.
  float wandTweenDur = 0.2f;
  engine::Ref<engine::Transform> soundsTF;

  void DoWandTween(Sandbox::SandboxObject* giver, bool isDumping);

  void Start() override;
  void OnDestroy() override { wandTween.Kill(); }
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("wandTweenDur", wandTweenDur);
  }
};
