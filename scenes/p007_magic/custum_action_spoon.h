#pragma once
// The magic spoon: laid on the pot it scoops one dose of the water's colour; held against a doll's
// head it paints the doll's skin with it (a white dose gives back the skin of the doll's outfit)
// and is empty again.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionAfterPlacePot;

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class CustumActionSpoon : public Sandbox::SandboxMonoBehaviour,
                          public Sandbox::ICustomActionContact,
                          public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "CustumActionSpoon";

  // Settings of the template.
  engine::Ref<engine::SpriteRenderer> liquidSR;
  engine::Ref<engine::Transform> soundsTF;
  // Set by the pot the spoon was first laid on.
  engine::Ref<CustumActionAfterPlacePot> pot;

  // The dose is shown.
  bool HasDose() const;
  void ShowDose(bool shown);

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("liquidSR", liquidSR);
    v("soundsTF", soundsTF);
  }
};
