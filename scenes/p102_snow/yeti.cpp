/*
 * Entering an animator state leads from the animator two transforms up to the yeti, which either
 * starts a timed wait or plays its sound. The wait is a coroutine that adds up frame times and
 * ends by setting the trigger on the animator that entered the state.
 */
#include "scenes/p102_snow/yeti.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_object.h"
#include "sound/game_sound_manager.h"

engine::Routine YetiCustomAction::DoRandomCount(engine::Ref<engine::Animator> animator) {
  // Sorting the bounds lets them be given in either order: 5 and 2 still draw from 2 to 5.
  const float r = engine::Random::Range(std::min(miniRandomCount, maxRandomCount), std::max(miniRandomCount, maxRandomCount));
  float count = 0.0f;
  while (r > count) {
    count += engine::Time::DeltaTime();
    // This second test skips the yield once the count reaches r, so the trigger is set in that
    // same frame rather than one later.
    if (r > count) co_await engine::NextFrame{};
  }
  if (animator) animator->SetTrigger(kTrigger);
}

void YetiCustomAction::StartRandomCount(engine::Animator* animator) {
  // The wait runs on the yeti's sandbox object; a wait still running is left to run (both set the
  // trigger).
  Sandbox::SandboxObject* host = GetComponent<Sandbox::SandboxObject>();
  engine::Behaviour* runner = host ? static_cast<engine::Behaviour*>(host) : this;
  doRandomCountCor = runner->StartCoroutine(DoRandomCount(engine::Ref<engine::Animator>(animator)));
}

void YetiCustomAction::PlayYetiSound() {
  if (!yetiSound.empty()) SoundManager::PlaySound(yetiSound, engine::Ref<engine::Transform>(transform()));
}

void YetiAnimatorBehaviour::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int) {
  if (animator == nullptr) return;
  engine::Transform* parent = animator->transform()->Parent();
  engine::Transform* yetiAt = parent ? parent->Parent() : nullptr;
  YetiCustomAction* yeti = yetiAt ? yetiAt->gameObject()->GetComponent<YetiCustomAction>() : nullptr;
  if (yeti == nullptr) return;
  if (stateInfo.IsName(kIdleState))
    yeti->StartRandomCount(animator);
  else if (stateInfo.IsName(kClickState))
    yeti->PlayYetiSound();
}
