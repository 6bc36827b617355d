#pragma once
// The stable's reef: a sea-horse toy (a "Horse" whose object name holds "FishHorse") put on it
// blows bubbles from its mouth until it is taken off.

#include <string>
#include <vector>

#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustomActionAfterPlaceReef : public Sandbox::SandboxMonoBehaviour,
                                   public Sandbox::ICustomActionAfterPlace,
                                   public IPrefabRequiredAssets {
 public:
  static constexpr const char* kBubbles = "Particles/Prefabs/p106/P106_FishHorse.prefab";
  static constexpr const char* kBubblesName = "P106_FishHorse_Par";

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override { assets.emplace_back(kBubbles); }

  template <class V>
  void VisitFields(V&) {}
};
