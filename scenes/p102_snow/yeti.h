#pragma once
// The snow village's yeti, driven by its animation state machine: while it idles it waits a random
// time and then sets the trigger that sends it into one of its random animations; each time it
// enters its click animation it roars. Nothing is saved.

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/sandbox_mono_behaviour.h"

class YetiCustomAction : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "YetiCustomAction";
  static constexpr const char* kTrigger = "RandomCountTrigger";

  // Settings of the template: the idle wait's bounds in seconds, and the roar's sound event.
  float miniRandomCount = 0.0f;
  float maxRandomCount = 0.0f;
  std::string yetiSound;

  // The last wait started.
  engine::RoutineHandle doRandomCountCor;

  // Waits a random time within the bounds, then sets the animator's trigger.
  engine::Routine DoRandomCount(engine::Ref<engine::Animator> animator);
  // Starts a wait on the yeti's sandbox object, so that it stops when that object is switched off.
  void StartRandomCount(engine::Animator* animator);
  void PlayYetiSound();

  template <class V>
  void VisitFields(V& v) {
    v("miniRandomCount", miniRandomCount);
    v("maxRandomCount", maxRandomCount);
    v("yetiSound", yetiSound);
  }
};

// On the yeti animator's states: the idle state starts the wait, the click state roars.
class YetiAnimatorBehaviour : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* kTypeName = "YetiAnimatorBehaviour";
  static constexpr const char* kIdleState = "aniIdle01";
  static constexpr const char* kClickState = "aniClick01";

  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
