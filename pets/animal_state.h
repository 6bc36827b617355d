/*
 * Holds an animal's configured parts beside the state machine that animates them. Callers drive it
 * through PetFsm and read it through PetCurrentState, while the handlers behind the states stay
 * private.
 */
#pragma once
// The behaviour states of an animal (a dog, a horse, a fish...): one skeleton playing idling,
// shows, being dragged, landing, sleeping, eating, dancing, jumping and a change animation.

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/fsm/state_machine.h"
#include "engine/physics2d/collider2d.h"
#include "engine/skeleton/skeleton_animator.h"

struct AnimalBehaviourConfig {
  bool isShit = true;

  template <class V>
  void VisitFields(V& v) {
    v("isShit", isShit);
  }
};

class AnimalState : public engine::Behaviour {
 public:
  // The values are explicit because CustomActionAnimal passes states as plain integers and casts
  // them back; their order also has to match the name list in the constructor.
  enum class State : int32_t { Idle = 0, Drop = 1, GroundIn = 2, IdleShow = 3, Sleep = 4, Dance = 5, Jump = 6, Eat = 7, Change = 8 };
  using Machine = engine::fsm::StateMachine<State>;
  using Driver = Machine::Driver;

  AnimalState();

  Machine& PetFsm() { return fsm; }
  State PetCurrentState() const { return fsm.State(); }

  AnimalBehaviourConfig config;
  engine::Ref<engine::SkeletonAnimator> animalSkeleton;
  engine::Ref<engine::Transform> groundShitRt;
  // Derived from animalSkeleton in Awake and therefore not among the visited fields; it is null
  // when no skeleton is set.
  engine::Ref<engine::Animator> animator;
  bool isNeedInstantiatePrimaryMaterial = true;
  float _showInterval = 10.0f;
  // Looked up in Start, and may be null; eating switches it off for the length of the clip.
  engine::Ref<engine::Collider2D> collider;

  void Awake() override;
  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("config", config);
    v("animalSkeleton", animalSkeleton);
    v("groundShitRt", groundShitRt);
    v("isNeedInstantiatePrimaryMaterial", isNeedInstantiatePrimaryMaterial);
  }

 private:
  void InstantiateMaterial();
  void Idle_Enter();
  void Idle_Update();
  engine::Routine IdleShow_Enter();
  engine::Routine GroundIn_Enter();
  engine::Routine Eat_Enter();
  void Dance_Enter();

  Machine fsm;
  float _idleTimer = 0.0f;
};
