/*
 * A placement hook that turns each placement on its slot into a call of PlayAni, which can also be
 * called directly. The serialized fields choose the animation, the sound and how a replay is
 * treated, while the private flag remembers whether a one-shot animation is still running between
 * its start and its completion callback.
 */
#pragma once
// Plays a skeleton animation, with a sound, whenever something is placed on its object, then an
// idle loop; optionally a still picture stands in for the skeleton between animations.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class PlaySkeletonAnimationAfterPlace : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string animationName;
  std::string idleAnimationName;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<engine::GameObject> spirteGO;
  std::string soundEventName;
  engine::Ref<engine::Transform> soundsTF;
  bool clearTrack = false;
  // When false, a placement during a running animation is ignored; when true, it restarts the
  // animation from the beginning.
  bool canPlayWhenPlaying = true;
  bool hideSpineWhenIdle = false;

  bool isPlaying() const { return _isPlaying; }
  void PlayAni();

  void Start() override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    PlayAni();
  }
  // Taking the object away changes nothing: a started animation runs to its end.
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  // The key strings are the names under which the fields are stored, so renaming one, even the
  // oddly spelled spirteGO, would lose the values in existing data.
  template <class V>
  void VisitFields(V& v) {
    v("skeletonAnimation", skeletonAnimation);
    v("animationName", animationName);
    v("idleAnimationName", idleAnimationName);
    v("slot", slot);
    v("spirteGO", spirteGO);
    v("soundEventName", soundEventName);
    v("soundsTF", soundsTF);
    v("clearTrack", clearTrack);
    v("canPlayWhenPlaying", canPlayWhenPlaying);
    v("hideSpineWhenIdle", hideSpineWhenIdle);
  }

 private:
  void ShowSkeleton(bool on);

  bool _isPlaying = false;
  // Found by Start on the skeleton's own object; while it is empty, ShowSkeleton switches the
  // picture alone.
  engine::Ref<engine::MeshRenderer> _meshRenderer;
};
