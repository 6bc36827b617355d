#pragma once
// The railing base: a railing set up on it or taken off bursts at both ends and rings; a railing
// standing there makes no landing sound.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class RailingCustomAction : public Sandbox::SandboxMonoBehaviour,
                            public Sandbox::ICustomActionAfterPlace,
                            public IPrefabRequiredAssets {
 public:
  // Settings of the template.
  std::string soundEventName;
  std::string particlePath;
  engine::Ref<engine::Transform> soundsTf;
  engine::Ref<engine::Transform> particleTf1;
  engine::Ref<engine::Transform> particleTf2;

  bool isPlaced = false;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override { assets.push_back(particlePath); }

  template <class V>
  void VisitFields(V& v) {
    v("soundEventName", soundEventName);
    v("particlePath", particlePath);
    v("soundsTf", soundsTf);
    v("particleTf1", particleTf1);
    v("particleTf2", particleTf2);
  }

 private:
  void Celebrate();
};
