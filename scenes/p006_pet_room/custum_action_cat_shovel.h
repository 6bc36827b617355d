#pragma once
// The droppings shovel: touched against pet food while dragged (a dropping most of all) it clears
// it with a puff and a sound, for good; let go on something, it falls onto what lies below.

#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionCatShovel : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  static constexpr const char* kPuff = "Particles/Prefabs/P006PetRoom/P006_Shit.prefab";
  static constexpr const char* kClearSound = "P006PetRoom_clear_shit";

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V&) {}
};
