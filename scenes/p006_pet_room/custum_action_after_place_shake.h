#pragma once
// The shaker: a seat or platform that shakes with a looping animation once something is placed on
// it or a doll sits on it; a tap on its slots switches the shaking on and off. Nothing is saved:
// after a restore it stands still, whatever is on it.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"
#include "pets/scene_toy_hooks.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class CustumActionAfterPlaceShake : public Sandbox::SandboxMonoBehaviour,
                                    public Sandbox::ICustomActionAfterPlace,
                                    public ICustumActionAfterPlaceShake {
 public:
  static constexpr const char* kShakeSound = "P006PetRoom_shaker";

  // Settings.
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string animationName;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> sandSlot;

  bool isPlay() const { return _isPlay; }

  void Start() override;
  // Starts the shaking, unless restoring or already shaking.
  void PlayShake(Sandbox::SandboxBehaviour* behaviour) override;
  // The animation and its sound as the flag says.
  void UpdateStatues();
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("skeletonAnimation", skeletonAnimation);
    v("animationName", animationName);
    v("sandSlot", sandSlot);
  }

 private:
  bool _isPlay = false;
};
