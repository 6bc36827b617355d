#pragma once
// Plays a skeleton animation whenever the node is shown (the first time at its start), in a skin
// of its own or drawn from a list, then its idle loop; with `playSound` the parent's AudioGenerator
// plays its next sound too. OnPlayOnce is raised at each end of the animation.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"

class PlaySkeletonAnimationOnEnable : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string animationName;
  bool isLoop = false;
  bool playSound = false;
  std::string IdleAnimation;
  std::string Skinname;
  std::vector<std::string> SkinNames;
  engine::Event<> OnPlayOnce;

  void PlaySpineAnimation();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  template <class V>
  void VisitFields(V& v) {
    v("skeletonAnimation", skeletonAnimation);
    v("animationName", animationName);
    v("isLoop", isLoop);
    v("playSound", playSound);
    v("IdleAnimation", IdleAnimation);
    v("Skinname", Skinname);
    v("SkinNames", SkinNames);
  }

 private:
  void OnComplete();

  bool _isStart = false;
  bool _isEnable = false;
};
