#pragma once
// A magic potion: held against a doll's head it makes the doll ugly or beautiful again, grown up
// or a child, a mermaid or human, by the bottle's name; held against a pet it only sparkles. Each
// doll is reported once per drag, but every touch acts.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

class CustumActionAfterDragMagicPotions : public Sandbox::SandboxMonoBehaviour,
                                          public Sandbox::ICustomActionContact,
                                          public Sandbox::ICustomActionDrag,
                                          public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "CustumActionAfterDragMagicPotions";
  static constexpr const char* kPetSparkle = "Particles/Prefabs/P007Magic/P007_MagicBuling.prefab";

  // The potion effects; their names form the effect paths.
  enum class ParticalState { None = 0, BeBeautiful001 = 1, BeBeautiful002 = 2, BeUgly001 = 4, BeUgly002 = 8 };
  static const char* StateName(ParticalState state);
  // "Particles/Prefabs/P007Magic/P007_" + the state's name + ".prefab".
  static std::string EffectPath(ParticalState state);

  // Settings of the template.
  std::string magictransformSoundEventName;
  std::string disfigureSoundEventName;
  std::string flySoundEventName;
  engine::Ref<engine::GameObject> bottleCapGO;

  const std::vector<std::string>& receivers() const { return _receivers; }

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("magictransformSoundEventName", magictransformSoundEventName);
    v("disfigureSoundEventName", disfigureSoundEventName);
    v("flySoundEventName", flySoundEventName);
    v("bottleCapGO", bottleCapGO);
  }

 private:
  void OnDoll(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* bottle);
  void OnPet(Sandbox::SandboxObject* pet, Sandbox::SandboxObject* bottle);

  std::vector<std::string> _receivers;
};
