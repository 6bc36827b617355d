#pragma once
// Ties a bone of a skeleton renderer to its own object. In Override mode the object drives the
// bone: after each animation pose the bone takes the object's position and z angle (in its parent
// bone's space), so dragging the object moves the bone. In Follow mode the bone is the animation's
// and the component does nothing (BoneFollower moves an object after a bone).

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

class SkeletonUtilityBone : public Behaviour {
 public:
  enum class Mode { Follow = 0, Override = 1 };

  Ref<SkeletonRenderer> skeletonRenderer;
  std::string boneName;
  Mode mode = Mode::Follow;

  template <class V>
  void VisitFields(V& v) {
    v("skeletonRenderer", skeletonRenderer);
    v("boneName", boneName);
    v("mode", mode);
  }

  // Sets the bone from the object now; nothing without the bone or outside Override mode.
  void OverrideBone();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StopListening();

  Ref<SkeletonRenderer> listened_;
  int listener_ = 0;
};

}  // namespace engine
