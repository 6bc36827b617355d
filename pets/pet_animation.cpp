/*
 * Wraps an animator so that callers may pass null, as PetBase does while the current grade has no
 * skeleton, and picks numbered clips at random.
 */
#include "pets/pet_animation.h"

#include "effects/animator/animator_utilities.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"

void PetAnimation::Play(engine::Animator* animator, std::string_view state) {
  if (animator != nullptr) animator->Play(state);
}

void PetAnimation::CrossFade(engine::Animator* animator, std::string_view state, float normalizedDuration) {
  if (animator != nullptr) animator->CrossFade(state, normalizedDuration);
}

std::string PetAnimation::PickVariant(const engine::Animator* animator, std::string_view stem,
                                      std::string_view prefix) {
  // Counts on layer 0 only.
  const int count = AnimatorUtilities::GetStateNameCount(animator, 0, stem);
  if (count <= 0) return {};
  // The upper bound of Range is exclusive, hence the + 1: with three clips the call is Range(1,
  // 4), which yields 1, 2 or 3, and "aniShow00" becomes for example "aniShow002".
  return std::string(prefix) + std::to_string(engine::Random::Range(1, count + 1));
}
