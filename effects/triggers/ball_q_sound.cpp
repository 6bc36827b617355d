/*
 * As an animator state starts, picks either a splash routine or a single bounce sound, depending
 * on the object whose slot holds the ball. Water runs as a coroutine on the ball and calls Splash
 * 0.2 s and again 0.7 s after its start. Both paths take their sound's parent from the place found
 * in OnStateEnter.
 */
#include "effects/triggers/ball_q_sound.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

namespace {

// The "Sounds" child of `place`, or `place` itself.
engine::Transform* SoundsOf(engine::Transform* place) {
  if (!place) return nullptr;
  engine::Transform* sounds = place->Find("Sounds");
  return sounds ? sounds : place;
}

void Splash(Sandbox::SandboxObject& ball, engine::Transform* wavePoint, engine::Transform* place) {
  engine::GameObject* spray =
      Function::PlayParticleOnSandObject(BallQSound::kSprayPath, ball.transform(), 100, 0.0f, true);
  // Only the scale and position depend on the spray; the sound plays even if no effect was made.
  if (spray) {
    spray->transform()->SetLocalScale({ball.initialMainSlotExtraRect().width, 1.0f, 0.0f});
    if (wavePoint) spray->transform()->SetPosition(wavePoint->Position());
  }
  SoundManager::PlaySound("Common_FallInto_Water", SoundsOf(place));
}

// Runs on the ball: two splashes at the wave point, the sibling after the ball.
engine::Routine Water(engine::Ref<Sandbox::SandboxObject> ball, engine::Ref<engine::Transform> place) {
  co_await engine::WaitForSeconds{0.2f};
  // The ball may be destroyed during a wait, so the reference is tested again after each one
  // before Splash dereferences it.
  if (!ball) co_return;
  engine::Ref<engine::Transform> wavePoint;
  if (engine::Transform* parent = ball->transform()->Parent()) {
    const int next = ball->transform()->GetSiblingIndex() + 1;
    // With four siblings, a ball at index 2 uses child 3 as its wave point. A ball at index 3 has
    // none, and its spray stays where it was created.
    if (next < parent->ChildCount()) wavePoint = parent->GetChild(next);
  }
  Splash(*ball, wavePoint.Get(), place.Get());
  co_await engine::WaitForSeconds{0.5f};
  if (!ball) co_return;
  Splash(*ball, wavePoint.Get(), place.Get());
}

}  // namespace

void BallQSound::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  if (!animator) return;
  engine::Transform* own = animator->transform();
  engine::Transform* main = Function::GetTFInParentsRecursivly(own, "Main");
  engine::Transform* place = main ? main->Parent() : nullptr;
  if (!place) place = SoundsOf(own);
  auto* ball = animator->gameObject()->GetComponentInParent<Sandbox::SandboxObject>(true);
  Sandbox::SandboxSlot* slot = ball ? ball->belongSlot() : nullptr;
  Sandbox::SandboxObject* owner = slot ? slot->sandboxObject() : nullptr;
  if (owner && owner->variety() == "GeneralObject") {
    if (owner->gameObject()->Name().find("Fishtank") == std::string::npos &&
        ball->gameObject()->ActiveInHierarchy())
      ball->StartCoroutine(Water(ball, place));
    // Outside the inner test on purpose: a fish tank or an inactive ball must not fall through to
    // the bounce.
    return;
  }
  SoundManager::PlaySound("P006PetRoom_ball_delay", SoundsOf(place));
}
