/*
 * Drives an animal's skeleton through a state machine whose entry handlers are bound by name and
 * play or cross-fade a clip. Awake takes the animator from the skeleton before it enters Idle,
 * since entering Idle already plays a clip. The showing, landing and eating handlers are routines
 * that wait for their clip's length and then change the state themselves, while dropping,
 * sleeping, dancing, jumping and changing last until a caller sets another state.
 */
#include "pets/animal_state.h"

#include "effects/animator/animator_utilities.h"
#include "effects/animator/instantiate_primary_material.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/skeleton/skeleton_animator.h"
#include "pets/pet_animation.h"

using State = AnimalState::State;

// The names stand in the order of the State values 0 to 8, and each binding key is one of them
// plus "_Enter" or "_Update", so a renamed or moved state must be changed in both places.
AnimalState::AnimalState()
    : fsm(this, {"Idle", "Drop", "GroundIn", "IdleShow", "Sleep", "Dance", "Jump", "Eat", "Change"}) {
  // The animator is read when the handler runs, not here, because it is not set until Awake.
  auto play = [this](const char* clip) { return [this, clip] { PetAnimation::Play(animator.Get(), clip); }; };
  fsm.Bind("Idle_Enter", [this] { Idle_Enter(); })
      .Bind("Idle_Update", [this] { Idle_Update(); })
      .Bind("IdleShow_Enter", [this] { return IdleShow_Enter(); })
      .Bind("Drop_Enter", play("aniDrag"))
      .Bind("GroundIn_Enter", [this] { return GroundIn_Enter(); })
      .Bind("Sleep_Enter", play("aniSleep"))
      .Bind("Dance_Enter", [this] { Dance_Enter(); })
      .Bind("Jump_Enter", play("aniJump"))
      .Bind("Eat_Enter", [this] { return Eat_Enter(); })
      .Bind("Change_Enter", play("aniChange001"));
}

void AnimalState::Awake() {
  animator = animalSkeleton ? animalSkeleton->animator() : nullptr;
  fsm.ChangeState(State::Idle);
}

// The animal has no per-frame call of its driver: Idle's step is bound but never runs, so an
// animal shows only when a drink reaches it.
void AnimalState::Start() {
  collider = GetComponent<engine::Collider2D>();
  if (isNeedInstantiatePrimaryMaterial) InstantiateMaterial();
}

void AnimalState::InstantiateMaterial() {
  auto* renderer = GetComponentInChildren<engine::SkeletonRenderer>(true);
  if (renderer == nullptr) return;
  engine::Ref<engine::SkeletonRenderer> rendererRef(renderer);
  // The callback may run later, so it holds the renderer by a Ref and checks it again before use.
  renderer->AddInitializeCall(this, [this, rendererRef] {
    if (engine::SkeletonRenderer* r = rendererRef.Get()) InstantiatePrimaryMaterial::Apply(*r, gameObject()->Name());
  });
}

void AnimalState::Idle_Enter() {
  PetAnimation::Play(animator.Get(), "aniIdle");
  _idleTimer = 0.0f;
}

void AnimalState::Idle_Update() {
  _idleTimer += engine::Time::DeltaTime();
  if (_idleTimer >= _showInterval) {
    fsm.ChangeState(State::IdleShow);
    _idleTimer = 0.0f;
  }
}

engine::Routine AnimalState::IdleShow_Enter() {
  const std::string clip = PetAnimation::PickVariant(animator.Get(), "aniShow00", "aniShow00");
  if (clip.empty()) {
    // Without a show clip the routine still waits one frame, so the state is not left within its
    // own entry.
    co_await engine::NextFrame{};
  } else {
    PetAnimation::CrossFade(animator.Get(), clip, 0.1f);
    co_await engine::WaitForSeconds{AnimatorUtilities::GetLengthByName(animator.Get(), clip)};
  }
  fsm.ChangeState(State::Idle);
}

engine::Routine AnimalState::GroundIn_Enter() {
  PetAnimation::CrossFade(animator.Get(), "aniIn", 0.2f);
  co_await engine::WaitForSeconds{AnimatorUtilities::GetLengthByName(animator.Get(), "aniIn")};
  fsm.ChangeState(State::Idle);
}

engine::Routine AnimalState::Eat_Enter() {
  if (collider) collider->SetEnabled(false);
  PetAnimation::CrossFade(animator.Get(), "aniEat", 0.5f);
  co_await engine::WaitForSeconds{AnimatorUtilities::GetLengthByName(animator.Get(), "aniEat")};
  if (collider) collider->SetEnabled(true);
  // Goes back to the state the animal was in before the meal, which need not be Idle.
  fsm.ChangeState(fsm.LastState());
}

void AnimalState::Dance_Enter() {
  const std::string clip = PetAnimation::PickVariant(animator.Get(), "aniDance", "aniDance00");
  if (!clip.empty()) PetAnimation::CrossFade(animator.Get(), clip, 0.25f);
}
