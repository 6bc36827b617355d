#pragma once
// A prop that plays a skeleton animation when its slot is clicked (with a sound and an effect),
// then its idle loop. While `waiting`, clicks during the animation are ignored; otherwise a click
// starts it again from a cleared skeleton.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/sandbox_slot.h"

class ClickToPlaySkeletonAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> skeAni;
  bool waiting = true;
  std::string clickAni;
  std::string soundKey;
  std::string parPath;
  engine::Ref<engine::Transform> parPos;
  std::string idleAni;
  bool isPlaying = false;

  void SetIsPlaying(bool value) { isPlaying = value; }

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("skeAni", skeAni);
    v("waiting", waiting);
    v("clickAni", clickAni);
    v("soundKey", soundKey);
    v("parPath", parPath);
    v("parPos", parPos);
    v("idleAni", idleAni);
  }

 private:
  void OnClick();
  void OnComplete();

  engine::Ref<Sandbox::SandboxSlot> _slot;
  int _listener = -1;
};
