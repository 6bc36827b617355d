#pragma once
// What the pets' and animals' states ask of an animator beyond the clip queries of
// AnimatorUtilities: playing a state at once or cross-fading to it, and drawing one of the
// numbered variants ("aniShow00" + n).

#include <string>
#include <string_view>

namespace engine {
class Animator;
}

class PetAnimation {
 public:
  static void Play(engine::Animator* animator, std::string_view state);
  static void CrossFade(engine::Animator* animator, std::string_view state, float normalizedDuration);
  // `prefix` followed by n in decimal, n drawn uniformly from 1 to the count of `stem`; the empty
  // text when there is no such clip.
  static std::string PickVariant(const engine::Animator* animator, std::string_view stem, std::string_view prefix);
};
