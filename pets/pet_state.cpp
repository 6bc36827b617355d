/*
 * Chooses a pet's animation with a state machine whose handlers the constructor binds by name.
 * Awake finds the pet and starts in Idle, and Update passes the frame to the current state's
 * update handler, which only Idle has. IdleShow, GroundIn, Eat and Shit are coroutines that wait
 * out their animation and then leave the state themselves, while Drop, Sleep, Dance and Jump last
 * until something else changes it. Food comes in through OnFoodEnter, which leaves its result in
 * _isCatmint or the pet's foodExp for the next state to read.
 */
#include "pets/pet_state.h"

#include "effects/animator/animator_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "pets/pet_animation.h"
#include "pets/pet_base.h"
#include "pets/pet_food_item.h"

using State = PetState::State;

PetState::PetState()
    : fsm(this, {"Idle", "Eat", "Shit", "Drop", "GroundIn", "IdleShow", "Sleep", "Dance", "Jump"}) {
  fsm.Bind("Idle_Enter", [this] { Idle_Enter(); })
      .Bind("Idle_Update", [this] { Idle_Update(); })
      .Bind("IdleShow_Enter", [this] { return IdleShow_Enter(); })
      .Bind("Drop_Enter", [this] { Drop_Enter(); })
      .Bind("GroundIn_Enter", [this] { return GroundIn_Enter(); })
      .Bind("Sleep_Enter", [this] { Sleep_Enter(); })
      .Bind("Eat_Enter", [this] { return Eat_Enter(); })
      .Bind("Shit_Enter", [this] { return Shit_Enter(); })
      .Bind("Dance_Enter", [this] { return Dance_Enter(); })
      .Bind("Jump_Enter", [this] { Jump_Enter(); });
}

void PetState::Awake() {
  _pet = GetComponent<PetBase>();
  fsm.ChangeState(State::Idle);
}

void PetState::Update() { fsm.driver.Update.Invoke(); }

engine::Animator* PetState::Animator() const { return _pet ? _pet->PetAnimator() : nullptr; }

bool PetState::IsEgg() const { return _pet && _pet->petGrade() == PetBase::PetGrade::Egg; }

void PetState::OnFoodEnter(engine::GameObject* other) {
  if (other == nullptr) return;
  const PetFoodItem* item = other->GetComponent<PetFoodItem>();
  if (item != nullptr && item->isCatmint) {
    // Set before the change of state, because Dance_Enter reads it to put the eating clip first.
    _isCatmint = true;
    fsm.ChangeState(State::Dance);
  } else {
    // Stored before Eat_Enter reads it; food without a PetFoodItem counts as 0 and gets the plain
    // eating clip.
    if (_pet) _pet->foodExp = item ? item->exp : 0;
    fsm.ChangeState(State::Eat);
  }
  engine::Object::Destroy(other);
}

void PetState::Idle_Enter() {
  PetAnimation::Play(Animator(), "aniIdle");
  _idleTimer = 0.0f;
}

void PetState::Idle_Update() {
  // The timer stands still here rather than restarting, so time already idled still counts once
  // shows are enabled again.
  if (!_pet || !_pet->idleShowEnable || IsEgg()) return;
  _idleTimer += engine::Time::DeltaTime();
  if (_idleTimer >= _showInterval) {
    fsm.ChangeState(State::IdleShow);
    _idleTimer = 0.0f;
  }
}

engine::Routine PetState::IdleShow_Enter() {
  const std::string clip = PetAnimation::PickVariant(Animator(), "aniShow00", "aniShow00");
  if (clip.empty()) {
    // No show clip to draw from: back to idling on the next frame.
    co_await engine::NextFrame{};
  } else {
    PetAnimation::CrossFade(Animator(), clip, 0.1f);
    co_await engine::WaitForSeconds{AnimatorUtilities::GetLengthByName(Animator(), clip)};
  }
  fsm.ChangeState(State::Idle);
}

void PetState::Drop_Enter() { PetAnimation::Play(Animator(), IsEgg() ? "aniIdle" : "aniDrag"); }

engine::Routine PetState::GroundIn_Enter() {
  const char* clip = IsEgg() ? "aniIn001" : "aniIn";
  PetAnimation::CrossFade(Animator(), clip, 0.2f);
  co_await engine::WaitForSeconds{AnimatorUtilities::GetLengthByName(Animator(), clip)};
  fsm.ChangeState(State::Idle);
  if (_pet) _pet->SetBlock(false);
}

void PetState::Sleep_Enter() { PetAnimation::Play(Animator(), "aniSleep"); }

engine::Routine PetState::Eat_Enter() {
  if (_pet) _pet->SetBlock(true);
  PetAnimation::Play(Animator(), "aniEat");
  // A growing pet with experience to gain waits for its own DoEat routine, started on its host; an
  // adult, or food worth 0, waits for the length of aniEat.
  if (_pet && _pet->petGrade() != PetBase::PetGrade::Adult && _pet->foodExp != 0) {
    engine::RoutineHandle eating = _pet->Host()->StartCoroutine(_pet->DoEat());
    co_await eating;
  } else {
    co_await engine::WaitForSeconds{AnimatorUtilities::GetLengthByName(Animator(), "aniEat")};
  }
  if (_pet) _pet->SetBlock(false);
  // Back to the state before the meal, so a pet fed while asleep sleeps on.
  fsm.ChangeState(fsm.LastState());
}

engine::Routine PetState::Shit_Enter() {
  if (_pet) _pet->SetBlock(true);
  PetAnimation::Play(Animator(), "aniShit");
  co_await engine::WaitForSeconds{AnimatorUtilities::GetLengthByName(Animator(), "aniShit")};
  fsm.ChangeState(State::Idle);
  if (_pet) _pet->SetBlock(false);
}

engine::Routine PetState::Dance_Enter() {
  if (_isCatmint) {
    // Used up at once, so a later dance without catmint skips the second of eating.
    _isCatmint = false;
    PetAnimation::Play(Animator(), "aniEat");
    co_await engine::WaitForSeconds{1.0f};
  }
  // Without a dance clip the pet keeps the animation it has.
  const std::string clip = PetAnimation::PickVariant(Animator(), "aniDance", "aniDance00");
  if (!clip.empty()) PetAnimation::CrossFade(Animator(), clip, 1.0f);
}

void PetState::Jump_Enter() {
  if (!IsEgg()) return;
  const std::string clip = PetAnimation::PickVariant(Animator(), "aniJump", "aniJump00");
  if (!clip.empty()) PetAnimation::CrossFade(Animator(), clip, 0.2f);
}
