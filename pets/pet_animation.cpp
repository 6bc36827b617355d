#include "pets/pet_animation.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/random.h"

int PetAnimation::GetStateNameCount(const engine::Animator* animator, std::string_view stem) {
  const engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
  if (controller == nullptr) return 0;
  int count = 0;
  for (const engine::AnimationClip& clip : controller->animationClips)
    if (clip.name.find(stem) != std::string::npos) ++count;
  return count;
}

float PetAnimation::GetLengthByName(const engine::Animator* animator, std::string_view name) {
  const engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
  const engine::AnimationClip* clip = controller ? controller->FindClip(name) : nullptr;
  return clip ? clip->length : 0.0f;
}

void PetAnimation::Play(engine::Animator* animator, std::string_view state) {
  if (animator != nullptr) animator->Play(state);
}

void PetAnimation::CrossFade(engine::Animator* animator, std::string_view state, float normalizedDuration) {
  if (animator != nullptr) animator->CrossFade(state, normalizedDuration);
}

std::string PetAnimation::PickVariant(const engine::Animator* animator, std::string_view stem,
                                      std::string_view prefix) {
  const int count = GetStateNameCount(animator, stem);
  if (count <= 0) return {};
  return std::string(prefix) + std::to_string(engine::Random::Range(1, count + 1));
}
