#pragma once
// Plays a skeleton animation once when its slot is clicked or when asked, with its sound, then
// the empty animation or an idle loop. With `hideSpineWhenIdle` the skeleton shows only while it
// plays and a still picture stands in for it the rest of the time.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/sandbox_slot.h"

class PlaySkeletonAnimationOnce : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string animationName;
  std::string idleAnimationName;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<engine::GameObject> spirteGO;
  std::string soundEventName;
  engine::Ref<engine::Transform> soundsTF;
  bool clearTrack = false;
  bool canPlayWhenPlaying = true;
  bool hideSpineWhenIdle = false;
  engine::Ref<engine::MeshRenderer> mr;

  bool isPlaying() const { return _isPlaying; }
  // Plays the animation once; with `playSound` its sound too.
  void PlayAni(bool playSound);

  void Start() override;
  void OnDestroy() override;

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
  void OnComplete();
  // Shows the skeleton and hides the still picture, or the reverse.
  void ShowSkeleton(bool shown);

  bool _isPlaying = false;
  int _listener = -1;
};
