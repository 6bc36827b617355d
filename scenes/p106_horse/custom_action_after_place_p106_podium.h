#pragma once
// The stable's winners' podium: whoever is put on it celebrates (a doll or an animal dances, a pet
// dances or, still an egg, wobbles), with a burst and a cheer; its light runs while anybody stands
// on it. Nothing is saved.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterPlaceP106Podium : public Sandbox::SandboxMonoBehaviour,
                                         public Sandbox::ICustomActionAfterPlace,
                                         public IPrefabRequiredAssets {
 public:
  // Settings of the template.
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string celebrateSoundEventName;
  engine::Ref<engine::Transform> soundsTf;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> containers;
  std::string particlePath1;
  std::string particlePath2;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  int objCount() const { return _objCount; }

  template <class V>
  void VisitFields(V& v) {
    v("skeletonAnimation", skeletonAnimation);
    v("celebrateSoundEventName", celebrateSoundEventName);
    v("soundsTf", soundsTf);
    v("containers", containers);
    v("particlePath1", particlePath1);
    v("particlePath2", particlePath2);
  }

 private:
  void ShowLight(bool shown);

  int _objCount = 0;
};
