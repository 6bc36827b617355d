#pragma once
// Keeps its object's animator parameters across a disable and an enable: the animator is told to
// keep its state, and the float, integer and boolean values come back as they were at the disable.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_parameter_keeper.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class PreserveAnimatorOnDisable : public engine::Behaviour {
 public:
  using AnimParam = engine::AnimatorParameterKeeper::AnimParam;

  engine::Ref<engine::Animator> anim;

  // Empty while the component is enabled; one entry per parameter while it is disabled.
  const std::vector<AnimParam>& parms() const { return _keeper.parms(); }

  void Start() override;
  void OnDisable() override;
  void OnEnable() override;

 private:
  engine::AnimatorParameterKeeper _keeper;
};
