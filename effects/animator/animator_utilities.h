#pragma once
// Queries over the clips of an animator's controller by name: how many numbered variants a stem
// has ("aniShow00" counts aniShow001 to aniShow003) and how long a clip lasts.

#include <string_view>

namespace engine {
class Animator;
}  // namespace engine

class AnimatorUtilities {
 public:
  // The clips whose name contains `stateName` (case-sensitive). `layerIndex` is not used: every
  // clip of the controller counts. 0 without an animator or controller.
  static int GetStateNameCount(const engine::Animator* animator, int layerIndex, std::string_view stateName);
  // The length in seconds of the first clip named exactly `name`; 0 when none is.
  static float GetLengthByName(const engine::Animator* animator, std::string_view name);
};
