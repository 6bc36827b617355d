/*
 * Declares a placement hook that acts on arrival only and holds a single setting, the burst's
 * path. That one string is read from the template through VisitFields, played by the start hook
 * and reported as a required asset.
 */
#pragma once
// The stable's trophy stand: a trophy put on it bursts and cheers.

#include <string>
#include <vector>

#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustomActionAfterPlaceTrophy : public Sandbox::SandboxMonoBehaviour,
                                     public Sandbox::ICustomActionAfterPlace,
                                     public IPrefabRequiredAssets {
 public:
  // Setting of the template.
  std::string particlePath;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  // The start hook leaves nothing recorded here, so a departure has nothing to undo.
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override { assets.push_back(particlePath); }

  template <class V>
  void VisitFields(V& v) {
    v("particlePath", particlePath);
  }
};
