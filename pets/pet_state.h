#pragma once
// The behaviour states of a pet: which animation its current skeleton plays (idling, an occasional
// show, being dragged, landing, sleeping, eating, relieving itself, dancing, an egg's jump), and
// the main collider blocked while an eating or toilet animation runs. Added by the pet when it
// initialises.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/fsm/state_machine.h"
#include "sandbox/behaviours/characters/i_pet_base.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class PetBase;

class PetState : public engine::Behaviour {
 public:
  using State = Sandbox::PetState;
  using Machine = engine::fsm::StateMachine<State>;
  using Driver = Machine::Driver;

  PetState();

  Machine& PetFsm() { return fsm; }
  State PetCurrentState() const { return fsm.State(); }
  bool BreakDance() const { return breakDance; }
  void SetBreakDance(bool value) { breakDance = value; }
  // A solid food reached the mouth: catmint makes the pet dance, anything else makes it eat with
  // the food's experience. The food object is destroyed.
  void OnFoodEnter(engine::GameObject* other);

  void Awake() override;
  void Update() override;

  float _showInterval = 10.0f;

 private:
  Machine fsm;
  float _idleTimer = 0.0f;
  engine::Ref<PetBase> _pet;
  bool _isCatmint = false;
  bool breakDance = false;

  engine::Animator* Animator() const;
  bool IsEgg() const;
  void Idle_Enter();
  void Idle_Update();
  engine::Routine IdleShow_Enter();
  void Drop_Enter();
  engine::Routine GroundIn_Enter();
  void Sleep_Enter();
  engine::Routine Eat_Enter();
  engine::Routine Shit_Enter();
  engine::Routine Dance_Enter();
  void Jump_Enter();
};
